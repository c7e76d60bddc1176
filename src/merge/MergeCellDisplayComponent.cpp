/*
 * Draws one cell of the merge grid and lets a tap buy it open. Init ties the display to a shared
 * grid and an index, and the cell is looked up again through these whenever it is needed.
 * UpdateDisplay derives the price, lock and stone pictures from that cell, so code that changes
 * the model must call it afterwards. TryUnlock takes the payment, changes the model, refreshes the
 * pictures and then asks for a save.
 */
#include "merge/MergeCellDisplayComponent.hpp"

#include "bank/Bank.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/BoxCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/utilities/Tags.hpp"
#include "merge/MergeGrid.hpp"
#include "merge/MergeManager.hpp"
#include "merge/MergeStoneComponent.hpp"

#include <cstdio>

namespace maz {

namespace {
std::string CoinPath(CurrencyType c) {
    char path[64];
    // The number is padded to two digits: a currency value of 3 ends the path in "bank03", 10 in
    // "bank10".
    std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank%02d", static_cast<int>(c));
    return path;
}

void ShowObject(Component* c, bool on) {
    if (c) c->gameObject().SetActive(on);
}
} // namespace

void MergeCellDisplayComponent::Init(std::shared_ptr<MergeGrid> grid, int index) {
    mergeGrid = std::move(grid);
    cellIndex = index;
    // A cell that is already open needs no tap to buy it, so its collider and body go at once.
    if (MergeCell* c = cell(); c && c->unlocked) RemoveTapCollider();
    UpdateDisplay();
}

// Gives null before Init, when there is no grid and the index is -1, and for an index past the
// end. Callers rely on this to do nothing.
MergeCell* MergeCellDisplayComponent::cell() const {
    if (!mergeGrid || cellIndex < 0 || static_cast<size_t>(cellIndex) >= mergeGrid->cells.size())
        return nullptr;
    return &mergeGrid->cells[static_cast<size_t>(cellIndex)];
}

void MergeCellDisplayComponent::Start() {
    SetFloor();
    // The stone picture is hidden first; UpdateDisplay below shows it again if the cell holds a
    // stone.
    ShowObject(currentStone.Get(), false);
    if (GameObject* b = scene().FindWithTag(Tags::Bank)) _bank = b->GetComponent<Bank>();
    UpdateDisplay();
}

void MergeCellDisplayComponent::SetFloor() {
    MergeCell* c = cell();
    if (SpriteRenderer* bg = backgroundSprite.Get())
        bg->sprite = Resources::LoadSprite(c && c->unlocked ? kOpenFloor : kLockedFloor);
}

void MergeCellDisplayComponent::Puff() {
    // Counted before the template check, so the count also rises when no effect can be created.
    ++_puffs;
    if (poof.empty() || !Scene::HasTemplate(poof)) return;
    if (GameObject* fx = scene().Instantiate(poof, &gameObject())) {
        fx->transform().SetLocalPosition({0, 0, -2});
        fx->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    }
}

void MergeCellDisplayComponent::UpdateDisplay() {
    MergeCell* c = cell();
    if (!c) return;
    MergeStoneComponent* stone = currentStone.Get();
    if (c->unlocked) {
        ShowObject(costSprite.Get(), false);
        ShowObject(costText.Get(), false);
        if (GameObject* lock = lockIcon.Get()) lock->SetActive(false);
        // This is not limited to a stone's arrival: each refresh of a filled cell plays the sound
        // and puffs again.
        if (c->stone) {
            if (AudioSource* s = sound_1.Get()) s->Play();
            Puff();
            ShowObject(stone, true);
            if (stone) stone->Init(mergeGrid, cellIndex);
        } else if (stone) {
            // The picture is sent back to its cell before it is hidden.
            stone->ReturnToCell();
            ShowObject(stone, false);
        }
        return;
    }
    if (SpriteRenderer* cost = costSprite.Get()) {
        cost->gameObject().SetActive(true);
        // A locked cell without a price keeps its present coin picture and shows an empty amount.
        if (c->unlockCost()) cost->sprite = Resources::LoadSprite(CoinPath(c->unlockCost()->currencyType()));
    }
    if (TextMesh* text = costText.Get()) {
        text->gameObject().SetActive(true);
        text->text = c->unlockCost() ? std::to_string(c->unlockCost()->amount()) : "";
    }
    if (GameObject* lock = lockIcon.Get()) lock->SetActive(true);
    ShowObject(stone, false);
}

void MergeCellDisplayComponent::RemoveTapCollider() {
    if (auto* box = gameObject().GetComponent<BoxCollider2D>()) scene().Destroy(box);
    if (auto* body = gameObject().GetComponent<Rigidbody2D>()) scene().Destroy(body);
}

bool MergeCellDisplayComponent::TryUnlock() {
    MergeCell* c = cell();
    Bank* bank = _bank.Get();
    // The bank may not have been found in Start, so it is searched for once more on demand.
    if (!bank) {
        if (GameObject* b = scene().FindWithTag(Tags::Bank)) _bank = bank = b->GetComponent<Bank>();
    }
    if (!c || c->unlocked || !bank) return false;
    // The bank is asked before anything changes, so a refused payment leaves the cell locked. A
    // cell without a price opens for free.
    if (c->unlockCost() && !bank->SubtractPossible(*c->unlockCost())) return false;
    // Must be set before SetFloor and UpdateDisplay, which both read it to choose the open look.
    c->unlocked = true;
    if (c->unlockCost()) bank->Subtract(*c->unlockCost());
    Puff();
    SetFloor();
    if (AudioSource* s = sound_2.Get()) s->Play();
    UpdateDisplay();
    RemoveTapCollider();
    // A purchase: the open cell and the price paid reach the disk together.
    if (MergeManager* manager = MergeManager::Find(scene()))
        manager->SaveBoard(true);
    else
        bank->Save();
    return true;
}

void MergeCellDisplayComponent::OnPointerUpAsButton() {
    TryUnlock();
}

// x and y come from the cell, so the resting place holds even while the picture is elsewhere; z
// comes from the picture to keep its depth.
Vec3 MergeCellDisplayComponent::StonePosition() const {
    if (MergeStoneComponent* s = currentStone.Get()) {
        Vec3 p = transform().position();
        return {p.x, p.y, s->transform().position().z};
    }
    return transform().position();
}

} // namespace maz
