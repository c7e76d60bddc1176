#pragma once
// Daily missions as the designer lists them (assets/MAZ/Data/daily_missions.json): one entry per
// day since the first start, each with its missions. A mission's live progress is kept in its
// definition while the game runs.
#include "bank/CurrencyType.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace maz {

enum class MissionType : int {
    KillEnemy = 0,
    CollectCoins = 1,
    MergeCoins = 2,
    Skill = 3,
};

std::string_view MissionTypeName(MissionType type);
std::optional<MissionType> ParseMissionType(std::string_view name);

struct MissionDefinition {
    int ID = 0;
    MissionType type = MissionType::CollectCoins;
    int currentValue = 0; // 0 .. goal
    int goal = 1;
    CurrencyType rewardType = CurrencyType::GOLD;
    int rewardAmount = 0;
    bool isFinished = false;
    bool isCollected = false;
    std::string description;
};

struct MissionDayDefinition {
    int daySinceInstall = 0; // informative: the day is the entry's place in the list
    std::vector<MissionDefinition> missions;
};

// The shipped list (a file path; "" for the asset folder's MAZ/Data/daily_missions.json), or its
// built-in copy when the file is missing or bad (one log line), or no days when both fail.
std::vector<MissionDayDefinition> LoadDailyMissions(const std::string& path = "");
// The same from a text (tests); nullopt and one log line when it is not a valid list.
std::optional<std::vector<MissionDayDefinition>> ParseDailyMissions(std::string_view text);

} // namespace maz
