#include "framework/screens/GameScreenManager.hpp"

#include "framework/screens/MatchScreenParameters.hpp"
#include "framework/screens/ScreenCommands.hpp"

namespace maz {

void GameScreenManager::SubscribeScreenCommands(CommandDispatcher& commandDispatcher) {
    commandDispatcher.Subscribe<ShowLegalScreenCommand>(this, &GameScreenManager::ShowLegalScreenHandler);
    commandDispatcher.Subscribe<ShowHomeScreenCommand>(this, &GameScreenManager::ShowHomeScreenHandler);
    commandDispatcher.Subscribe<ShowWorldMapScreenCommand>(this,
                                                           &GameScreenManager::ShowWorldMapScreenHandler);
    commandDispatcher.Subscribe<ShowMatchScreenCommand>(this, &GameScreenManager::ShowMatchScreenHandler);
}

void GameScreenManager::ShowLegalScreenHandler(const AbstractCommand&) {
    ShowScreen(ScreenId::Legal);
}
void GameScreenManager::ShowHomeScreenHandler(const AbstractCommand&) {
    ShowScreen(ScreenId::Home);
}
void GameScreenManager::ShowWorldMapScreenHandler(const AbstractCommand&) {
    ShowScreen(ScreenId::WorldMap);
}

void GameScreenManager::ShowMatchScreenHandler(const AbstractCommand& cmd) {
    const MatchScreenParameters parameters(static_cast<const ShowMatchScreenCommand&>(cmd).level);
    ShowScreen(ScreenId::Match, &parameters);
}

} // namespace maz
