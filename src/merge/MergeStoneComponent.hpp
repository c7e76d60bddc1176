#pragma once
// The stone picture of a cell, which the player drags onto another stone. Pressing selects it,
// dragging moves it under the finger (through the merge camera) and releasing raises the class-wide
// drop (HubNotifications::MergeStoneDrop), which the hub hands to the merge manager.
// One stone is dragged at a time: a press while another stone is held is ignored, and so is every
// press while the board's demonstration plays.
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"

#include <memory>
#include <vector>

namespace maz {

class Camera;
class MergeGrid;
class MergeStoneTriggerComponent;
class SpriteRenderer;
class Stone;

class MergeStoneComponent : public Component {
    MAZ_COMPONENT(MergeStoneComponent, Component)
public:
    static constexpr int kRestingOrder = 5;
    static constexpr int kDraggedOrder = 12;

    // Designer values.
    Ref<SpriteRenderer> stoneSprite;
    std::vector<SpritePtr> valueSprites; // colour c at c - 1
    Ref<MergeStoneTriggerComponent> mergeStoneTrigger;

    // Run time.
    std::shared_ptr<MergeGrid> mergeGrid;
    int cellIndex = -1;
    Ref<Camera> camera;

    void Init(std::shared_ptr<MergeGrid> grid, int index);
    // The model stone shown (the one on this stone's cell), or nullptr.
    Stone* stone() const;
    void NextLevel();
    void SetToLevel(CurrencyType level);
    MergeStoneComponent* GetOverlappingStone() const;
    bool isSelected() const { return _isSelected; }
    // Back to its own cell (local position 0).
    void ReturnToCell();

    // Pointer handling, also driven by the demonstration.
    bool Select();                 // false when another stone is held already
    void DragTo(Vec3 screenPoint); // screen pixels, origin bottom-left
    void MoveToWorld(Vec3 world);  // the demonstration carries it
    void Release();

    // While true the player's own presses on stones are ignored (the demonstration plays).
    static void SetPlayerInputBlocked(bool blocked);
    static bool playerInputBlocked();
    // The stone being dragged, or nullptr.
    static MergeStoneComponent* Dragged();

    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void SetSortOrder(int order);
    void FindCamera();
    bool _isSelected = false;
};

} // namespace maz
