/*
 * Hands out slots of one shared table and takes them back for reuse, raising a slot's generation
 * on release so old ids stop matching.
 */
#include "engine/core/Handle.hpp"

namespace maz {

std::vector<HandleTable::Entry>& HandleTable::Entries() {
    static std::vector<Entry> entries(1); // index 0 is "none"
    return entries;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

HandleTable::Id HandleTable::Acquire(void* target) {
    auto& e = Entries();
    auto& f = FreeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = static_cast<uint32_t>(e.size());
        e.push_back({});
    }
    e[index].target = target;
    return {index, e[index].generation};
}

void HandleTable::Release(Id id) {
    auto& e = Entries();
    // A stale id stops here, so releasing twice cannot put one slot on the free list twice.
    if (id.index == 0 || id.index >= e.size() || e[id.index].generation != id.generation) return;
    e[id.index].target = nullptr;
    ++e[id.index].generation;
    // On wrap-around 0 is skipped, the generation of a default Id.
    if (e[id.index].generation == 0) e[id.index].generation = 1;
    FreeList().push_back(id.index);
}

} // namespace maz
