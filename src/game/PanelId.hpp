#pragma once

namespace maz {

// The long-lived panels. The UI manager registers Health, MatchHeader and MatchFooter; Coins and
// Navigation have panel classes but no template, so requests for them find nothing.
enum class PanelId : int {
    Coins = 0,
    Health = 1,
    Navigation = 2,
    MatchHeader = 3,
    MatchFooter = 4,
};

} // namespace maz
