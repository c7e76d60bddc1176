#pragma once
// One cell of the board: its floor, the price of a locked cell (coin and amount), the stone
// picture, the puff when a stone shows and the paying of the price on a tap. A locked cell carries
// a body and a box collider for the tap; both go once it is unlocked.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <memory>
#include <string>

namespace maz {

class AudioSource;
class Bank;
class MergeCell;
class MergeGrid;
class MergeStoneComponent;
class SpriteRenderer;
class TextMesh;

class MergeCellDisplayComponent : public Component {
    MAZ_COMPONENT(MergeCellDisplayComponent, Component)
public:
    static constexpr const char* kOpenFloor = "MAZ/Images/UI/ui_merge-field01_2";
    static constexpr const char* kLockedFloor = "MAZ/Images/UI/ui_merge-field02";

    // Designer values.
    Ref<SpriteRenderer> backgroundSprite;
    Ref<SpriteRenderer> costSprite;
    Ref<TextMesh> costText;
    Ref<GameObject> lockIcon; // shown with the price
    std::string poof = "Merge/Poof";
    Ref<AudioSource> sound_1; // a stone shows
    Ref<AudioSource> sound_2; // the cell is unlocked
    Ref<MergeStoneComponent> currentStone;

    // Run time.
    std::shared_ptr<MergeGrid> mergeGrid;
    int cellIndex = -1;
    Ref<Bank> _bank;

    void Init(std::shared_ptr<MergeGrid> grid, int index);
    MergeCell* cell() const;
    void UpdateDisplay();
    void RemoveTapCollider();
    // Pays the price of a locked cell and opens it; false when it cannot be paid.
    bool TryUnlock();
    // Where the stone picture rests, in world space.
    Vec3 StonePosition() const;
    int puffCount() const { return _puffs; }

    void Start() override;
    void OnPointerUpAsButton() override;

private:
    void SetFloor();
    void Puff();
    int _puffs = 0;
};

} // namespace maz
