#pragma once

namespace maz {

// The popups the UI manager opens, one template each.
enum class PopupId : int {
    Legal = 0,
    LevelUp = 1,
    LoginBonus = 2,
    PlayLevel = 3,
    Settings = 4,
    Tamagotchi = 5,
    MatchCancel = 6,
    MatchReward = 7,
    MatchOver = 8,
    MatchDeath = 9,
    Message = 10,
};

inline constexpr int PopupCount = 11;

} // namespace maz
