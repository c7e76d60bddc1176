/*
 * Holds one optional match and turns changes to its counters into events on the event bus.
 * Counters are changed before the dispatch, so listeners see the new values. A listener may end or
 * replace the match, which is why the methods copy what they still need first or check again
 * afterwards. Collecting credits the currencies, books the level with the world map and then
 * clears the match through CancelMatch, which also runs the teardown callback.
 */
#include "game/services/MatchService.hpp"

#include "framework/utilities/NumberHelper.hpp"
#include <algorithm>
#include <string>

#include "engine/platform/Log.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {

MatchService::MatchService(CommandBus& commandBus, EventBus& eventBus, WorldMapService& worldMapService,
                           CurrencyService& currencyService)
    : _commandBus(commandBus), _eventBus(eventBus), _worldMapService(worldMapService),
      _currencyService(currencyService) {}

int MatchService::NumAvailableVideos() const {
    return _matchData ? std::max(0, _matchData->maxVideos - _matchData->numVideosViewed) : 0;
}

float MatchService::Progress() const {
    if (!_matchData) return 0.0f;
    // Sums over all goals, so bigger goals weigh more: 1 of 1 and 0 of 3 give 1/4 = 0.25, not the
    // average of the two.
    float collected = 0.0f, required = 0.0f;
    for (const auto& goal : _matchData->goals) {
        collected += static_cast<float>(goal.numCollected);
        required += static_cast<float>(goal.numRequired);
    }
    // Avoids a division by zero when the goals require nothing in total.
    if (required <= 0.0f) return collected > 0.0f ? 1.0f : 0.0f;
    return std::clamp(collected / required, 0.0f, 1.0f);
}

bool MatchService::AreAllGoalsFinished() const {
    if (!_matchData) return false;
    // An empty goal list counts as finished, because all_of is true for an empty range.
    return std::all_of(_matchData->goals.begin(), _matchData->goals.end(),
                       [](const MatchGoal& goal) { return goal.IsFinished(); });
}

void MatchService::StartMatch(MatchData matchData) {
    const int level = matchData.levelId;
    _matchData = std::move(matchData);
    _eventBus.Dispatch(MatchStartedEvent(level));
}

const std::vector<MatchGoal>* MatchService::GetGoals() const {
    // Points into the held match, so the pointer is good only until the match is replaced or
    // cleared.
    return _matchData ? &_matchData->goals : nullptr;
}

MatchGoal* MatchService::FindGoalMutable(int goalId) {
    if (!_matchData) return nullptr;
    for (auto& goal : _matchData->goals)
        if (goal.goalId == goalId) return &goal;
    return nullptr;
}

const MatchGoal* MatchService::FindGoal(int goalId) const {
    return const_cast<MatchService*>(this)->FindGoalMutable(goalId);
}

void MatchService::IncrementGoal(int goalId, int amount) {
    MatchGoal* goal = FindGoalMutable(goalId);
    if (!goal || goal->IsFinished()) return;
    // Capped at the requirement: 2 of 3 plus 5 gives 3.
    goal->numCollected = std::min(goal->numCollected + amount, goal->numRequired);
    // Read before the dispatch, since a listener may end the match and leave goal dangling.
    // Finished goals return early above, so a goal announces its finish at most once.
    const bool finished = goal->IsFinished();
    _eventBus.Dispatch(MatchGoalUpdatedEvent(goalId));
    if (finished) _eventBus.Dispatch(MatchGoalFinishedEvent(goalId));
}

void MatchService::UseTurns(int numTurns) {
    if (!_matchData) return;
    // With no turns left there is nothing to deduct and no turns event, but the outcome below is
    // still announced again.
    if (_matchData->numTurmsAvailable > 0) {
        _matchData->numTurmsAvailable = std::max(_matchData->numTurmsAvailable - numTurns, 0);
        _eventBus.Dispatch(MatchTurnsChangedEvent());
        if (!_matchData) return; // a listener ended the match
    }
    // Finishing comes first: the last turn spent on the move that completes the last goal wins.
    const int level = _matchData->levelId;
    if (AreAllGoalsFinished())
        _eventBus.Dispatch(MatchFinishedEvent(level));
    else if (_matchData->numTurmsAvailable <= 0)
        _eventBus.Dispatch(MatchOverEvent(level));
}

void MatchService::CollectVideoTurns() {
    if (NumAvailableVideos() == 0) return;
    // Both counters change before either event goes out, and the match is not touched afterwards,
    // so a listener may end it. The turns may pass maxTurns: 0 left of 4 becomes 5 with the
    // default 5 per video.
    _matchData->numVideosViewed = SaturatingAdd(_matchData->numVideosViewed, 1);
    _matchData->numTurmsAvailable =
        SaturatingAdd(_matchData->numTurmsAvailable, _matchData->numTurnsPerVideo);
    _eventBus.Dispatch(MatchVideosChangedEvent());
    _eventBus.Dispatch(MatchTurnsChangedEvent());
}

std::vector<MatchReward> MatchService::GetRewards() const {
    return _matchData ? _matchData->rewards : std::vector<MatchReward>();
}

std::vector<MatchReward> MatchService::GetRewardsDoubled() const {
    std::vector<MatchReward> doubled;
    for (const auto& reward : GetRewards())
        doubled.emplace_back(reward.rewardId, SaturatingAdd(reward.amount, reward.amount));
    return doubled;
}

void MatchService::Collect(const std::vector<MatchReward>& rewards, int stars) {
    // Needs a running match, which both callers ensure through AreAllGoalsFinished. The level is
    // copied, and rewards is the caller's temporary rather than the match's own list, so both
    // outlive a match ended by a listener.
    const int level = _matchData->levelId;
    for (const auto& reward : rewards)
        _currencyService.CreditCurrency(reward.rewardId, reward.amount);
    _eventBus.Dispatch(MatchRewardCollectedEvent());
    _worldMapService.UnlockLevel(level, stars);
    // The line a tester looks for: the win is booked (saved at the end of this frame).
    Log::Info("match: level " + std::to_string(level) + " won with " + std::to_string(stars) +
              " stars; rewards booked");
    FinishMatch();
}

void MatchService::CollectReward() {
    if (!AreAllGoalsFinished()) return;
    Collect(GetRewards(), 3);
}

void MatchService::CollectRewardDouble() {
    if (!AreAllGoalsFinished()) return;
    Collect(GetRewardsDoubled(), _matchData->numTurmsAvailable);
}

void MatchService::CancelMatch() {
    // Cleared first, so the teardown callback already sees no running match. The callback runs
    // even if none was running.
    _matchData.reset();
    if (_matchTeardown) _matchTeardown();
}

void MatchService::FinishMatch() {
    CancelMatch();
}

} // namespace maz
