/*
 * Forwards presses on the two board buttons to the MergeManager found on the linked object.
 */
#include "merge/MergeAddButtonComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "merge/MergeManager.hpp"

namespace maz {

namespace {
// Looked up on each press; a missing object or manager makes the press do nothing.
MergeManager* ManagerOf(const Ref<GameObject>& g) {
    GameObject* o = g.Get();
    return o ? o->GetComponent<MergeManager>() : nullptr;
}
} // namespace

void MergeAddButtonComponent::Press() {
    if (MergeManager* m = ManagerOf(mergeManager)) m->AddRandomStone();
}

void MergeCollectButtonComponent::Press() {
    if (MergeManager* m = ManagerOf(mergeManager)) m->CollectStones();
}

} // namespace maz
