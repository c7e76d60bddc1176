#pragma once
// A list of records with at most one record per id, kept in the order they were added.
// `IdMember` names the record's id field. Pointers handed out stay valid until the next Add or
// Remove; hold them only for the duration of a call.
#include <algorithm>
#include <vector>

namespace maz {

template <class TRecord, auto IdMember>
class IdCollection {
public:
    IdCollection() = default;
    explicit IdCollection(std::vector<TRecord> entries) : _entries(std::move(entries)) {}

    // The first entry with that id, or nullptr.
    TRecord* FindById(int id) {
        for (auto& entry : _entries)
            if (static_cast<int>(entry.*IdMember) == id) return &entry;
        return nullptr;
    }
    const TRecord* FindById(int id) const { return const_cast<IdCollection*>(this)->FindById(id); }

    // False, and no change, when an entry with the same id exists.
    bool Add(TRecord record) {
        if (FindById(static_cast<int>(record.*IdMember))) return false;
        _entries.push_back(std::move(record));
        return true;
    }

    // Removes that very entry; whether it was present.
    bool Remove(const TRecord* entry) {
        auto it =
            std::find_if(_entries.begin(), _entries.end(), [entry](const TRecord& e) { return &e == entry; });
        if (it == _entries.end()) return false;
        _entries.erase(it);
        return true;
    }

    const std::vector<TRecord>& Entries() const { return _entries; }
    std::size_t Size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<TRecord> _entries;
};

} // namespace maz
