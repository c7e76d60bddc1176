#pragma once
// The root of the home scene ("HomeScene"). On its first frame it shows the background and places
// one field from the field template per field definition, then the companions.
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace maz {

class AssetCatalogue;
class EventDispatcher;
class HomeFieldService;
struct HomeSceneDefinition;

class HomeSceneComponent : public Component {
    MAZ_COMPONENT(HomeSceneComponent, Component)
public:
    // Set by the screen right after creation; they outlive the scene.
    const AssetCatalogue* homeSceneAssets = nullptr; // carried, not read
    const HomeSceneDefinition* homeSceneDefinition = nullptr;
    // Handed to the fields (they use the GameManager's when these are not set).
    HomeFieldService* homeFieldService = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
    // The companions placed after the fields (nothing when the template is missing).
    std::string templateCompanions = "HomeCompanions";

    // The corners of the background's own bounds (z = 0).
    Vec3 GetMin() const;
    Vec3 GetMax() const;

    void Start() override;
};

} // namespace maz
