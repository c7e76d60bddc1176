#pragma once
// What the skill upgrade button calls on its parent: the skill bar of the skill menu implements
// it next to its Component base (class SkillBarComponent : public Component, public
// SkillUpgradeTarget).
namespace maz {

class SkillUpgradeTarget {
public:
    virtual ~SkillUpgradeTarget() = default;
    virtual void OnUpgrade() = 0;
};

} // namespace maz
