#pragma once
// The hero's four skills for the life of the maze scene (tag "SkillManager", made by the level
// host). Builds them from the skill table, keeps their counters in the preference store and sells
// the next level of a skill for banked coins.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"
#include "skills/Skill.hpp"

namespace maz {

class AudioSource;
class Camera;

class SkillManager : public Component, public IMazeSkillManager {
    MAZ_COMPONENT(SkillManager, Component)
public:
    // The preference keys of one skill's counters.
    struct Keys {
        const char* levelCounter;
        const char* level;
    };
    static Keys KeysOf(SkillType type);

    Ref<AudioSource> upgradeSound; // played after a purchase

    // The skill of a type; nullptr for HEALTH and anything else.
    Skill* skill(SkillType type);
    const Skill* skill(SkillType type) const;
    Skill& speed() { return _speedSkill; }
    Skill& collectRadius() { return _collectRadiusSkill; }
    Skill& dropMulti() { return _dropMultiSkill; }
    Skill& mergeLuck() { return _mergeLuckSkill; }

    // IMazeSkillManager
    void Init(Bank& bank) override;
    float speedSkill() const override { return _speedSkill.GetValue(); }
    float collectRadiusSkill() const override { return _collectRadiusSkill.GetValue(); }
    float mergeLuckSkill() const override { return _mergeLuckSkill.GetValue(); }
    void OnSkillUpgrade(int skillType) override;
    void Open() override;
    void Close() override;

    // True when a purchase of the skill would go through now (a price, coins for it, not at the end).
    bool CanBuy(SkillType type) const;
    void Save();
    void Load();

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    Skill _speedSkill{SkillType::SPEED, {}, {}};
    Skill _collectRadiusSkill{SkillType::COLLECTRADIUS, {}, {}};
    Skill _dropMultiSkill{SkillType::DROP_MULTIPLIER, {}, {}};
    Skill _mergeLuckSkill{SkillType::MERGELUCK, {}, {}};
    Ref<Bank> _bank;
    Ref<Camera> _skillCamera;
};

} // namespace maz
