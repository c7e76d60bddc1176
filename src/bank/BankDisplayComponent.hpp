#pragma once
// The row of ten coin slots on the maze canvas (tag "BankDisplay"), the colour picker of the merge
// board, and the coins that fly to and from the slots.
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

#include <string>
#include <vector>

namespace maz {

class Bank;
class BankDisplayItemComponent;
class Camera;
class GameObject;

// What the display needs of the merge manager when a slot is tapped (the merge module implements it).
class IMergeColourPicker {
public:
    virtual ~IMergeColourPicker() = default;
    virtual void SetTargetCurrency(CurrencyType type) = 0;
};

class BankDisplayComponent : public Component {
    MAZ_COMPONENT(BankDisplayComponent, Component)
public:
    std::vector<Ref<BankDisplayItemComponent>> bankItems; // index colour - 1
    std::string movingCoinTemplate = "Bank/MovingCoin";
    Ref<Bank> _bank;
    Ref<GameObject> _MAZCanvas;

    void Init(Bank* bank);
    void UpdateDisplays();
    void UpdateDisplay(CurrencyType type);
    void ButtonPress(CurrencyType type);
    void Hide();
    void Show();

    // Flying coins; each returns the coin's object (it destroys itself when it lands).
    GameObject* CreateMovingCoinToBank_InGame(Vec3 sourceWorld, CurrencyType type, const Camera* camera);
    GameObject* CreateMovingCoinToBank_MergeGame(Vec3 sourceWorld, CurrencyType type, const Camera* camera);
    GameObject* CreateMovingCoinFromBank(Vec3 targetWorld, CurrencyType type, const Camera* camera);
    // The screen position of a colour's slot coin.
    Vec3 SlotPosition(CurrencyType type) const;

    void Start() override;

private:
    BankDisplayItemComponent* Item(CurrencyType type) const;
    GameObject* Fly(Vec3 from, Vec3 to, const Vec3* startScale, Vec3 scaleTo, CurrencyType type);
};

} // namespace maz
