/*
 * Carries the maze's results to whoever keeps score. CurrentMazeMatch picks the receiver anew at
 * each call: a set override, or a stateless adapter that turns the calls into match service calls
 * and screen commands. Callers should ask again rather than keep the pointer, because replacing
 * the override can free the old object.
 */
#include "maze/MazeMatch.hpp"

#include "framework/messaging/CommandBus.hpp"
#include "framework/screens/ScreenCommands.hpp"
#include "game/GameManager.hpp"
#include "game/PopupMessages.hpp"
#include "game/services/MatchService.hpp"

namespace maz {

namespace {
std::shared_ptr<MazeMatch>& Override() {
    static std::shared_ptr<MazeMatch> m;
    return m;
}

class ServiceMatch : public MazeMatch {
public:
    void IncrementGoal(int goalId, int amount) override {
        if (MatchService* s = Service()) s->IncrementGoal(goalId, amount);
    }
    void UseTurns(int turns) override {
        if (MatchService* s = Service()) s->UseTurns(turns);
    }
    // A level that cannot be played: the match ends and the player is back on the world map.
    void CancelMatch() override {
        MatchService* s = Service();
        if (!s) return;
        s->CancelMatch();
        GameManager::Find()->commandBus().Dispatch(ShowWorldMapScreenCommand());
    }
    void LevelRefused(const std::string& why) override {
        // A service was found, so GameManager::Find() has a manager to return and its result is
        // used unchecked below. CancelMatch and PlayerDied rely on the same test.
        if (!Service()) return;
        GameManager::Find()->commandBus().Dispatch(ShowMessagePopupCommand("Level refused", why));
    }
    void PlayerDied() override {
        if (!Service()) return;
        GameManager::Find()->commandBus().Dispatch(ShowMatchDeathPopupCommand());
    }
    static MatchService* Service() {
        GameManager* gm = GameManager::Find();
        return gm && gm->HasServices() ? &gm->matchService() : nullptr;
    }
};
} // namespace

MazeMatch* CurrentMazeMatch() {
    if (Override()) return Override().get();
    static ServiceMatch service;
    return ServiceMatch::Service() ? &service : nullptr;
}

void SetMazeMatchOverride(std::shared_ptr<MazeMatch> match) {
    Override() = std::move(match);
}

} // namespace maz
