#pragma once
// One skill's row in the skill menu: its icon and description, value, "Level n / 100", the ten
// bar points, the next level's gain and the price on the upgrade button. The upgrade button (a
// UIButtonComponent on a child object) calls OnUpgrade.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "skills/SkillType.hpp"
#include "ui/SkillUpgradeTarget.hpp"

#include <string>
#include <vector>

namespace maz {

class Image;
class Skill;
class SkillDisplayComponent;
class SkillManager;
class Text;
class UIButtonComponent;

class SkillBarComponent : public Component, public SkillUpgradeTarget {
    MAZ_COMPONENT(SkillBarComponent, Component)
public:
    // The type icon's sprite and the description of a type ("" for one without a skill).
    static std::string IconPath(SkillType type);
    static std::string Description(SkillType type);
    // "MAZ/Images/UI/img_coin-bank01" .. "img_coin-bank10"; the bare folder for another number.
    static std::string CoinIconPath(int currencyType);

    Ref<SkillDisplayComponent> skillDisplay;
    std::vector<Ref<Image>> barPointList; // ten
    Ref<Text> value, description, cost, level, nextLevelValue;
    Ref<Image> typeIcon, costIcon;
    Ref<UIButtonComponent> button;
    SkillType skillType = SkillType::SPEED;

    void Init(SkillManager& manager, SkillType type);
    void UpdateDisplay();
    void OnUpgrade() override;

private:
    void Refresh();
    const Skill* skill() const;
    Ref<SkillManager> _manager;
};

} // namespace maz
