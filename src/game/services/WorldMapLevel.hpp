#pragma once
// The completed world-map levels with their best stars, saved as GameStateData.worldMapLevels:
// {"levels":[{"level":1,"stars":3,"unlocked":true},...]}. A record for level N means level N has
// been completed, which opens level N+1. Records are never removed.
#include <vector>

namespace maz {

struct WorldMapLevel {
    WorldMapLevel() = default;
    WorldMapLevel(int levelNumber, int starCount, bool isUnlocked = true)
        : level(levelNumber), stars(starCount), unlocked(isUnlocked) {}
    int level = 0;
    int stars = 0;
    bool unlocked = true;
};

class WorldMapLevelCollection {
public:
    WorldMapLevel* FindByLevel(int level) {
        for (auto& l : _levels)
            if (l.level == level) return &l;
        return nullptr;
    }
    const WorldMapLevel* FindByLevel(int level) const {
        return const_cast<WorldMapLevelCollection*>(this)->FindByLevel(level);
    }
    // Appends unless a record for that level exists.
    void Add(WorldMapLevel worldMapLevel) {
        if (!FindByLevel(worldMapLevel.level)) _levels.push_back(worldMapLevel);
    }

    const std::vector<WorldMapLevel>& Entries() const { return _levels; }
    std::size_t Size() const { return _levels.size(); }
    auto begin() const { return _levels.begin(); }
    auto end() const { return _levels.end(); }

private:
    std::vector<WorldMapLevel> _levels;
};

} // namespace maz
