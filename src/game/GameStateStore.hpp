#pragma once
// Loads and saves the GameStateData under the preference key "gamestate".
//
// A text that cannot be read is never lost: it is copied under "gamestate.corrupt-<unix time>"
// (a later backup never overwrites an earlier one; the newest few are kept) and written to disk
// before anything can overwrite it; one log line says so, and the game starts as on a first
// launch. A readable text with bad values loads repaired, each repair logged on its own line.
#include "game/GameStateData.hpp"

namespace maz {

class PreferenceStore;

class GameStateStore {
public:
    static constexpr const char* Key = "gamestate";
    static constexpr const char* CorruptKeyPrefix = "gamestate.corrupt-";
    static constexpr int KeptBackups = 5;

    enum class LoadOutcome { FirstLaunch, Loaded, Repaired, Corrupt };

    explicit GameStateStore(PreferenceStore& prefs) : _prefs(prefs) {}

    // The saved state; a new one on a first launch or after an unreadable text. Records missing
    // from the text come out new and empty.
    GameStateData LoadGameState();
    // Stores the state's text under "gamestate" and asks for a write at the end of the frame.
    void SaveGameState(const GameStateData& state);

    LoadOutcome LastOutcome() const { return _lastOutcome; }
    // The key the last unreadable text was kept under ("" when none was).
    const std::string& LastBackupKey() const { return _lastBackupKey; }

private:
    void KeepAside(const std::string& text, const std::string& why);

    PreferenceStore& _prefs;
    LoadOutcome _lastOutcome = LoadOutcome::FirstLaunch;
    std::string _lastBackupKey;
};

} // namespace maz
