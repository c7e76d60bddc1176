#include "maze/level/LevelBuilder.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/TilemapCollider2D.hpp"
#include "engine/platform/Log.hpp"
#include "maze/MAZLevelComponent.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/MazeLayers.hpp"
#include "maze/TileRenderer.hpp"
#include "maze/level/PieceRecipes.hpp"
#include "maze/pieces/HedgeComponent.hpp"
#include "maze/pieces/TileZPositionComponent.hpp"

#include <filesystem>
#include <map>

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
    // The floor is kept as a few pictures at the screen's scale (it does not change during a
    // match), so a frame copies them.
    floorTiles->bake = true;

    GameObject* hedges = scene.CreateObject("Hedges", root);
    hedges->SetLayer(kWallLayer);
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
    // A piece whose map name holds a slash ("Doors/TriggerDoor_1") is put in that group under the
    // root and takes the last part as its name: tutorials find their markers so.
    auto groupOf = [&](const std::string& path) {
        GameObject* at = root;
        size_t from = 0;
        for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', from)) {
            std::string part = path.substr(from, slash - from);
            from = slash + 1;
            if (part.empty()) continue;
            GameObject* next = at->FindChild(part);
            at = next ? next : scene.CreateObject(part, at);
        }
        return at;
    };
    std::map<std::string, GameObject*> firstOfClass;
    auto build = [&](const LevelPiece& p, const PieceRecipe& recipe) {
        // The hero is the level's direct child "Player"; every other piece goes under "Pieces".
        GameObject* under = p.className == "Player" ? root : pieces;
        const bool named = p.className != "Player" && p.name.find('/') != std::string::npos;
        if (named) under = groupOf(p.name);
        if (!recipe.parentClass.empty())
            if (auto it = firstOfClass.find(recipe.parentClass); it != firstOfClass.end()) under = it->second;
        scene.BeginBuild();
        GameObject* g = scene.Instantiate(recipe.templateName, under);
        if (g) {
            // Map positions are in the level's own space: a level built under a moved parent
            // takes its pieces along, as it does its floor and hedges.
            g->transform().SetPosition(
                root->transform().TransformPoint({p.center.x, p.center.y, SceneryZ(p.center.y)}));
            if (recipe.configure) recipe.configure(*g, p);
            if (named) g->SetName(p.name.substr(p.name.rfind('/') + 1));
            firstOfClass.emplace(p.className, g);
        }
        scene.EndBuild();
    };
    // Pieces that belong to another piece come after all the others.
    for (int pass = 0; pass < 2; ++pass)
        for (const LevelPiece& p : map.pieces) {
            const PieceRecipe* recipe = FindPieceRecipe(p.className);
            if (!recipe || !Scene::HasTemplate(recipe->templateName)) {
                if (pass == 0)
                    Log::Warning("MAZ: " + name + ": no builder for piece class \"" + p.className + "\"");
                continue;
            }
            if ((pass == 1) == recipe->parentClass.empty()) continue;
            build(p, *recipe);
        }
    return root;
}

} // namespace maz
