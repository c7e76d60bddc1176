#include "maze/MazeMatch.hpp"

#include "game/GameManager.hpp"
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
    void CancelMatch() override {
        if (MatchService* s = Service()) s->CancelMatch();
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
