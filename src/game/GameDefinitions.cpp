/*
 * Fills one GameDefinitions from seven JSON files in a folder, one loader per kind.
 */
#include "game/GameDefinitions.hpp"

namespace maz {

// Each loader gets only its own path, so a bad file costs its own kind and the other six still
// load.
GameDefinitions LoadGameDefinitions(const std::string& dataFolder) {
    GameDefinitions d;
    d.currencyDefinitionCollection = LoadCurrencyDefinitions(dataFolder + "/currencies.json");
    d.itemDefinitionCollection = LoadItemDefinitions(dataFolder + "/items.json");
    d.loginBonusDefinitionCollection = LoadLoginBonusDefinitions(dataFolder + "/loginbonus.json");
    d.tamagotchiDefinitionCollection = LoadTamagotchiDefinitions(dataFolder + "/companions.json");
    d.homeSceneDefinition = LoadHomeSceneDefinition(dataFolder + "/homefields.json");
    d.rewardedVideoSettings = LoadRewardedVideoSettings(dataFolder + "/rewardedvideo.json");
    d.worldMapDefinition = LoadWorldMapDefinition(dataFolder + "/worldmap.json");
    return d;
}

} // namespace maz
