#pragma once
// The four screens of the game, built over the GameManager's services once they exist:
//   gameManager->screenFactory = CreateGameScreens;
// The world map's asset catalogue is read from <dataFolder>/worldmap_catalogue.json.
#include "framework/screens/GameScreenManager.hpp"

namespace maz {

class GameManager;

GameScreenManager::ScreenMap CreateGameScreens(GameManager& gameManager);

} // namespace maz
