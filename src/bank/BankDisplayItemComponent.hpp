#pragma once
// One slot of the bank display: a colour's coin, its frame and its count.
#include "bank/CurrencyType.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class BankDisplayComponent;
class Image;
class Text;

class BankDisplayItemComponent : public Component {
    MAZ_COMPONENT(BankDisplayItemComponent, Component)
public:
    CurrencyType currencyType = CurrencyType::GOLD;
    Ref<Image> coinImage;
    Ref<Image> background;
    Ref<Text> amountText;
    int amount = 0;
    bool isSelected = false;
    Ref<BankDisplayComponent> _bankDisplayComponent;

    void SelectItem();
    void SetNormal();
    void SetEmpty();
    void SetAmount(int n);
    void DeselectItem();
    void ButtonPress();

    void Start() override;

private:
    void ChooseCoinSprite();
    void SetFrame(const char* path);
};

} // namespace maz
