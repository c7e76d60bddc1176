/*
 * Keys of the screen map; the missing-screen error prints their number.
 */
#pragma once

namespace maz {

enum class ScreenId : int { Legal = 0, Home = 1, WorldMap = 2, Match = 3 };

} // namespace maz
