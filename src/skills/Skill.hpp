#pragma once
// One skill of the hero: its value per level and the price of the next level, read from the skill
// table, and two counters. `levelCounter` (0-99) is the level bought so far and picks the value;
// `level` (0-9) is the point on the ten-point bar and picks the price, so prices repeat with the bar.
// Lookups past the end of a short list read its last entry; an empty list reads 0 and cannot be
// bought.
#include "bank/CurrencyAmount.hpp"
#include "skills/SkillType.hpp"

#include <string>
#include <vector>

namespace maz {

class Skill {
public:
    static constexpr int kMaxLevelCounter = 99; // "Level 100 / 100"
    static constexpr int kBarPoints = 10;

    Skill(SkillType skillType, std::vector<float> valueList, std::vector<CurrencyAmount> costList);

    SkillType skillType;
    std::string name;
    int levelCounter = 0;
    int level = 0;
    std::vector<CurrencyAmount> costList;
    std::vector<float> valueList;

    float GetValue() const;
    float GetNextLevelValue() const;
    CurrencyAmount GetUpgradeCost() const;
    CurrencyAmount GetNextLevelCost() const { return GetUpgradeCost(); }
    // False at the last level and for a skill without prices.
    bool CanUpgrade() const;
    void Upgrade();
    // Sets both counters, clamped to their ranges.
    void SetCounters(int newLevelCounter, int newLevel);

    void Load() {}
    void Save() {}

private:
    float ValueAt(int index) const;
};

} // namespace maz
