#pragma once
// Designer data of the world map: sectors bottom to top, each with its level markers and props.
// The world map service reads the levels' goals; the match is built from goals, rewards, turns
// and videos; the world map screen draws the rest.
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
};

} // namespace maz
