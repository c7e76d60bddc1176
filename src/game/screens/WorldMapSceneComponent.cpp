/*
 * Turns the map definition into scene objects: a parent per sector, with props and level markers
 * instantiated under it. The screen must set the definition, level records, catalogue and service
 * before Start runs, because Start passes them down while building. The corner getters read the
 * definition alone, so the camera can be fitted before any sector exists. Markers receive their
 * level data right after creation and choose their own pictures later, in their Start.
 */
#include "game/screens/WorldMapSceneComponent.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "framework/utilities/AssetCatalogue.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/GameManager.hpp"
#include "game/screens/WorldMapLevelComponent.hpp"
#include "game/services/WorldMapDefinition.hpp"
#include "game/services/WorldMapLevel.hpp"

namespace maz {

namespace {

Vec3 ToVec3(const Float3& f) {
    return {f.x, f.y, f.z};
}

// The catalogue item's template under parent; nullptr (one log line) when the designer data is
// incomplete.
GameObject* InstantiateAsset(Scene& scene, const AssetCatalogue* catalogue, const std::string& assetId,
                             GameObject* parent) {
    // A missing catalogue, an unknown id and an item whose template is not registered all end in
    // the same log line, so callers only need to test for nullptr.
    const AssetCatalogueItem* item = catalogue ? catalogue->FindByAssetId(assetId) : nullptr;
    if (!item || !Scene::HasTemplate(item->templateName)) {
        Log::Error("world map: no template for asset id \"" + assetId + "\"");
        return nullptr;
    }
    return scene.Instantiate(item->templateName, parent);
}

} // namespace

// Works before Start, which the screen relies on when it fits the camera right after creating the
// map. Without a definition both corners are zero, giving a map of no size.
Vec3 WorldMapSceneComponent::GetMin() const {
    return worldMapDefinition ? Vec3(worldMapDefinition->GetMin().x, worldMapDefinition->GetMin().y, 0)
                              : Vec3{};
}

Vec3 WorldMapSceneComponent::GetMax() const {
    return worldMapDefinition ? Vec3(worldMapDefinition->GetMax().x, worldMapDefinition->GetMax().y, 0)
                              : Vec3{};
}

void WorldMapSceneComponent::Start() {
    // Drops references from an earlier build, so that the list's index matches the sector index.
    sectorObjects.clear();
    if (worldMapDefinition)
        for (size_t i = 0; i < worldMapDefinition->sectors.size(); ++i)
            BuildSector(static_cast<int>(i));
    // Comes after the sectors are built, so the GameManager is handed a filled map. It also
    // happens when there is no definition, and is skipped when no tagged GameManager is found.
    if (GameObject* root = scene().FindWithTag(Tags::GameManager))
        if (auto* gameManager = root->GetComponent<GameManager>())
            gameManager->RegisterWorldMap(&gameObject());
}

void WorldMapSceneComponent::BuildSector(int sectorIndex) {
    // The index must be valid and the definition set; Start's loop guarantees both.
    const WorldMapSectorDefinition& sector = worldMapDefinition->sectors[static_cast<size_t>(sectorIndex)];
    const Float3 origin = worldMapDefinition->GetSectorOrigin(sectorIndex);
    GameObject* sectorObject =
        scene().CreateObject("WorldMapSector " + std::to_string(sectorIndex + 1), &gameObject());
    // The sector is placed at its origin first; props and markers then use local positions. With
    // an origin at y = 20, a level at local y = 5 stands at y = 25 if the map root is unmoved and
    // unscaled.
    sectorObject->transform().SetPosition({origin.x, origin.y, 0});
    sectorObject->AddComponent<SpriteRenderer>()->sprite = Resources::LoadSprite(sector.background);
    sectorObjects.emplace_back(sectorObject);

    for (const WorldMapPropDefinition& prop : sector.props) {
        GameObject* propObject =
            InstantiateAsset(scene(), worldMapAssetCatalogue, prop.assetId, sectorObject);
        // A prop that cannot be made is left out and the rest of the sector is still built.
        if (!propObject) continue;
        propObject->transform().SetLocalPosition(ToVec3(prop.position));
        propObject->transform().SetLocalScale(ToVec3(prop.scale));
    }

    for (const WorldMapLevelDefinition& level : sector.levels) {
        GameObject* marker =
            InstantiateAsset(scene(), worldMapAssetCatalogue, worldMapDefinition->assetIdLevel, sectorObject);
        if (!marker) continue;
        marker->SetName("WorldMapLevel " + std::to_string(level.level));
        marker->transform().SetLocalPosition(ToVec3(level.position));
        if (auto* component = marker->GetComponent<WorldMapLevelComponent>()) {
            component->level = level.level;
            component->worldMapService = worldMapService;
            // The record may be absent: no collection was given, or the level is not in it. Either
            // way the marker is treated as not completed.
            const WorldMapLevel* record =
                worldMapLevelCollection ? worldMapLevelCollection->FindByLevel(level.level) : nullptr;
            // The record is copied into the marker, so later changes to the collection do not
            // reach it until the map is rebuilt.
            if (record)
                component->worldMapLevel = *record;
            else
                component->worldMapLevel.reset();
        }
    }
}

} // namespace maz
