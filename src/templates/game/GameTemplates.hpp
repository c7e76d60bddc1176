#pragma once

namespace maz {
// The manager templates of the game's start-up: "RewardedVideoManager", "AppEventsManager".
void RegisterGameTemplates();
} // namespace maz
