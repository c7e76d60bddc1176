#pragma once
// The world map: a tall picture of stacked sectors with the level markers, dragged up and down.
// Show builds the map, its camera, the panels and the way home; Update opens the play-level popup
// for a tap on an open level (pressed and let go there without dragging); Hide destroys it all and
// makes "Main Camera" current again.
#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "framework/screens/AbstractScreen.hpp"
#include "framework/utilities/AssetCatalogue.hpp"
#include "game/IUIManager.hpp"

namespace maz {

class Camera;
class CommandBus;
class GameObject;
class WorldMapLevelCollection;
class WorldMapLevelComponent;
class WorldMapService;
struct WorldMapDefinition;

class WorldMapScreen : public AbstractScreen {
public:
    // The template of the control that leads to the home screen (empty: none).
    static constexpr const char* HomeControlsTemplate = "WorldMapHomeControls";

    // Everything given by reference must outlive the screen; the catalogue is copied.
    WorldMapScreen(CommandBus& commandBus, AssetCatalogue assetCatalogue,
                   const WorldMapDefinition& worldMapDefinition,
                   const WorldMapLevelCollection& worldMapLevelCollection,
                   const WorldMapService& worldMapService, IUIManager* uiManager);

    void Show(const AbstractScreenParameters* parameters) override;
    void Update() override;
    void Hide() override;

    // The marker under a screen point (pixels, origin bottom-left), or nullptr.
    WorldMapLevelComponent* PickWorldMapLevelComponent(Vec2 screenPosition) const;

    Ref<GameObject> worldMap;
    Ref<GameObject> worldMapCamera;
    Ref<Camera> camera;
    Ref<GameObject> homeControls;

private:
    void SetupWorldMap();
    void SetupWorldMapCamera();
    void ShowPanels();
    void SetupHomeControls();
    bool IsPopupOpen() const;
    // How far a press may wander and still be a tap on a level (screen pixels).
    static float TapSlopPixels();

    CommandBus& _commandBus;
    AssetCatalogue _worldMapAssetCatalogue;
    const WorldMapDefinition& _worldMapDefinition;
    const WorldMapLevelCollection& _worldMapLevelCollection;
    const WorldMapService& _worldMapService;
    InterfaceRef<IUIManager> _uiManager;
    int _pressedLevel = 0; // the open level a press started on, until it is let go or dragged
    Vec2 _pressedAt;
};

} // namespace maz
