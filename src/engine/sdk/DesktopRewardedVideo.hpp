#pragma once
// Rewarded video for desktop runs: no ad network, a mode chosen by setting or flag instead.
//   "none"       no video is ever available; Show reports showFailed.
//   "play:2.5"   a video is available; Show fires opened and started at once, and after 2.5 s of
//                game time (counted by Update) ended, rewarded and closed.
// Game time only, never a thread or the wall clock, so scripted runs are repeatable.
#include "engine/sdk/IRewardedVideoSdk.hpp"

#include <string_view>

namespace maz {

class DesktopRewardedVideo final : public IRewardedVideoSdk {
public:
    struct Mode {
        bool plays = false;   // false: "none"
        double seconds = 0.0; // length of a video when it plays
    };
    // Reads "none" or "play:SECONDS" (SECONDS >= 0, '.' decimal point). False for anything else.
    static bool ParseSetting(std::string_view setting, Mode& mode);

    void SetNoVideo();
    void SetPlays(double seconds);
    // Applies a setting text; a bad one is logged and leaves the mode as it was.
    bool Configure(std::string_view setting);
    Mode CurrentMode() const { return _mode; }
    // What a finished video grants (default "reward", 1).
    void SetReward(std::string name, int amount);
    bool IsPlaying() const { return _playing; }

    void Validate() override;
    void Init(const std::string& appKey, const std::string& rewardedUnitId) override;
    bool IsAvailable() const override;
    void Show(const std::string& placementName) override;
    void OnPause(bool paused) override;
    void Update(float dt) override;

private:
    void SetMode(Mode mode);

    Mode _mode;
    bool _initialized = false;
    bool _paused = false;
    bool _playing = false;
    double _elapsed = 0.0;
    std::string _placement;
    std::string _rewardName = "reward";
    int _rewardAmount = 1;
};

} // namespace maz
