/*
 * Moves coins between the bank and the merge board and fuses stones on it. Awake finds the bank
 * display and the camera; Init then creates the grid, loads it and registers the store writer.
 * Changes go into the grid and the bank first, and the cell pictures are refreshed from the grid.
 * Dropped stones enter through DropMergeStone, which either hands the pair to MergeStones or sends
 * the dragged one home.
 */
#include "merge/MergeManager.hpp"

#include "bank/Bank.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/platform/Random.hpp"
#include "engine/render/Camera.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"
#include "merge/MergeCellDisplayComponent.hpp"
#include "merge/MergeGrid.hpp"
#include "merge/MergeGridDisplayComponent.hpp"
#include "merge/MergeStoneComponent.hpp"

namespace maz {

MergeManager* MergeManager::Find(const Scene& scene) {
    GameObject* g = scene.FindWithTag(Tags::MergeManager);
    return g ? g->GetComponent<MergeManager>() : nullptr;
}

// Must run before Init, which switches on the camera found here. Until then the camera stays
// disabled.
void MergeManager::Awake() {
    Scene& s = scene();
    if (GameObject* d = s.FindWithTag(Tags::BankDisplay))
        _bankDisplayComponent = d->GetComponent<BankDisplayComponent>();
    if (GameObject* c = s.FindWithTag(Tags::MergeCamera)) {
        if (Camera* cam = c->GetComponent<Camera>()) {
            _mergeCamera = cam;
            cam->SetEnabled(false);
            // The board's origin sits in the middle of the camera's view: the view's lower-left
            // corner is `boardOrigin`, away from everything the other cameras show.
            const float size = cam->orthographicSize;
            const float aspect = cam->aspect();
            const Vec3 cp = cam->transform().position();
            // The view reaches size above and below its centre and size x aspect to either side.
            // With size 5, aspect 0.5 and the default origin, the centre is (-997.5, -995).
            const Vec3 centre{boardOrigin.x + size * aspect, boardOrigin.y + size, 0};
            cam->transform().SetPosition({centre.x, centre.y, cp.z});
            transform().SetPosition({centre.x, centre.y, 20});
        }
    }
}

MergeGridDisplayComponent* MergeManager::gridDisplay() const {
    GameObject* g = mergeGridDisplay.Get();
    return g ? g->GetComponent<MergeGridDisplayComponent>() : nullptr;
}

void MergeManager::Init(Bank& bank, IMazeSkillManager* skillManager) {
    if (Camera* cam = _mergeCamera.Get()) cam->SetEnabled(true);
    _bank = &bank;
    // Kept as a Component so that a Ref can hold it; MergeLuck gets the interface back from it. A
    // null manager, or one that is not a Component, leaves the Ref empty and the luck at 0.
    _skillManager = dynamic_cast<Component*>(skillManager);
    mergeGrid = std::make_shared<MergeGrid>();
    if (MergeGridDisplayComponent* d = gridDisplay()) d->Init(mergeGrid);
    mergeGrid->Load();
    // CheckUpgrade reads the unlocked flags of the cells, so it has to follow Load.
    if (MergeGridDisplayComponent* d = gridDisplay()) d->CheckUpgrade();
    _targetType = CurrencyType::GOLD;
    // Set only after Load: WriteBoard refuses to run before this, so a grid not yet loaded cannot
    // overwrite the stored board.
    _initialised = true;
    // Whoever writes the store next writes the board and the bank as they are together.
    if (!_storeWriter) {
        // The writer holds a Ref rather than a bare pointer, so a call after this component is
        // gone does nothing. The id check keeps a second Init from registering a second writer.
        Ref<MergeManager> self(this);
        _storeWriter = PreferenceStore::Global().AddWriter([self] {
            if (MergeManager* m = self.Get()) m->WriteBoard();
        });
    }
}

float MergeManager::MergeLuck() const {
    auto* skills = InterfaceOf<IMazeSkillManager>(_skillManager);
    return skills ? skills->mergeLuckSkill() : 0.0f;
}

void MergeManager::SetTargetCurrency(CurrencyType type) {
    _targetType = type;
}

void MergeManager::RefreshCell(int cellIndex) {
    if (MergeGridDisplayComponent* d = gridDisplay())
        if (MergeCellDisplayComponent* cell = d->CellDisplay(cellIndex)) cell->UpdateDisplay();
}

Routine MergeManager::ShowStoneLater(int cellIndex, float delay) {
    co_await Seconds(delay);
    RefreshCell(cellIndex);
}

// Charges one coin only after both the balance and a free cell are confirmed, so a full board or
// an empty purse costs nothing.
void MergeManager::AddRandomStone() {
    Bank* bank = _bank.Get();
    if (!bank || !mergeGrid) return;
    const CurrencyType c = _targetType;
    if (!bank->SubtractPossible(CurrencyAmount(c, 1))) return;
    MergeCell* cell = mergeGrid->GetRandomFreePosition();
    if (!cell) return;
    const int index = mergeGrid->IndexOf(cell->row(), cell->col());
    if (BankDisplayComponent* display = _bankDisplayComponent.Get()) {
        Vec3 target = transform().position();
        if (MergeGridDisplayComponent* d = gridDisplay())
            if (MergeCellDisplayComponent* cd = d->CellDisplay(index)) target = cd->StonePosition();
        display->CreateMovingCoinFromBank(target, c, _mergeCamera.Get());
    }
    bank->Subtract(CurrencyAmount(c, 1));
    mergeGrid->AddStone(c, 1, cell->row(), cell->col());
    SaveBoard(true); // a purchase
    // The stone is already in the grid and saved; only its picture waits, 0.45 s by default, while
    // the coin flies.
    StartRoutine(ShowStoneLater(index, stoneAppearDelay));
}

// The amount is both the price and the size of the stone: an amount of 3 takes 3 coins and lays
// one stone worth 3. The cell is checked before the payment, so a bad row or column costs nothing.
// The pictures are not refreshed here.
void MergeManager::AddStone(CurrencyType type, int amount, int row, int col) {
    Bank* bank = _bank.Get();
    if (!bank || !mergeGrid || !mergeGrid->GetMergeCell(row, col)) return;
    if (!bank->SubtractPossible(CurrencyAmount(type, amount))) return;
    bank->Subtract(CurrencyAmount(type, amount));
    mergeGrid->AddStone(type, amount, row, col);
    SaveBoard(false);
}

void MergeManager::RemoveStone(int row, int col) {
    if (!mergeGrid) return;
    mergeGrid->RemoveStone(row, col);
    if (MergeGridDisplayComponent* d = gridDisplay()) d->UpdateDisplay();
    SaveBoard(false);
}

void MergeManager::CollectStones() {
    StartRoutine(CollectRoutine());
}

Routine MergeManager::CollectRoutine() {
    // The grid is held for the whole run: a stone paid is gone from it before the next wait.
    std::shared_ptr<MergeGrid> grid = mergeGrid;
    if (!grid) co_return;
    // Cells are visited in index order and empty ones are passed without a wait. A stone laid
    // during the run is collected too if its cell is still ahead; behind the current index it
    // stays on the board.
    for (size_t i = 0; i < grid->cells.size(); ++i) {
        MergeCell& cell = grid->cells[i];
        if (!cell.stone) continue;
        // A copy, because cell.Remove() below takes the stone away while its type and amount are
        // still needed for the coin and the credit.
        const Stone stone = *cell.stone;
        const int index = static_cast<int>(i);
        if (BankDisplayComponent* display = _bankDisplayComponent.Get()) {
            Vec3 from = transform().position();
            if (MergeGridDisplayComponent* d = gridDisplay())
                if (MergeCellDisplayComponent* cd = d->CellDisplay(index)) from = cd->StonePosition();
            display->CreateMovingCoinToBank_MergeGame(from, stone.type, _mergeCamera.Get());
        }
        // Credit, removal and save happen with no wait between them, so no other routine can see
        // the stone both on the board and in the bank.
        if (Bank* bank = _bank.Get())
            bank->Add_Delayed(CurrencyAmount(stone.type, stone.amount), collectCreditDelay);
        cell.Remove();
        RefreshCell(index);
        SaveBoard(false); // the stone leaves the board as its credit enters the bank's count
        co_await Seconds(Random::Range(0.0f, collectStepMax));
    }
    SaveBoard(true);
}

// Merging needs two different stones of equal type. Silver never merges, and testing one side for
// it is enough since the types must match. Every other drop of a stone component ends with the
// stone back in its cell.
void MergeManager::DropMergeStone(GameObject& stoneObject) {
    auto* dragged = stoneObject.GetComponent<MergeStoneComponent>();
    if (!dragged) return;
    MergeStoneComponent* other = dragged->GetOverlappingStone();
    const Stone* a = dragged->stone();
    const Stone* b = other ? other->stone() : nullptr;
    if (a && b && other != dragged && a->type != CurrencyType::SILVER && a->type == b->type) {
        MergeStones(*dragged, *other);
        return;
    }
    dragged->ReturnToCell();
}

// Draws a candidate type a above t and accepts it with chance luck / 10 / (a - t), so bigger jumps
// are rarer; otherwise the stone rises one step. For type 3, luck 2 and candidate 6 the chance is
// 2 / 10 / 3, about 0.067, and a miss gives 4. The top type is returned unchanged.
CurrencyType MergeManager::MergeResult(CurrencyType type, float luck) {
    const int t = static_cast<int>(type);
    if (t >= kCurrencyTypeCount) return type;
    const int a = Random::Range(t + 1, kCurrencyTypeCount + 1);
    const float r = Random::Value();
    if (r <= luck / 10.0f / static_cast<float>(a - t)) return static_cast<CurrencyType>(a);
    return static_cast<CurrencyType>(t + 1);
}

// The static stone survives with a new type and the selected one disappears. Equality of the types
// is not checked here; DropMergeStone does that before calling.
void MergeManager::MergeStones(MergeStoneComponent& selectedStone, MergeStoneComponent& staticStone) {
    if (!mergeGrid) return;
    Stone* kept = staticStone.stone();
    const Stone* gone = selectedStone.stone();
    if (!kept || !gone) return;
    const int keptIndex = staticStone.cellIndex;
    const int goneIndex = selectedStone.cellIndex;
    // Row and column are copied now because gone points into the grid and must not be read after
    // RemoveStone.
    const int goneRow = gone->row(), goneCol = gone->col();
    if (!mergeEffect.empty() && Scene::HasTemplate(mergeEffect))
        if (GameObject* fx = scene().Instantiate(mergeEffect, &gameObject())) {
            Vec3 p = staticStone.transform().position();
            fx->transform().SetPosition({p.x, p.y, p.z - 1});
        }
    // Only the type changes; the kept stone's amount stays as it was.
    staticStone.SetToLevel(MergeResult(kept->type, MergeLuck()));
    // Puts the picture back at its cell's origin, so the next stone shown there does not appear
    // where this one was dropped.
    selectedStone.ReturnToCell();
    mergeGrid->RemoveStone(goneRow, goneCol);
    RefreshCell(goneIndex);
    RefreshCell(keptIndex);
    SaveBoard(false);
    if (AudioSource* s = sound_1.Get()) s->Play();
    HubNotifications::Merge().Raise();
}

// Also called by the store writer, so it only fills in keys and never asks for a store write
// itself; SaveBoard does that.
void MergeManager::WriteBoard() {
    if (!mergeGrid || !_initialised) return;
    mergeGrid->Save();
    if (Bank* bank = _bank.Get()) bank->WriteKeys();
}

void MergeManager::SaveBoard(bool toDisk) {
    WriteBoard();
    if (toDisk && _initialised) PreferenceStore::Global().RequestSave();
}

void MergeManager::OnDestroy() {
    // An id of 0 means no writer is registered.
    if (_storeWriter) PreferenceStore::Global().RemoveWriter(_storeWriter);
    _storeWriter = 0;
}

void MergeManager::Destroy() {
    // Saved first, while the grid and the bank are still at hand.
    SaveBoard(true);
    if (Camera* cam = _mergeCamera.Get()) cam->SetEnabled(false);
    scene().Destroy(&gameObject());
}

// The app writes the store once after every pause and quit notice.
void MergeManager::OnApplicationPause(bool) {
    // Collected stones have already left the grid while their delayed credits may still be
    // pending, so those are booked before the keys are written.
    if (Bank* bank = _bank.Get()) bank->BookPendingCredits();
    WriteBoard();
}

void MergeManager::OnApplicationQuit() {
    if (Bank* bank = _bank.Get()) bank->BookPendingCredits();
    WriteBoard();
}

} // namespace maz
