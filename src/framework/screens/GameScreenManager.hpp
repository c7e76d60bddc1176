#pragma once
// The game's screen manager, and the handlers of the four show-screen commands.
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/Subscription.hpp"
#include "framework/screens/AbstractScreenManager.hpp"
#include "framework/screens/ScreenId.hpp"

namespace maz {

class GameScreenManager : public AbstractScreenManager<ScreenId> {
public:
    using AbstractScreenManager::AbstractScreenManager;

    // Subscribes the four show-screen commands; each just calls ShowScreen.
    void SubscribeScreenCommands(CommandDispatcher& commandDispatcher);

    void ShowLegalScreenHandler(const AbstractCommand& cmd);
    void ShowHomeScreenHandler(const AbstractCommand& cmd);
    void ShowWorldMapScreenHandler(const AbstractCommand& cmd);
    void ShowMatchScreenHandler(const AbstractCommand& cmd);

private:
    Subscriptions _subscriptions;
};

} // namespace maz
