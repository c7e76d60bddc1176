#pragma once
// A class-wide notification: one list of callbacks shared by every instance of a piece class
// ("a coin was touched"). Listeners add themselves and keep the id to remove themselves again
// (in OnDestroy at the latest). Raising calls a snapshot of the list, so a callback may add or
// remove listeners, or destroy the raiser.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace maz {

template <class... Args>
class ClassEvent {
public:
    using Callback = std::function<void(Args...)>;

    int Add(Callback callback) {
        int id = _nextId++;
        _entries.push_back({id, std::move(callback)});
        return id;
    }
    // Removing an id that is not there (0, or removed before) is harmless.
    void Remove(int id) {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (_entries[i].id == id) {
                _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
    }
    void Raise(Args... args) {
        std::vector<Entry> snapshot = _entries;
        for (auto& e : snapshot)
            if (Contains(e.id)) e.fn(args...);
    }
    size_t count() const { return _entries.size(); }
    void Clear() { _entries.clear(); }

private:
    struct Entry {
        int id;
        Callback fn;
    };
    bool Contains(int id) const {
        for (auto& e : _entries)
            if (e.id == id) return true;
        return false;
    }
    std::vector<Entry> _entries;
    int _nextId = 1;
};

// A subscription that removes itself: hold one per listened event.
template <class... Args>
class ClassEventSubscription {
public:
    ClassEventSubscription() = default;
    ClassEventSubscription(const ClassEventSubscription&) = delete;
    ClassEventSubscription& operator=(const ClassEventSubscription&) = delete;
    ~ClassEventSubscription() { Reset(); }

    void Set(ClassEvent<Args...>& event, typename ClassEvent<Args...>::Callback callback) {
        Reset();
        _event = &event;
        _id = event.Add(std::move(callback));
    }
    void Reset() {
        if (_event) _event->Remove(_id);
        _event = nullptr;
        _id = 0;
    }
    bool active() const { return _event != nullptr; }

private:
    ClassEvent<Args...>* _event = nullptr;
    int _id = 0;
};

} // namespace maz
