/*
 * Checks how a screen manager hands over from one screen to the next, by comparing a journal of
 * show, update and hide lines with the expected sequence. The fixture builds a manager over four
 * recording screens and subscribes it to the command dispatcher, so a test can drive it by
 * commands on the bus or by calling ShowScreen directly. Because the screens write into the same
 * journal, the order of calls across different screens is checked too. The last test does without
 * bus and fixture and uses the manager template keyed by ScreenId.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/messaging/MessageBuses.hpp"
#include "framework/screens/GameScreenManager.hpp"
#include "framework/screens/MatchScreenParameters.hpp"
#include "framework/screens/ScreenCommands.hpp"

namespace maz {
namespace {

// Writes its calls into a shared journal; may send a command from inside Show.
class JournalScreen : public AbstractScreen {
public:
    JournalScreen(std::string n, std::vector<std::string>& j) : name(std::move(n)), journal(j) {}
    void Show(const AbstractScreenParameters* parameters) override {
        std::string line = "show " + name;
        // The cast yields null both for a null pointer and for parameters of another type, and the
        // line then holds just the name.
        if (auto* match = dynamic_cast<const MatchScreenParameters*>(parameters))
            line += " level " + std::to_string(match->level);
        journal.push_back(line);
        // Runs after the line is in the journal, so a switch made from inside the callback is
        // logged after the show that caused it.
        if (onShow) onShow();
    }
    void Update() override { journal.push_back("update " + name); }
    void Hide() override { journal.push_back("hide " + name); }

    std::string name;
    std::vector<std::string>& journal;
    std::function<void()> onShow;
};

class GameScreenManagerTest : public ::testing::Test {
protected:
    GameScreenManagerTest() {
        GameScreenManager::ScreenMap screens;
        for (auto [id, name] : {std::pair{ScreenId::Legal, "legal"}, std::pair{ScreenId::Home, "home"},
                                std::pair{ScreenId::WorldMap, "map"}, std::pair{ScreenId::Match, "match"}}) {
            auto screen = std::make_unique<JournalScreen>(name, journal);
            // The plain pointer must be taken before the move, which leaves `screen` null. The map
            // handed to the manager owns the screen.
            byId[id] = screen.get();
            screens[id] = std::move(screen);
        }
        manager = std::make_unique<GameScreenManager>(std::move(screens));
        manager->SubscribeScreenCommands(buses.commandDispatcher);
    }

    // Members are destroyed in reverse order: the manager and its screens go first, while the
    // journal they refer to and the buses still exist.
    MessageBuses buses;
    std::vector<std::string> journal;
    std::map<ScreenId, JournalScreen*> byId;
    std::unique_ptr<GameScreenManager> manager;
};

TEST_F(GameScreenManagerTest, CommandsSwitchScreensHidingTheCurrentFirst) {
    manager->Update();                                   // nothing shown yet: nothing to update
    buses.commandBus.Dispatch(ShowLegalScreenCommand()); // the first show hides nothing
    buses.commandBus.Dispatch(ShowWorldMapScreenCommand());
    manager->Update();
    buses.commandBus.Dispatch(ShowWorldMapScreenCommand()); // the current screen is rebuilt
    buses.commandBus.Dispatch(ShowMatchScreenCommand(7));
    buses.commandBus.Dispatch(ShowHomeScreenCommand());
    EXPECT_EQ(journal, (std::vector<std::string>{"show legal", "hide legal", "show map", "update map",
                                                 "hide map", "show map", "hide map", "show match level 7",
                                                 "hide match", "show home"}));
    EXPECT_EQ(manager->CurrentScreen(), byId[ScreenId::Home]);
}

TEST_F(GameScreenManagerTest, AScreenCommandSentFromAShowIsCarriedOutAtOnce) {
    // The command arrives while ShowScreen(Legal) is still running. The expected "hide legal"
    // shows that Legal already counts as current during its own Show.
    byId[ScreenId::Legal]->onShow = [this] { buses.commandBus.Dispatch(ShowMatchScreenCommand(1)); };
    manager->ShowScreen(ScreenId::Legal);
    EXPECT_EQ(journal, (std::vector<std::string>{"show legal", "hide legal", "show match level 1"}));
    EXPECT_EQ(manager->CurrentScreen(), byId[ScreenId::Match]);
}

TEST(AbstractScreenManagerTest, AnIdWithoutAScreenLeavesTheCurrentOneShown) {
    std::vector<std::string> journal;
    AbstractScreenManager<ScreenId>::ScreenMap screens;
    screens[ScreenId::Legal] = std::make_unique<JournalScreen>("legal", journal);
    AbstractScreenManager<ScreenId> manager(std::move(screens));
    manager.ShowScreen(ScreenId::Legal);
    // Home has no entry in the map. The journal must not gain "hide legal", so the lookup has to
    // fail before the current screen is hidden.
    manager.ShowScreen(ScreenId::Home);
    EXPECT_EQ(journal, std::vector<std::string>{"show legal"});
}

} // namespace
} // namespace maz
