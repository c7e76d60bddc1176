/*
 * Draws one skill's row from the live Skill and passes presses of its upgrade button on. Init
 * binds the row to a manager and a type; from then on Refresh fetches the skill through the
 * manager each time, so the row keeps no figures of its own. A press goes from OnUpgrade to the
 * owning SkillDisplayComponent and changes nothing here: the new figures appear when UpdateDisplay
 * is called. Widget references that are not set are skipped.
 */
#include "skills/SkillBarComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "skills/SkillDisplayComponent.hpp"
#include "skills/SkillManager.hpp"
#include "skills/SkillText.hpp"
#include "ui/UIButtonComponent.hpp"

#include <cstdio>

namespace maz {

namespace {
const Color kPriceOk = Color::White();
const Color kPriceShort = Color::Hex(0xffb0a8); // the bank cannot pay it yet
} // namespace

std::string SkillBarComponent::IconPath(SkillType type) {
    switch (type) {
    case SkillType::SPEED:
        return "MAZ/Images/UI/Skill/ico_skill01";
    case SkillType::DROP_MULTIPLIER:
        return "MAZ/Images/UI/Skill/ico_skill02";
    case SkillType::COLLECTRADIUS:
        return "MAZ/Images/UI/Skill/ico_skill03";
    case SkillType::MERGELUCK:
        return "MAZ/Images/UI/Skill/ico_skill04";
    default:
        return "";
    }
}

std::string SkillBarComponent::Description(SkillType type) {
    switch (type) {
    case SkillType::SPEED:
        return "Speed increases our movement speed on the map.";
    case SkillType::DROP_MULTIPLIER:
        return "Increase the health of your character.";
    case SkillType::COLLECTRADIUS:
        return "Increase the radius to collect coins.";
    case SkillType::MERGELUCK:
        return "Increase your luck to get higher coins while merging.";
    default:
        return "";
    }
}

std::string SkillBarComponent::CoinIconPath(int currencyType) {
    std::string path = "MAZ/Images/UI/";
    if (currencyType < 1 || currencyType > 10) return path;
    char two[8];
    // Pads to two digits, so 3 gives "03" and 10 stays "10"; the range check above keeps the text
    // well inside the buffer.
    std::snprintf(two, sizeof two, "%02d", currencyType);
    return path + "img_coin-bank" + two;
}

// Null before Init, once the manager is gone, or for a type without a skill; Refresh then leaves
// the widgets as they are.
const Skill* SkillBarComponent::skill() const {
    const SkillManager* m = _manager.Get();
    return m ? m->skill(skillType) : nullptr;
}

void SkillBarComponent::Init(SkillManager& manager, SkillType type) {
    // Manager and type must both be set before Refresh, which finds the skill through them.
    _manager = &manager;
    skillType = type;
    if (Text* t = description.Get()) t->SetText(Description(type));
    if (Image* icon = typeIcon.Get()) icon->sprite = Resources::LoadSprite(IconPath(type));
    Refresh();
}

void SkillBarComponent::Refresh() {
    const Skill* s = skill();
    if (!s) return;
    if (Text* t = value.Get()) t->SetText(SkillText::Value(s->GetValue()));
    if (Text* t = level.Get()) t->SetText(SkillText::Level(s->levelCounter));
    // False at levelCounter 99 or without prices: the gain is then blank, the cost reads "Max",
    // the coin icon is hidden and the button is disabled.
    const bool more = s->CanUpgrade();
    if (Text* t = nextLevelValue.Get())
        t->SetText(more ? SkillText::Gain(s->GetNextLevelValue() - s->GetValue()) : "");
    const CurrencyAmount price = s->GetNextLevelCost();
    const SkillManager* m = _manager.Get();
    if (Text* t = cost.Get()) {
        t->SetText(more ? std::to_string(price.amount()) : "Max");
        // The whole "or" expression is the condition: "Max" gets the normal colour, and a real
        // price gets it only while the manager says the purchase would go through.
        t->color = !more || (m && m->CanBuy(skillType)) ? kPriceOk : kPriceShort;
    }
    if (Image* icon = costIcon.Get()) {
        icon->sprite = Resources::LoadSprite(CoinIconPath(static_cast<int>(price.currencyType())));
        icon->gameObject().SetActive(more);
    }
    // The comparison includes the level itself, so level 0 lights one point and level 9 lights all
    // ten.
    for (size_t i = 0; i < barPointList.size(); ++i)
        if (Image* point = barPointList[i].Get()) point->SetEnabled(static_cast<int>(i) <= s->level);
    // Depends on there being a next level, not on the coins, so the button stays pressable with a
    // short bank; SkillManager::OnSkillUpgrade refuses such a purchase.
    if (UIButtonComponent* b = button.Get())
        if (auto* click = b->gameObject().GetComponent<Button>()) click->SetInteractable(more);
}

void SkillBarComponent::UpdateDisplay() {
    Refresh();
    if (UIButtonComponent* b = button.Get()) b->UpdateButton();
}

void SkillBarComponent::OnUpgrade() {
    if (SkillDisplayComponent* d = skillDisplay.Get()) d->OnUpgrade(skillType);
}

} // namespace maz
