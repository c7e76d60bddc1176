/*
 * Plays the merge demonstration once, moving a pointer that presses the real buttons and drags
 * real stones. Start locks the player out and launches the Demonstration routine; while a stone is
 * held, Update ties it to the pointer, so tweening the pointer also moves the stone. The early and
 * the regular endings of the routine go through Finish, which stores the finished key and hands
 * control back.
 */
#include "merge/MergeTutorialComponent.hpp"

#include "bank/BankDisplayItemComponent.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/pieces/ButtonComponent.hpp"
#include "merge/MergeAddButtonComponent.hpp"
#include "merge/MergeCellDisplayComponent.hpp"
#include "merge/MergeGrid.hpp"
#include "merge/MergeGridDisplayComponent.hpp"
#include "merge/MergeManager.hpp"
#include "merge/MergeStoneComponent.hpp"

namespace maz {

namespace {
void SetCollider(const Ref<GameObject>& button, bool on) {
    if (GameObject* g = button.Get())
        if (auto* box = g->GetComponent<BoxCollider2D>()) box->SetEnabled(on);
}
} // namespace

void MergeTutorialComponent::Start() {
    // Once the finished key exists the object removes itself before locking anything.
    if (PreferenceStore::Global().HasKey(kFinishedKey)) {
        _finished = true;
        scene().Destroy(&gameObject());
        return;
    }
    EnableButtons(false);
    MergeStoneComponent::SetPlayerInputBlocked(true);
    isMovingStone = false;
    if (GameObject* d = scene().FindWithTag("MergeGridDisplay"))
        _mergeGridDisplay = d->GetComponent<MergeGridDisplayComponent>();
    if (GameObject* c = scene().FindWithTag(Tags::MergeCamera)) _camera = c->GetComponent<Camera>();
    StartRoutine(Demonstration());
}

void MergeTutorialComponent::Update() {
    if (!isMovingStone) return;
    MergeStoneComponent* stone = selectedStone.Get();
    GameObject* hand = pointer.Get();
    if (!stone || !hand) return;
    Vec3 p = hand->transform().position();
    // PointAt stops the pointer 1 below its target and the stone rides 1.5 above the pointer, so
    // it ends 0.5 above the target: for a target at y 4 the pointer is at 3 and the stone at 4.5.
    stone->MoveToWorld({p.x, p.y + 1.5f, stone->transform().position().z});
}

void MergeTutorialComponent::OnDestroy() {
    // However it ends, the player gets the board back.
    MergeStoneComponent::SetPlayerInputBlocked(false);
}

void MergeTutorialComponent::EnableButtons(bool on) {
    SetCollider(addButton, on);
    SetCollider(collectButton, on);
}

void MergeTutorialComponent::PointAt(Vec3 world) {
    if (GameObject* hand = pointer.Get()) {
        Vec3 z = hand->transform().position();
        Tween::Move(hand, {world.x, world.y - 1, z.z}, pointerTravel);
    }
}

// Falls back to this object's own position when the cell has no display, so the pointer still has
// somewhere to go.
Vec3 MergeTutorialComponent::CellPosition(int cellIndex) const {
    if (MergeGridDisplayComponent* d = _mergeGridDisplay.Get())
        if (MergeCellDisplayComponent* c = d->CellDisplay(cellIndex)) return c->StonePosition();
    return transform().position();
}

// Rebuilds the list from the grid in index order and tells whether a merge is possible. Stones in
// cells 2, 5 and 7 give 2, 5, 7; the demonstration then carries the stone of cell 2 to cell 5.
bool MergeTutorialComponent::CollectPlacedStones() {
    cellList.clear();
    if (MergeGridDisplayComponent* d = _mergeGridDisplay.Get(); d && d->mergeGrid)
        for (size_t i = 0; i < d->mergeGrid->cells.size(); ++i)
            if (d->mergeGrid->cells[i].stone) cellList.push_back(static_cast<int>(i));
    return cellList.size() >= 2;
}

void MergeTutorialComponent::PressButton(const Ref<GameObject>& button, bool add) {
    GameObject* g = button.Get();
    if (!g) return;
    // The collider is on only for the duration of the call, so the player cannot tap the button
    // between the demonstration's own presses.
    SetCollider(button, true);
    if (auto* picture = g->GetComponent<ButtonComponent>()) picture->MouseDownAnimation();
    if (add) {
        if (auto* b = g->GetComponent<MergeAddButtonComponent>()) b->Press();
    } else if (auto* b = g->GetComponent<MergeCollectButtonComponent>()) {
        b->Press();
    }
    SetCollider(button, false);
}

void MergeTutorialComponent::ReleaseButton(const Ref<GameObject>& button) {
    GameObject* g = button.Get();
    if (!g) return;
    SetCollider(button, true);
    if (auto* picture = g->GetComponent<ButtonComponent>()) picture->MouseUpAnimation();
    SetCollider(button, false);
}

void MergeTutorialComponent::PickUp() {
    selectedStone.Reset();
    if (cellList.empty()) return;
    if (MergeGridDisplayComponent* d = _mergeGridDisplay.Get())
        if (MergeCellDisplayComponent* c = d->CellDisplay(cellList[0]))
            if (MergeStoneComponent* s = c->currentStone.Get(); s && s->Select()) selectedStone = s;
    // Update may move a stone only if Select accepted it; with an empty cell or another stone in
    // hand nothing is carried.
    isMovingStone = static_cast<bool>(selectedStone);
}

void MergeTutorialComponent::Drop() {
    // Cleared before Release, because the drop may send the stone back to its cell and Update
    // would otherwise pull it to the pointer again.
    isMovingStone = false;
    if (MergeStoneComponent* s = selectedStone.Get()) s->Release();
    selectedStone.Reset();
}

// Round 0 works with the two stones laid at the start, round 1 first adds one of the second
// colour. From an empty board, if both merges succeed, the count goes 2, 1, 2, 1 before the
// collect button is pressed.
Routine MergeTutorialComponent::Demonstration() {
    co_await Seconds(1);
    PointAt(addButton ? addButton->transform().position() : transform().position());
    co_await Seconds(1.5f);
    for (int i = 0; i < 2; ++i) {
        PressButton(addButton, true);
        co_await Seconds(0.2f);
        ReleaseButton(addButton);
        co_await Seconds(0.5f);
    }
    for (int round = 0; round < 2; ++round) {
        if (round == 1) {
            // The second colour: the pointer goes to its bank slot and taps it.
            GameObject* slot = scene().Find("BankItemDisplay_2");
            if (slot && _camera && pointer) {
                // The slot's position is converted as a screen point, whereas buttons and cells
                // are passed to PointAt as world positions. The pointer stops 0.7 to the right of
                // the slot and 1 below it.
                Vec3 w = _camera->ScreenToWorldPoint(slot->transform().position());
                Tween::Move(pointer.Get(), {w.x + 0.7f, w.y - 1, pointer->transform().position().z},
                            pointerTravel);
            }
            co_await Seconds(1);
            if (slot)
                if (auto* item = slot->GetComponent<BankDisplayItemComponent>()) item->ButtonPress();
            co_await Seconds(0.5f);
            PointAt(addButton ? addButton->transform().position() : transform().position());
            co_await Seconds(1);
            PressButton(addButton, true);
            co_await Seconds(0.2f);
            ReleaseButton(addButton);
            co_await Seconds(0.5f);
        }
        // A merge needs two stones; without them the demonstration ends here.
        if (!CollectPlacedStones()) {
            Log::Info("merge demonstration: fewer than two stones on the board; it ends early");
            Finish();
            co_return;
        }
        PointAt(CellPosition(cellList[0]));
        co_await Seconds(1);
        // The board may change during a wait, so the list is rebuilt after it; this also
        // guarantees that cellList[0] and cellList[1] exist when they are read.
        if (!CollectPlacedStones()) {
            Finish();
            co_return;
        }
        PickUp();
        co_await Seconds(0.3f);
        // The stone is already in hand here, so if this check fails Finish has to let it go.
        if (!CollectPlacedStones()) {
            Finish();
            co_return;
        }
        // Update carries the stone along. The drop follows after 1 s, so a pointerTravel longer
        // than that would release the stone short of its target.
        PointAt(CellPosition(cellList[1]));
        co_await Seconds(1);
        Drop();
        co_await Seconds(1);
    }
    PointAt(collectButton ? collectButton->transform().position() : transform().position());
    co_await Seconds(1);
    PressButton(collectButton, false);
    co_await Seconds(0.2f);
    ReleaseButton(collectButton);
    co_await Seconds(0.2f);
    Finish();
}

void MergeTutorialComponent::Finish() {
    // Makes a repeated call harmless: the key, the button press and the save happen once.
    if (_finished) return;
    _finished = true;
    isMovingStone = false;
    // Released rather than just forgotten, so the class-wide held stone is cleared and the drop
    // notice returns or merges it.
    if (MergeStoneComponent* s = selectedStone.Get()) {
        s->Release();
        selectedStone.Reset();
    }
    // Set before the save is asked for, so the same store write can carry it.
    PreferenceStore::Global().SetInt(kFinishedKey, 1);
    MergeManager* manager = MergeManager::Find(scene());
    if (GameObject* slot = scene().Find("BankItemDisplay_1"))
        if (auto* item = slot->GetComponent<BankDisplayItemComponent>()) item->ButtonPress();
    // Set directly as well, so gold is the target even if the bank slot was not found.
    if (manager) manager->SetTargetCurrency(CurrencyType::GOLD);
    EnableButtons(true);
    MergeStoneComponent::SetPlayerInputBlocked(false);
    if (manager)
        manager->SaveBoard(true);
    else
        PreferenceStore::Global().RequestSave();
    scene().Destroy(&gameObject());
}

} // namespace maz
