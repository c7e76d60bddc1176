/*
 * Turns show-screen commands into ShowScreen calls, so senders need not know the manager.
 * SubscribeScreenCommands has to run before the first command is sent. The subscriptions belong to
 * this derived class and so end before the base class destroys the screens.
 */
#include "framework/screens/GameScreenManager.hpp"

#include "framework/screens/MatchScreenParameters.hpp"
#include "framework/screens/ScreenCommands.hpp"

namespace maz {

void GameScreenManager::SubscribeScreenCommands(CommandDispatcher& commandDispatcher) {
    _subscriptions +=
        commandDispatcher.Subscribe<ShowLegalScreenCommand>(this, &GameScreenManager::ShowLegalScreenHandler);
    _subscriptions +=
        commandDispatcher.Subscribe<ShowHomeScreenCommand>(this, &GameScreenManager::ShowHomeScreenHandler);
    _subscriptions += commandDispatcher.Subscribe<ShowWorldMapScreenCommand>(
        this, &GameScreenManager::ShowWorldMapScreenHandler);
    _subscriptions +=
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

// The cast relies on this handler being subscribed for ShowMatchScreenCommand alone; a direct
// caller must pass that type too. The parameters live on the stack, so the screen must copy the
// level during Show.
void GameScreenManager::ShowMatchScreenHandler(const AbstractCommand& cmd) {
    const MatchScreenParameters parameters(static_cast<const ShowMatchScreenCommand&>(cmd).level);
    ShowScreen(ScreenId::Match, &parameters);
}

} // namespace maz
