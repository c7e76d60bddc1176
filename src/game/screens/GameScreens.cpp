/*
 * Builds the screens and hands them over as a map keyed by ScreenId. Each screen is wired to the
 * GameManager's services by reference or pointer, so the services must exist before the call and
 * outlive the map.
 */
#include "game/screens/GameScreens.hpp"

#include <memory>

#include "game/GameManager.hpp"
#include "game/home/HomeScreen.hpp"
#include "game/screens/AssetCatalogueLoader.hpp"
#include "game/screens/LegalScreen.hpp"
#include "game/screens/MatchScreen.hpp"
#include "game/screens/WorldMapScreen.hpp"

namespace maz {

GameScreenManager::ScreenMap CreateGameScreens(GameManager& gm) {
    const GameDefinitions& definitions = gm.definitions();
    GameScreenManager::ScreenMap screens;
    screens[ScreenId::Legal] =
        std::make_unique<LegalScreen>(gm.commandBus(), gm.uiManager(), &gm.legalService(), "LegalScene");
    // Home starts with an empty asset catalogue, unlike the world map, whose catalogue is read
    // from disk during this call.
    auto home =
        std::make_unique<HomeScreen>(gm.commandBus(), AssetCatalogue(), definitions.homeSceneDefinition,
                                     gm.homeFieldService(), gm.loginBonusService(), gm.uiManager());
    // Set before the move below, which leaves the local pointer empty.
    home->SetEventDispatcher(&gm.eventDispatcher());
    screens[ScreenId::Home] = std::move(home);
    screens[ScreenId::WorldMap] = std::make_unique<WorldMapScreen>(
        gm.commandBus(), LoadAssetCatalogue(gm.dataFolder + "/worldmap_catalogue.json"),
        definitions.worldMapDefinition, gm.gameStateData().worldMapLevels, gm.worldMapService(),
        gm.uiManager());
    // The default definition names the templates "MatchScene" and "MatchCamera".
    screens[ScreenId::Match] =
        std::make_unique<MatchScreen>(gm.commandBus(), gm.eventDispatcher(), gm.uiManager(),
                                      gm.matchService(), gm.worldMapService(), MatchSceneDefinition{});
    return screens;
}

} // namespace maz
