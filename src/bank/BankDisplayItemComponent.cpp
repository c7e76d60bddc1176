/*
 * Keeps a slot's count text, frame and coin picture in step with its amount and selection.
 * SetAmount changes just the number and its text; the pictures follow when SelectItem, SetNormal,
 * SetEmpty or DeselectItem is called next. Taps are passed to the owning display with the slot's
 * colour.
 */
#include "bank/BankDisplayItemComponent.hpp"

#include "bank/BankDisplayComponent.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"

#include <cstdio>

namespace maz {

void BankDisplayItemComponent::Start() {
    ChooseCoinSprite();
}

void BankDisplayItemComponent::ChooseCoinSprite() {
    Image* img = coinImage.Get();
    if (!img) return;
    char path[64];
    // An amount of zero or less shows picture 00 whatever the colour; otherwise GREEN (5) gives
    // img_coin-bank05.
    if (amount <= 0)
        std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank00");
    else
        std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank%02d", static_cast<int>(currencyType));
    img->sprite = Resources::LoadSprite(path);
}

void BankDisplayItemComponent::SetFrame(const char* path) {
    if (Image* bg = background.Get()) bg->sprite = Resources::LoadSprite(path);
}

void BankDisplayItemComponent::SelectItem() {
    isSelected = true;
    SetFrame("MAZ/Images/UI/ui_coin-bg_active");
    ChooseCoinSprite();
}

// Leaves isSelected as it is; DeselectItem clears it before coming here.
void BankDisplayItemComponent::SetNormal() {
    SetFrame("MAZ/Images/UI/ui_coin-bg_normal");
    ChooseCoinSprite();
}

void BankDisplayItemComponent::SetEmpty() {
    if (Text* t = amountText.Get()) t->SetText("");
    amount = 0;
    SetFrame("MAZ/Images/UI/ui_coin-bg_deactive");
    if (Image* img = coinImage.Get()) img->sprite = Resources::LoadSprite("MAZ/Images/UI/img_coin-bank00");
    isSelected = false;
}

void BankDisplayItemComponent::SetAmount(int n) {
    amount = n;
    if (Text* t = amountText.Get()) {
        t->SetEnabled(true);
        t->SetText(std::to_string(n));
    }
}

void BankDisplayItemComponent::DeselectItem() {
    isSelected = false;
    // A slot at 0 falls back to the empty look, which also blanks the text.
    if (amount < 1)
        SetEmpty();
    else
        SetNormal();
}

void BankDisplayItemComponent::ButtonPress() {
    if (BankDisplayComponent* d = _bankDisplayComponent.Get()) d->ButtonPress(currencyType);
}

} // namespace maz
