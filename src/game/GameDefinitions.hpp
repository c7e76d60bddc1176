#pragma once
// The designer data the services read, loaded from assets/MAZ/Data/. Each file has its own
// validating loader; a bad file gives one log line and that kind's built-in defaults.
#include <string>

#include "framework/currency/CurrencyDefinition.hpp"
#include "framework/inventory/ItemDefinition.hpp"
#include "framework/rewardedvideo/RewardedVideoSettings.hpp"
#include "game/home/HomeFieldDefinition.hpp"
#include "game/home/TamagotchiDefinition.hpp"
#include "game/services/LoginBonusDefinition.hpp"
#include "game/services/WorldMapDefinition.hpp"

namespace maz {

struct GameDefinitions {
    CurrencyDefinitionCollection currencyDefinitionCollection;
    ItemDefinitionCollection itemDefinitionCollection;
    LoginBonusDefinitionCollection loginBonusDefinitionCollection;
    TamagotchiDefinitionCollection tamagotchiDefinitionCollection;
    HomeSceneDefinition homeSceneDefinition;
    RewardedVideoSettings rewardedVideoSettings;
    // The world map's levels come with the world map screen's data; empty until it is set.
    WorldMapDefinition worldMapDefinition;
};

// Loads every kind from DATA_FOLDER (the game passes MAZ_ASSET_DIR "/MAZ/Data"): currencies.json,
// items.json, loginbonus.json, companions.json, homefields.json, rewardedvideo.json.
GameDefinitions LoadGameDefinitions(const std::string& dataFolder);

} // namespace maz
