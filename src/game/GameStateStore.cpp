#include "game/GameStateStore.hpp"

#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"

namespace maz {

GameStateData GameStateStore::LoadGameState() {
    if (!_prefs.HasKey(Key)) {
        _lastOutcome = LoadOutcome::FirstLaunch;
        return GameStateData();
    }
    const std::string text = _prefs.GetString(Key);
    auto parsed = GameStateData::FromJsonText(text);
    if (!parsed) {
        _prefs.SetString(CorruptKey, text);
        _prefs.Save();
        Log::Warning(std::string("saved game state cannot be read; kept it under \"") + CorruptKey +
                     "\" and starting a new game");
        _lastOutcome = LoadOutcome::Corrupt;
        return GameStateData();
    }
    _lastOutcome = parsed->repaired.empty() ? LoadOutcome::Loaded : LoadOutcome::Repaired;
    return std::move(parsed->data);
}

void GameStateStore::SaveGameState(const GameStateData& state) {
    _prefs.SetString(Key, state.ToJsonText());
    _prefs.Save();
}

} // namespace maz
