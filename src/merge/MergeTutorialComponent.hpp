#pragma once
// The demonstration the first time the board opens: a pointer hand presses the add button twice,
// drags one new stone onto the other, picks the second coin colour in the bank, adds a stone of
// it, merges again and presses the collect button. Everything it does is the board's real
// operations; the player only watches (both buttons and the stones ignore the player meanwhile).
// At its end it writes "MergeTutorialFinished", whose presence ends it for good. Should the bank
// not pay for the two stones a merge needs, it ends there the same way, so the board never stays
// locked.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"

#include <vector>

namespace maz {

class Camera;
class MergeGridDisplayComponent;
class MergeStoneComponent;

class MergeTutorialComponent : public Component {
    MAZ_COMPONENT(MergeTutorialComponent, Component)
public:
    static constexpr const char* kFinishedKey = "MergeTutorialFinished";

    // Designer values.
    Ref<GameObject> pointer;
    Ref<GameObject> addButton;
    Ref<GameObject> collectButton;
    float pointerTravel = 1.0f; // seconds per pointer move

    // Run time.
    Ref<MergeGridDisplayComponent> _mergeGridDisplay;
    std::vector<int> cellList; // cells holding a stone, as last collected (grid indices)
    Ref<Camera> _camera;
    bool isMovingStone = false;
    Ref<MergeStoneComponent> selectedStone;

    bool finished() const { return _finished; }
    // Ends the demonstration now, as its last step does.
    void Finish();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Demonstration();
    void EnableButtons(bool on);
    void PointAt(Vec3 world);
    bool CollectPlacedStones(); // false when fewer than two stones lie on the board
    Vec3 CellPosition(int cellIndex) const;
    void PressButton(const Ref<GameObject>& button, bool add);
    void ReleaseButton(const Ref<GameObject>& button);
    void PickUp();
    void Drop();
    bool _finished = false;
};

} // namespace maz
