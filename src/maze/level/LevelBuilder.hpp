#pragma once
// Builds a level's object tree from its map: the root (MAZLevelComponent) with the floor (one tile
// renderer), the hedges (one static body with a wall box per hedge cell, and a picture per hedge)
// and one object per piece, made by the piece's recipe. The hero is the root's child "Player".
#include "maze/level/LevelMap.hpp"

#include <string>

namespace maz {

class GameObject;
class Scene;

GameObject* BuildLevel(Scene& scene, const LevelMap& map, GameObject* parent);
// The world area the map covers.
Rect LevelBounds(const LevelMap& map);

} // namespace maz
