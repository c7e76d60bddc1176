#include "maze/level/LevelBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/platform/Log.hpp"
#include "maze/MAZLevelComponent.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/TileRenderer.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/HedgeComponent.hpp"
#include "maze/pieces/TileZPositionComponent.hpp"

#include <filesystem>

namespace maz {

Rect LevelBounds(const LevelMap& map) {
    return {0, 0, map.width * LevelMap::kTileUnits, map.height * LevelMap::kTileUnits};
}

GameObject* BuildLevel(Scene& scene, const LevelMap& map, GameObject* parent) {
    const float t = LevelMap::kTileUnits;
    std::string name = std::filesystem::path(map.path).stem().string();
    GameObject* root = scene.CreateObject(name.empty() ? "Level" : name, parent);
    root->AddComponent<MAZLevelComponent>();

    SpritePtr tileset = map.tilesetImage.empty() ? nullptr : Resources::LoadSprite(map.tilesetImage);

    // Floor: every non-hedge cell with a floor or water tile, in one renderer.
    GameObject* floor = scene.CreateObject("Floor", root);
    floor->AddComponent<TileZPositionComponent>();
    auto* floorTiles = floor->AddComponent<TileRenderer>();
    floorTiles->tileset = tileset;
    floorTiles->columns = map.tilesetColumns;
    floorTiles->tilePixels = map.tilePixels;
    floorTiles->sortingLayer = kFloorSortingLayer;

    GameObject* hedges = scene.CreateObject("Hedges", root);
    auto* walls = hedges->AddComponent<TilemapCollider2D>();
    std::vector<Rect> cells;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) {
            size_t i = static_cast<size_t>(y * map.width + x);
            Rect cell{x * t, y * t, t, t};
            if (map.floorTiles[i] >= 0) floorTiles->AddTile(cell, map.floorTiles[i]);
            if (map.cells[i] != CellKind::Hedge) continue;
            cells.push_back(cell);
            // A floor tile under the hedge too, so its rounded edges sit on sand.
            if (map.floorTiles[i] < 0) floorTiles->AddTile(cell, 0);
            Vec2 c = map.CellCenter(x, y);
            GameObject* h = scene.CreateObject("Hedge", {c.x, c.y, 0}, hedges);
            auto* tr = h->AddComponent<TileRenderer>();
            tr->tileset = tileset;
            tr->columns = map.tilesetColumns;
            tr->tilePixels = map.tilePixels;
            tr->AddTile({-t / 2, -t / 2, t, t}, map.hedgeTiles[i] >= 0 ? map.hedgeTiles[i] : 24);
            h->AddComponent<HedgeComponent>();
        }
    walls->SetCells(std::move(cells));

    GameObject* pieces = scene.CreateObject("Pieces", root);
    for (const LevelPiece& p : map.pieces) {
        const PieceRecipe* recipe = FindPieceRecipe(p.className);
        if (!recipe || !Scene::HasTemplate(recipe->templateName)) {
            Log::Warning("MAZ: " + name + ": no builder for piece class \"" + p.className + "\"");
            continue;
        }
        // The hero is the level's direct child "Player"; every other piece goes under "Pieces".
        GameObject* under = p.className == "Player" ? root : pieces;
        scene.BeginBuild();
        GameObject* g = scene.Instantiate(recipe->templateName, under);
        if (g) {
            g->transform().SetPosition({p.center.x, p.center.y, SceneryZ(p.center.y)});
            if (recipe->configure) recipe->configure(*g, p);
        }
        scene.EndBuild();
    }
    return root;
}

} // namespace maz
