#pragma once
// Runs the merge board (tag "MergeManager"). The level host makes it from a template as its own
// child when the board opens and calls Init; it destroys it (Destroy) when the player leaves.
// The player pays one coin of the colour picked in the bank display to lay a stone of it on a
// random free cell, drags a stone onto an equal one to fuse them into a higher colour (sometimes
// several higher, by the merge-luck skill) and collects the board back into the bank.
//
// Saving: the board and the bank are written to the preference store together, after every change
// and before every write of the store, so the stored counts and the stored stones always agree (a
// stone that left the board is in the bank's count, a credit still on its way included). A write
// is asked for at the safe points: a stone laid, a collect finished, a cell unlocked, the board
// closed; the app writes on pause and quit.
#include "bank/BankDisplayComponent.hpp"
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "engine/core/Routine.hpp"
#include "maze/HubTargets.hpp"

#include <memory>
#include <string>

namespace maz {

class AudioSource;
class Bank;
class Camera;
class MergeGrid;
class MergeGridDisplayComponent;
class MergeStoneComponent;

class MergeManager : public Component, public IMazeMergeManager, public IMergeColourPicker {
    MAZ_COMPONENT(MergeManager, Component)
public:
    // Designer values.
    Ref<GameObject> mergeGridDisplay; // carries the MergeGridDisplayComponent
    Ref<GameObject> MergeMenuDisplay; // the board's frame and buttons (not used by the rules)
    std::string mergeEffect = "Merge/MergeEffect";
    Ref<AudioSource> sound_1; // every merge
    // The lower-left corner of the merge camera's view (the camera is framed on the board there,
    // far from the maze and the map, which the other cameras show).
    Vec3 boardOrigin{-1000, -1000, 0};
    float stoneAppearDelay = 0.45f;
    float collectCreditDelay = 0.4f;
    float collectStepMax = 0.15f;

    // Run time.
    std::shared_ptr<MergeGrid> mergeGrid;
    Ref<Bank> _bank;
    Ref<BankDisplayComponent> _bankDisplayComponent;
    Ref<Component> _skillManager; // an IMazeSkillManager, or empty (luck 0)
    Ref<Camera> _mergeCamera;
    CurrencyType _targetType = CurrencyType::GOLD;

    // The board of the scene (tag "MergeManager"), or nullptr.
    static MergeManager* Find(const Scene& scene);

    void Init(Bank& bank, IMazeSkillManager* skillManager) override;
    void AddRandomStone();
    void CollectStones();
    Routine CollectRoutine();
    void DropMergeStone(GameObject& stone) override;
    void MergeStones(MergeStoneComponent& selectedStone, MergeStoneComponent& staticStone);
    void SetTargetCurrency(CurrencyType type) override;
    CurrencyType targetType() const { return _targetType; }
    void AddStone(CurrencyType type, int amount, int row, int col);
    void RemoveStone(int row, int col);
    void Destroy() override;
    // Merge luck now (0 without a skill manager).
    float MergeLuck() const;
    // The merge rule: the type a stone of type t becomes with luck L (t < 10), drawn with the
    // game's random numbers.
    static CurrencyType MergeResult(CurrencyType t, float luck);

    // Board and bank into the store; with toDisk a write at the end of the frame is asked for too.
    void SaveBoard(bool toDisk);
    void WriteBoard();
    MergeGridDisplayComponent* gridDisplay() const;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    Routine ShowStoneLater(int cellIndex, float delay);
    void RefreshCell(int cellIndex);
    bool _initialised = false;
    int _storeWriter = 0;
};

} // namespace maz
