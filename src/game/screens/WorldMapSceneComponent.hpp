#pragma once
// The root of the world map ("WorldMap"). On its first frame it builds every sector bottom to top:
// "WorldMapSector {n}" with its background, then its props and its level markers
// ("WorldMapLevel {level}") from the world-map asset catalogue; then it registers itself with the
// GameManager as the world map.
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class AssetCatalogue;
class GameObject;
class WorldMapLevelCollection;
class WorldMapService;
struct WorldMapDefinition;

class WorldMapSceneComponent : public Component {
    MAZ_COMPONENT(WorldMapSceneComponent, Component)
public:
    // Set by the screen right after creation; they outlive the map.
    const WorldMapDefinition* worldMapDefinition = nullptr;
    const WorldMapLevelCollection* worldMapLevelCollection = nullptr;
    const AssetCatalogue* worldMapAssetCatalogue = nullptr;
    // Handed to the markers (they ask the GameManager's when it is not set).
    const WorldMapService* worldMapService = nullptr;

    std::vector<Ref<GameObject>> sectorObjects;

    // The corners of the whole map (z = 0).
    Vec3 GetMin() const;
    Vec3 GetMax() const;

    void Start() override;

private:
    void BuildSector(int sectorIndex);
};

} // namespace maz
