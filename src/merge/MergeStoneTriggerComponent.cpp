/*
 * Keeps a list of the stones currently touched and publishes its last entry as overlappingStone,
 * which decides the merge partner on a drop.
 */
#include "merge/MergeStoneTriggerComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "merge/MergeStoneComponent.hpp"

#include <algorithm>

namespace maz {

void MergeStoneTriggerComponent::OnTriggerEnter(GameObject& other) {
    auto* trigger = other.GetComponent<MergeStoneTriggerComponent>();
    if (!trigger || trigger == this || !trigger->parentStone) return;
    Ref<MergeStoneComponent> stone = trigger->parentStone;
    // Drops dead entries and any earlier entry of this stone, so it appears once, at the end: with
    // A, B touching, entering A again gives B, A.
    std::erase_if(_touching, [&](const Ref<MergeStoneComponent>& r) { return r == stone || !r; });
    _touching.push_back(stone);
    overlappingStone = stone;
}

void MergeStoneTriggerComponent::OnTriggerExit(GameObject& other) {
    auto* trigger = other.GetComponent<MergeStoneTriggerComponent>();
    if (!trigger) return;
    Ref<MergeStoneComponent> stone = trigger->parentStone;
    std::erase_if(_touching, [&](const Ref<MergeStoneComponent>& r) { return r == stone || !r; });
    // With A, B touching, leaving B makes A the partner again.
    overlappingStone = _touching.empty() ? Ref<MergeStoneComponent>() : _touching.back();
}

void MergeStoneTriggerComponent::OnDisable() {
    _touching.clear();
    overlappingStone.Reset();
}

} // namespace maz
