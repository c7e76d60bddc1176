/*
 * Loads the game state from the preference store and writes it back. A missing key gives a new
 * state, and a readable text gives the parsed state, marked as repaired when the parser had to
 * mend something. An unreadable value passes through KeepAside before a new state is returned, so
 * its copy exists before SaveGameState can replace the original. KeepAside saves the store itself,
 * while SaveGameState just requests a save.
 */
#include "game/GameStateStore.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"

#include <algorithm>
#include <cstdlib>

namespace maz {

namespace {

// Backup keys sort by the time and the counter after it: "gamestate.corrupt-1700000000-2".
std::pair<long long, long long> BackupOrder(const std::string& key) {
    // The rest "1700000000-2" gives {1700000000, 2}; without a suffix the counter is 0. Comparing
    // numbers puts "-10" after "-9", which comparing text would not.
    const std::string rest = key.substr(std::string(GameStateStore::CorruptKeyPrefix).size());
    char* end = nullptr;
    const long long time = std::strtoll(rest.c_str(), &end, 10);
    const long long n = (end && *end == '-') ? std::strtoll(end + 1, nullptr, 10) : 0;
    return {time, n};
}

} // namespace

void GameStateStore::KeepAside(const std::string& text, const std::string& why) {
    const std::string base = CorruptKeyPrefix + std::to_string(Clock::UtcSeconds());
    std::string key = base;
    // Several backups in the same second become base, base-1, base-2, so none is overwritten.
    for (int n = 1; _prefs.HasKey(key); ++n)
        key = base + "-" + std::to_string(n);
    _prefs.SetString(key, text);
    // Only the newest few backups are kept.
    std::vector<std::string> backups = _prefs.KeysWithPrefix(CorruptKeyPrefix);
    // Newest first: with seven backups, indices 5 and 6 are the oldest and are removed.
    std::sort(backups.begin(), backups.end(),
              [](const std::string& a, const std::string& b) { return BackupOrder(a) > BackupOrder(b); });
    for (std::size_t i = KeptBackups; i < backups.size(); ++i)
        _prefs.Remove(backups[i]);
    const bool written = _prefs.Save();
    _lastBackupKey = key;
    Log::Warning("saved game state cannot be read (" + why + "); kept it under \"" + key + "\"" +
                 (written ? "" : " (not yet on disk)") + " and starting a new game");
}

GameStateData GameStateStore::LoadGameState() {
    _lastBackupKey.clear();
    if (!_prefs.HasKey(Key)) {
        _lastOutcome = LoadOutcome::FirstLaunch;
        return GameStateData();
    }
    // Read before the type check, so that a value stored as a number can also be kept aside.
    const std::string text = _prefs.ValueText(Key);
    const bool isText = _prefs.IsString(Key);
    std::optional<GameStateData::Parsed> parsed;
    if (isText) parsed = GameStateData::FromJsonText(text);
    if (!parsed) {
        KeepAside(text, isText ? "not a JSON object" : "stored as a number, not a text");
        _lastOutcome = LoadOutcome::Corrupt;
        return GameStateData();
    }
    for (const std::string& repair : parsed->repairs)
        Log::Warning("saved game state: " + repair);
    const bool repaired = !parsed->repaired.empty() || !parsed->repairs.empty();
    _lastOutcome = repaired ? LoadOutcome::Repaired : LoadOutcome::Loaded;
    return std::move(parsed->data);
}

void GameStateStore::SaveGameState(const GameStateData& state) {
    _prefs.SetString(Key, state.ToJsonText());
    _prefs.RequestSave();
}

} // namespace maz
