#pragma once
// Designer data of the world map: sectors bottom to top, each with its level markers and props.
// The world map service reads the levels' goals; the match is built from goals, rewards, turns
// and videos; the world map screen draws the rest.
//
// Sectors stack upwards: sector 0 sits at the origin, each next one directly above the previous
// one, by the height of its background (max.y - min.y).
#include <string>
#include <vector>

#include "framework/utilities/Float3.hpp"

namespace maz {

struct WorldMapLevelGoal {
    int goalId = 0;
    int amount = 0; // required count
};

struct WorldMapLevelReward {
    int rewardId = 0; // a currency id
    int amount = 0;
};

struct WorldMapLevelDefinition {
    int level = 0; // unique over the whole map
    Float3 position{0.0f, 0.0f, -1.0f};
    int maxVideos = 3;
    int maxTurns = 16;
    std::vector<WorldMapLevelGoal> goals; // a level without goals is never unlocked
    std::vector<WorldMapLevelReward> rewards;
};

struct WorldMapPropDefinition {
    std::string assetId;
    Float3 position;
    Float3 scale{1.0f, 1.0f, 1.0f};
};

struct WorldMapSectorDefinition {
    std::string background; // sprite resource path
    std::vector<WorldMapLevelDefinition> levels;
    std::vector<WorldMapPropDefinition> props;
    // The lower-left and upper-right corners of the background's own bounds, local to the sector
    // (z is 0). The loader takes them from the sprite unless the data gives them.
    Float3 min;
    Float3 max;

    float Height() const { return max.y - min.y; }
};

struct WorldMapDefinition {
    std::vector<WorldMapSectorDefinition> sectors;
    std::string assetIdLevel; // catalogue id of the level marker template

    // The first level definition with that number, walking sectors and their levels in order.
    const WorldMapLevelDefinition* FindLevelDefinition(int level) const {
        for (const auto& sector : sectors)
            for (const auto& definition : sector.levels)
                if (definition.level == level) return &definition;
        return nullptr;
    }

    // (0, y): y is the sum of the heights of the sectors below sector `sectorIndex`.
    Float3 GetSectorOrigin(int sectorIndex) const {
        float y = 0.0f;
        for (int i = 0; i < sectorIndex && i < static_cast<int>(sectors.size()); ++i)
            y += sectors[static_cast<size_t>(i)].Height();
        return {0.0f, y, 0.0f};
    }
    // The corners of the whole map; (0, 0) without sectors.
    Float3 GetMin() const { return Corner(false); }
    Float3 GetMax() const { return Corner(true); }

    // Four sectors of the shipped art with eight levels each, used when the data file is bad.
    static WorldMapDefinition Defaults();

private:
    Float3 Corner(bool upper) const {
        if (sectors.empty()) return {};
        Float3 corner = upper ? sectors[0].max : sectors[0].min;
        for (size_t i = 0; i < sectors.size(); ++i) {
            const Float3 origin = GetSectorOrigin(static_cast<int>(i));
            const Float3& local = upper ? sectors[i].max : sectors[i].min;
            const float x = origin.x + local.x;
            const float y = origin.y + local.y;
            if (upper) {
                corner.x = x > corner.x ? x : corner.x;
                corner.y = y > corner.y ? y : corner.y;
            } else {
                corner.x = x < corner.x ? x : corner.x;
                corner.y = y < corner.y ? y : corner.y;
            }
        }
        corner.z = 0.0f;
        return corner;
    }
};

// Reads e.g. MAZ_ASSET_DIR "/MAZ/Data/worldmap.json"; a bad file: one log line, the defaults.
WorldMapDefinition LoadWorldMapDefinition(const std::string& path);

} // namespace maz
