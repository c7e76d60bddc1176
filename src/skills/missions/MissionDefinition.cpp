/*
 * Turns the mission list's text into day entries and maps mission types to their names. ReadDays
 * does the parsing for both entry points: LoadDailyMissions reads a file with fallbacks,
 * ParseDailyMissions a given text. Wrong fields are reported to the DataReader, and its Finish
 * result decides whether ParseDailyMissions hands out the list.
 */
#include "skills/missions/MissionDefinition.hpp"

#include "engine/resources/Resources.hpp"
#include "framework/utilities/DataReader.hpp"

#include <set>

namespace maz {

namespace {

// In the order of MissionType's values, because the enum number is the index. The two lookups
// below use a literal 4, so a new type changes those too.
constexpr std::string_view kTypeNames[] = {"KillEnemy", "CollectCoins", "MergeCoins", "Skill"};

std::vector<MissionDayDefinition> ReadDays(DataReader& reader) {
    std::vector<MissionDayDefinition> days;
    // Shared by all days, so an ID must be unique in the whole list; saved progress finds its
    // mission by ID.
    std::set<int> ids;
    reader.List("days", [&](int) {
        MissionDayDefinition day;
        // Defaults to the entry's own index, as the day is pushed only after its missions are
        // read.
        day.daySinceInstall = reader.Int("daySinceInstall", static_cast<int>(days.size()));
        reader.List("missions", [&](int) {
            MissionDefinition m;
            m.ID = reader.Int("ID");
            if (!ids.insert(m.ID).second) reader.Fail("ID", "is used by another mission");
            const std::string type = reader.String("type");
            if (auto t = ParseMissionType(type))
                m.type = *t;
            else
                reader.Fail("type", "not a mission type (KillEnemy, CollectCoins, MergeCoins, Skill)");
            m.goal = reader.Int("goal");
            if (m.goal <= 0) reader.Fail("goal", "must be positive");
            const std::string reward = reader.String("rewardType");
            if (auto c = ParseCurrencyType(reward))
                m.rewardType = *c;
            else
                reader.Fail("rewardType", "not a coin colour (GOLD ... SILVER)");
            m.rewardAmount = reader.Int("rewardAmount");
            if (m.rewardAmount <= 0) reader.Fail("rewardAmount", "must be positive");
            m.currentValue = reader.Int("currentValue", 0);
            if (m.currentValue < 0 || m.currentValue > m.goal)
                reader.Fail("currentValue", "must be 0 .. goal");
            // A mission listed with currentValue equal to goal starts out finished.
            m.isFinished = m.currentValue >= m.goal;
            m.isCollected = reader.Bool("isCollected", false);
            m.description = reader.String("description");
            day.missions.push_back(std::move(m));
        });
        days.push_back(std::move(day));
    });
    return days;
}

} // namespace

std::string_view MissionTypeName(MissionType type) {
    const int i = static_cast<int>(type);
    // A number outside the enum gives an empty name instead of reading past the table.
    return i >= 0 && i < 4 ? kTypeNames[i] : std::string_view{};
}

std::optional<MissionType> ParseMissionType(std::string_view name) {
    for (int i = 0; i < 4; ++i)
        if (kTypeNames[i] == name) return static_cast<MissionType>(i);
    return std::nullopt;
}

std::vector<MissionDayDefinition> LoadDailyMissions(const std::string& path) {
    const std::string file = path.empty() ? Resources::FullPath("MAZ/Data/daily_missions", ".json") : path;
    return LoadDesignerData<std::vector<MissionDayDefinition>>(
        file, "daily_missions.json", ReadDays, [] { return std::vector<MissionDayDefinition>{}; });
}

std::optional<std::vector<MissionDayDefinition>> ParseDailyMissions(std::string_view text) {
    DataReader reader(DataReader::FromText{}, "daily missions", text);
    auto days = ReadDays(reader);
    if (!reader.Finish()) return std::nullopt;
    return days;
}

} // namespace maz
