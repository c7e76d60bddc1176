#pragma once
// The maze host's current view.
namespace maz {

enum class MenuStatus : int { WORLDMAP = 0, MERGE = 1, SKILL = 2, MATCH = 3, DUNGEON = 4 };

} // namespace maz
