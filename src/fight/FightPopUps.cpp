/*
 * Carries the player's answer from a fight popup back to the fight manager. Start wires the
 * buttons and slides the popup in; a button sets its popup's flag before anything else, so a
 * second tap ends there. The won popup looks the manager up by tag, while the other two use the
 * ref that the manager sets on creating them.
 */
#include "fight/FightPopUps.hpp"

#include "bank/Bank.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "fight/FightDisplayComponent.hpp"
#include "fight/FightManager.hpp"
#include "fight/PlayerManager.hpp"
#include "framework/utilities/Tags.hpp"

#include <cstdio>
#include <string>

namespace maz {

void FightWonPopUpComponent::Init(int xp, const std::optional<CurrencyAmount>& reward) {
    _xp = xp;
    _reward = reward;
    if (Text* t = xpText.Get()) t->SetText("+" + std::to_string(xp) + " XP");
    if (Text* t = coinText.Get()) t->SetText(reward ? "+" + std::to_string(reward->amount()) : "+0");
    if (Image* icon = coinIcon.Get(); icon && reward) {
        char path[64];
        // The number is padded to two digits: currency type 3 gives "img_coin-bank03". If no
        // sprite loads, the icon keeps the one it has.
        std::snprintf(path, sizeof path, "MAZ/Images/UI/img_coin-bank%02d",
                      static_cast<int>(reward->currencyType()));
        if (SpritePtr s = Resources::LoadSprite(path)) icon->sprite = s;
    }
}

void FightWonPopUpComponent::Start() {
    Ref<FightWonPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonCollect"), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Collect(); });
    Show();
}

bool FightWonPopUpComponent::Collect() {
    if (_collected) return false;
    // Set first, so that the reward is booked once. AddXP comes before CloseWon and may open the
    // level-up popup while the fight screen is still there.
    _collected = true;
    if (_reward && _reward->amount() > 0)
        if (GameObject* b = scene().FindWithTag(Tags::Bank))
            if (auto* bank = b->GetComponent<Bank>()) bank->Add_Delayed(*_reward, creditDelaySeconds);
    if (_xp > 0)
        if (PlayerManager* pm = PlayerManager::Find(scene())) pm->AddXP(_xp);
    if (FightManager* fm = FightManager::Find(scene())) fm->CloseWon();
    Hide();
    return true;
}

void FightLostPopUpComponent::Start() {
    Ref<FightLostPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonClose"), ButtonFeedback::Pulsed, ButtonRole::Final,
               [self] { return self && self->Close(); });
    Show();
}

bool FightLostPopUpComponent::Close() {
    if (_closed) return false;
    _closed = true;
    if (FightManager* fm = fightManager.Get()) fm->CloseLoss();
    Hide();
    return true;
}

void SurrenderPopUpComponent::Start() {
    Ref<SurrenderPopUpComponent> self(this);
    WireButton(Find<Button>("Background.ButtonSurrender"), ButtonFeedback::Pulsed, ButtonRole::Final, [self] {
        // Both buttons share _answered, so the first answer counts. The popup hides even when
        // Surrender does nothing because the fight was decided meanwhile.
        if (!self || self->_answered) return false;
        self->_answered = true;
        if (FightManager* fm = self->fightManager.Get()) fm->Surrender();
        self->Hide();
        return true;
    });
    WireButton(Find<Button>("Background.ButtonFightOn"), ButtonFeedback::Pulsed, ButtonRole::Final, [self] {
        if (!self || self->_answered) return false;
        self->_answered = true;
        self->Hide();
        return true;
    });
    Show();
}

} // namespace maz
