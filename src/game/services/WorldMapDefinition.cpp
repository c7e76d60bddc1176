/*
 * Builds the world map definition, either from designer JSON or from built-in tables. The reader
 * walks sectors, then each sector's levels and props, and reports every broken rule through
 * reader.Fail. LoadWorldMapDefinition hands that reader and the built-in map to LoadDesignerData,
 * which picks between them. Both ways must yield sectors with a positive height, because the map
 * stacks them by height, and level numbers that are unique over the whole map.
 */
#include "game/services/WorldMapDefinition.hpp"

#include <array>
#include <set>

#include "engine/resources/Resources.hpp"
#include "framework/currency/CurrencyId.hpp"
#include "framework/utilities/DataReader.hpp"

namespace maz {

namespace {

// The shipped sectors: 1080 x 1920 pixels at 54 pixels per unit, centred on their origin.
constexpr float SectorPixelsPerUnit = 54.0f;
// 1080 / 54 makes a sector 20 units wide, so x runs from -10 to 10.
constexpr float SectorWidthPixels = 1080.0f;
// 1920 / 54 makes a sector about 35.56 units high, so y runs from about -17.78 to 17.78.
constexpr float SectorHeightPixels = 1920.0f;

// Marker spots on the path of each shipped sector, in pixels from the sector's top-left corner,
// from the bottom of the sector upwards.
constexpr std::array<std::array<std::array<float, 2>, 8>, 4> MarkerSpots{{
    {{{797, 1760}, {858, 1531}, {767, 1303}, {625, 1074}, {523, 846}, {447, 617}, {345, 389}, {250, 160}}},
    {{{320, 1760}, {525, 1531}, {716, 1303}, {787, 1074}, {761, 846}, {722, 617}, {679, 389}, {571, 160}}},
    {{{314, 1760}, {212, 1531}, {276, 1303}, {444, 1074}, {587, 846}, {663, 617}, {723, 389}, {793, 160}}},
    {{{769, 1760}, {592, 1531}, {376, 1303}, {263, 1074}, {289, 846}, {371, 617}, {438, 389}, {519, 160}}},
}};

// Moves the origin from the top-left corner to the centre and flips y, since pixels count
// downwards and units upwards. Spot (797, 1760) becomes x = (797 - 540) / 54 = 4.76 and y = (960 -
// 1760) / 54 = -14.81, near the bottom.
Float3 SectorPoint(float px, float py, float z) {
    return {(px - SectorWidthPixels * 0.5f) / SectorPixelsPerUnit,
            (SectorHeightPixels * 0.5f - py) / SectorPixelsPerUnit, z};
}

// The background's own bounds from its sprite: size in units around its pivot.
bool SpriteBounds(const std::string& path, Float3& min, Float3& max) {
    SpritePtr sprite = Resources::LoadSprite(path);
    // Leaves min and max untouched on failure.
    if (!sprite) return false;
    const Vec2 size = sprite->SizeUnits();
    // The pivot is a fraction of the size: 0.5 on a width of 20 gives -10 to 10, and 0 gives 0 to
    // 20.
    min = {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, 0.0f};
    max = {(1.0f - sprite->pivot.x) * size.x, (1.0f - sprite->pivot.y) * size.y, 0.0f};
    return true;
}

} // namespace

WorldMapDefinition WorldMapDefinition::Defaults() {
    WorldMapDefinition map;
    map.assetIdLevel = "level";
    const float halfWidth = SectorWidthPixels * 0.5f / SectorPixelsPerUnit;
    const float halfHeight = SectorHeightPixels * 0.5f / SectorPixelsPerUnit;
    // Runs on across the sectors, so the first holds levels 1 to 8 and the second starts at 9.
    int level = 1;
    for (size_t s = 0; s < MarkerSpots.size(); ++s) {
        WorldMapSectorDefinition sector;
        // Background names count from 1 while the index counts from 0.
        sector.background = "MAZ/Images/WorldMap/sector_" + std::to_string(s + 1);
        sector.min = {-halfWidth, -halfHeight, 0.0f};
        sector.max = {halfWidth, halfHeight, 0.0f};
        for (const auto& spot : MarkerSpots[s]) {
            WorldMapLevelDefinition d;
            d.level = level;
            d.position = SectorPoint(spot[0], spot[1], -1.0f);
            d.maxTurns = 4;
            d.maxVideos = 3;
            d.goals = {{1, 1}};
            // Coins grow by 5 per level: level 1 pays 20, level 9 pays 60 and level 32 pays 175.
            d.rewards = {{static_cast<int>(CurrencyId::Coins), 20 + 5 * (level - 1)},
                         {static_cast<int>(CurrencyId::Health), 1}};
            sector.levels.push_back(std::move(d));
            ++level;
        }
        map.sectors.push_back(std::move(sector));
    }
    return map;
}

namespace {
WorldMapDefinition ReadWorldMapDefinition(DataReader& reader) {
    WorldMapDefinition map;
    map.assetIdLevel = reader.String("assetIdLevel");
    if (!reader.Failed() && map.assetIdLevel.empty()) reader.Fail("assetIdLevel", "must not be empty");
    // Lives outside the sector callback, so a number repeated in a different sector is caught too.
    std::set<int> levelNumbers;
    reader.List("sectors", [&](int) {
        WorldMapSectorDefinition sector;
        sector.background = reader.String("background");
        const Float3 none{0.0f, 0.0f, 0.0f};
        sector.min = reader.Vector3("min", none);
        sector.max = reader.Vector3("max", none);
        // All-zero corners stand for "not given", and only then is the sprite loaded to measure
        // them. Giving just one nonzero corner counts as given, and the other stays at zero.
        if (!reader.Failed() && sector.min == none && sector.max == none &&
            !SpriteBounds(sector.background, sector.min, sector.max))
            reader.Fail("background", "no such sprite (and no min/max given)");
        // The next sector starts at the top of this one, so a height of zero or less would make
        // sectors overlap.
        if (!reader.Failed() && sector.Height() <= 0.0f) reader.Fail("max", "must lie above min");
        reader.List("levels", [&](int) {
            WorldMapLevelDefinition d;
            d.level = reader.Int("level");
            d.position = reader.Vector3("position", {0.0f, 0.0f, -1.0f});
            d.maxVideos = reader.Int("maxVideos", 3);
            d.maxTurns = reader.Int("maxTurns", 16);
            // insert reports false in second when the number is already there. FindLevelDefinition
            // returns the first match, so a duplicate could never be reached.
            if (!levelNumbers.insert(d.level).second) reader.Fail("level", "listed twice on the map");
            // The unlock chain starts at level 1; each later level looks for the record of the one
            // before it.
            if (d.level < 1) reader.Fail("level", "must be 1 or more");
            if (d.maxTurns < 1) reader.Fail("maxTurns", "must be positive");
            if (d.maxVideos < 0) reader.Fail("maxVideos", "must not be negative");
            reader.List("goals", [&](int) {
                WorldMapLevelGoal goal;
                goal.goalId = reader.Int("goalId");
                goal.amount = reader.Int("amount");
                // A goal requiring 0 would count as finished before the first move.
                if (goal.amount < 1) reader.Fail("amount", "must be positive");
                d.goals.push_back(goal);
            });
            reader.List("rewards", [&](int) {
                WorldMapLevelReward reward;
                reward.rewardId = reader.Int("rewardId");
                reward.amount = reader.Int("amount");
                // Level rewards are limited to these two currencies; any other id is reported as a
                // failure.
                if (reward.rewardId != static_cast<int>(CurrencyId::Coins) &&
                    reward.rewardId != static_cast<int>(CurrencyId::Health))
                    reader.Fail("rewardId", "not a currency id (1 coins, 2 health)");
                if (reward.amount < 1) reader.Fail("amount", "must be positive");
                d.rewards.push_back(reward);
            });
            sector.levels.push_back(std::move(d));
        });
        reader.List("props", [&](int) {
            WorldMapPropDefinition prop;
            prop.assetId = reader.String("assetId");
            prop.position = reader.Vector3("position", {});
            prop.scale = reader.Vector3("scale", {1.0f, 1.0f, 1.0f});
            sector.props.push_back(std::move(prop));
        });
        map.sectors.push_back(std::move(sector));
    });
    // Skipped if reading has already failed, so an empty list caused by an earlier error is not
    // reported as a second one.
    if (!reader.Failed() && map.sectors.empty()) reader.Fail("sectors", "must hold at least one sector");
    return map;
}
} // namespace

WorldMapDefinition LoadWorldMapDefinition(const std::string& path) {
    return LoadDesignerData<WorldMapDefinition>(path, "worldmap.json", ReadWorldMapDefinition,
                                                [] { return WorldMapDefinition::Defaults(); });
}

} // namespace maz
