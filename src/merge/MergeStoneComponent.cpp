/*
 * Turns presses, drags and releases into the movement of one stone picture and a drop notice. The
 * stone itself lives in the grid and is looked up through cellIndex on each use. Select, then
 * DragTo or MoveToWorld, then Release is the order of a drag; the held stone and the input block
 * are shared by all instances.
 */
#include "merge/MergeStoneComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/HubNotifications.hpp"
#include "merge/MergeGrid.hpp"
#include "merge/MergeStoneTriggerComponent.hpp"

namespace maz {

namespace {
// One Ref for the whole class, so a held stone that has been destroyed reads as nullptr and does
// not block the next press.
Ref<MergeStoneComponent>& DraggedRef() {
    static Ref<MergeStoneComponent> dragged;
    return dragged;
}
bool& Blocked() {
    static bool blocked = false;
    return blocked;
}
} // namespace

void MergeStoneComponent::SetPlayerInputBlocked(bool blocked) {
    Blocked() = blocked;
}

bool MergeStoneComponent::playerInputBlocked() {
    return Blocked();
}

MergeStoneComponent* MergeStoneComponent::Dragged() {
    return DraggedRef().Get();
}

void MergeStoneComponent::FindCamera() {
    if (camera) return;
    if (GameObject* g = scene().Find("MergeCamera")) camera = g->GetComponent<Camera>();
}

void MergeStoneComponent::Start() {
    FindCamera();
}

void MergeStoneComponent::Init(std::shared_ptr<MergeGrid> grid, int index) {
    mergeGrid = std::move(grid);
    cellIndex = index;
    if (const Stone* s = stone()) {
        // Colour 1 uses sprite 0. A type of 0 would wrap to a huge index, which the bounds test
        // rejects, leaving the sprite as it was.
        size_t i = static_cast<size_t>(static_cast<int>(s->type) - 1);
        if (SpriteRenderer* sr = stoneSprite.Get(); sr && i < valueSprites.size())
            sr->sprite = valueSprites[i];
    }
    FindCamera();
}

// The result points into the grid's cell, so it must be fetched again after the stone is removed.
Stone* MergeStoneComponent::stone() const {
    if (!mergeGrid || cellIndex < 0 || static_cast<size_t>(cellIndex) >= mergeGrid->cells.size())
        return nullptr;
    auto& s = mergeGrid->cells[static_cast<size_t>(cellIndex)].stone;
    return s ? &*s : nullptr;
}

// Stops at the top type instead of stepping past it.
void MergeStoneComponent::NextLevel() {
    if (Stone* s = stone(); s && static_cast<int>(s->type) < kCurrencyTypeCount)
        s->type = static_cast<CurrencyType>(static_cast<int>(s->type) + 1);
}

void MergeStoneComponent::SetToLevel(CurrencyType level) {
    if (Stone* s = stone()) s->type = level;
}

MergeStoneComponent* MergeStoneComponent::GetOverlappingStone() const {
    MergeStoneTriggerComponent* t = mergeStoneTrigger.Get();
    return t ? t->overlappingStone.Get() : nullptr;
}

void MergeStoneComponent::SetSortOrder(int order) {
    if (SpriteRenderer* sr = stoneSprite.Get()) sr->orderInLayer = order;
}

void MergeStoneComponent::ReturnToCell() {
    transform().SetLocalPosition({0, 0, 0});
    SetSortOrder(kRestingOrder);
}

// Pressing the stone already held succeeds again; only a different stone that is still selected
// causes a refusal.
bool MergeStoneComponent::Select() {
    MergeStoneComponent* held = Dragged();
    if (held && held != this && held->_isSelected) return false;
    _isSelected = true;
    DraggedRef() = this;
    SetSortOrder(kDraggedOrder);
    return true;
}

void MergeStoneComponent::MoveToWorld(Vec3 world) {
    transform().SetPosition(world);
}

void MergeStoneComponent::DragTo(Vec3 screenPoint) {
    // Retried here in case the camera did not exist yet at Start or Init.
    FindCamera();
    Camera* cam = camera.Get();
    if (!cam) return;
    Vec3 w = cam->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 20});
    // Keep the stone's own depth: only the sort order lifts it over the board.
    transform().SetPosition({w.x, w.y, transform().position().z});
}

// The held state is cleared before the notice goes out, so listeners already see no stone in hand
// and a repeated Release raises nothing.
void MergeStoneComponent::Release() {
    if (!_isSelected) return;
    _isSelected = false;
    if (Dragged() == this) DraggedRef().Reset();
    HubNotifications::MergeStoneDrop().Raise(gameObject());
}

// The block is tested only in the pointer callbacks, which leaves Select, MoveToWorld and Release
// usable for the demonstration while the player is locked out.
void MergeStoneComponent::OnPointerDown() {
    if (playerInputBlocked()) return;
    Select();
}

void MergeStoneComponent::OnPointerDrag() {
    if (!_isSelected || playerInputBlocked()) return;
    Vec2 p = Input::mousePosition();
    DragTo({p.x, p.y, 0});
}

void MergeStoneComponent::OnPointerUp() {
    if (playerInputBlocked()) return;
    Release();
}

void MergeStoneComponent::OnDisable() {
    // A stone hidden mid-drag lets go without a drop.
    _isSelected = false;
    if (Dragged() == this) DraggedRef().Reset();
}

void MergeStoneComponent::OnDestroy() {
    OnDisable();
}

} // namespace maz
