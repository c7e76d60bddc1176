#pragma once
// Loads and saves the GameStateData under the preference key "gamestate".
//
// A text that cannot be read is never lost: it is copied to "gamestate.corrupt" (and written to
// disk) before anything can overwrite it, one log line says so, and the game starts as on a
// first launch.
#include "game/GameStateData.hpp"

namespace maz {

class PreferenceStore;

class GameStateStore {
public:
    static constexpr const char* Key = "gamestate";
    static constexpr const char* CorruptKey = "gamestate.corrupt";

    enum class LoadOutcome { FirstLaunch, Loaded, Repaired, Corrupt };

    explicit GameStateStore(PreferenceStore& prefs) : _prefs(prefs) {}

    // The saved state; a new one on a first launch or after an unreadable text. Records missing
    // from the text come out new and empty.
    GameStateData LoadGameState();
    // Stores the state's text under "gamestate" and writes the store to disk at once.
    void SaveGameState(const GameStateData& state);

    LoadOutcome LastOutcome() const { return _lastOutcome; }

private:
    PreferenceStore& _prefs;
    LoadOutcome _lastOutcome = LoadOutcome::FirstLaunch;
};

} // namespace maz
