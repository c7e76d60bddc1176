/*
 * A Ref<T> stores an index and a generation instead of a pointer, and asks HandleTable for the
 * pointer on each access. Releasing an entry changes its generation, so older refs read null even
 * when the slot serves a new target.
 */
#pragma once
// Generational handles: anything kept across frames is held by a Ref<T>, which reads empty once
// its target has been destroyed. The table is shared by every scene.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace maz {

class GameObject;
class Component;

class HandleTable {
public:
    struct Id {
        uint32_t index = 0; // 0 = none
        uint32_t generation = 0;
        constexpr bool operator==(const Id&) const = default;
    };
    static Id Acquire(void* target);
    static void Release(Id id);
    static void* Get(Id id) {
        auto& e = Entries();
        if (id.index == 0 || id.index >= e.size()) return nullptr;
        const Entry& en = e[id.index];
        return en.generation == id.generation ? en.target : nullptr;
    }

private:
    struct Entry {
        void* target = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Entry>& Entries();
    static std::vector<uint32_t>& FreeList();
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        // A null target leaves the id at {0, 0}, which reads empty.
        if (target) _id = target->HandleId();
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        void* p = HandleTable::Get(_id);
        if (!p) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>) {
            // The table holds void*, so the pointer goes back through Component* first; a class
            // with several bases may keep its Component part at an offset.
            return static_cast<T*>(static_cast<Component*>(p));
        } else {
            return static_cast<T*>(static_cast<GameObject*>(p));
        }
    }
    T* operator->() const { return Get(); }
    // Get() can be null, so test the Ref first.
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Compares ids, not liveness: a Ref to a destroyed target differs from an empty one, though
    // both read null.
    bool operator==(const Ref& o) const { return _id == o._id; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { _id = {}; }
    HandleTable::Id Id() const { return _id; }

private:
    HandleTable::Id _id;
};

} // namespace maz
