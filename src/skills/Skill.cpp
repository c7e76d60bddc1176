/*
 * Turns two independent counters into a value and a price: the value follows levelCounter, the
 * price follows level, which wraps, so a caller checks CanUpgrade, takes GetUpgradeCost and only
 * then calls Upgrade, which moves both.
 */
#include "skills/Skill.hpp"

#include <algorithm>

namespace maz {

Skill::Skill(SkillType type, std::vector<float> values, std::vector<CurrencyAmount> costs)
    : skillType(type), name(SkillTypeName(type)), costList(std::move(costs)), valueList(std::move(values)) {}

float Skill::ValueAt(int index) const {
    if (valueList.empty()) return 0.0f;
    index = std::clamp(index, 0, static_cast<int>(valueList.size()) - 1);
    return valueList[static_cast<size_t>(index)];
}

float Skill::GetValue() const {
    return ValueAt(levelCounter);
}

float Skill::GetNextLevelValue() const {
    return ValueAt(std::min(levelCounter + 1, kMaxLevelCounter));
}

// Reads the row of the next point: with a full table level 0 pays row 1 and level 9 pays row 10.
CurrencyAmount Skill::GetUpgradeCost() const {
    if (costList.empty()) return CurrencyAmount(CurrencyType::GOLD, 0);
    int row = std::min({level + 1, kMaxLevelCounter, static_cast<int>(costList.size()) - 1});
    return costList[static_cast<size_t>(std::max(row, 0))];
}

bool Skill::CanUpgrade() const {
    return levelCounter < kMaxLevelCounter && !costList.empty();
}

void Skill::Upgrade() {
    levelCounter = std::min(levelCounter + 1, kMaxLevelCounter);
    // At level 9 the sum 10 exceeds 9, so the bar restarts at 0 and the price falls back to row 1.
    level = level + 1 > kBarPoints - 1 ? 0 : level + 1;
}

void Skill::SetCounters(int newLevelCounter, int newLevel) {
    levelCounter = std::clamp(newLevelCounter, 0, kMaxLevelCounter);
    level = std::clamp(newLevel, 0, kBarPoints - 1);
}

} // namespace maz
