/*
 * Plays a pretend video by counting game time. Availability needs both Init and a playing mode,
 * and SetMode and Init report it only when it flips. Show starts a video and Update, called each
 * frame, ends it and fires the reward.
 */
#include "engine/sdk/DesktopRewardedVideo.hpp"

#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"

#include <cmath>

namespace maz {
namespace {

// Calls a copy, so a callback may replace the callbacks (or start another show) safely.
template <typename F, typename... Args>
void Fire(const F& callback, const Args&... args) {
    // An unset callback converts to false and is skipped.
    if (F copy = callback) copy(args...);
}

std::string Describe(const DesktopRewardedVideo::Mode& mode) {
    return mode.plays ? "plays for " + Format::OneDecimal(mode.seconds) + " s" : "no video";
}

// Game time adds up in float steps; a video of 2.5 s must end on the frame that reaches 2.5 s.
constexpr double kTimeSlack = 1e-6;

} // namespace

bool DesktopRewardedVideo::ParseSetting(std::string_view setting, Mode& mode) {
    if (setting == "none") {
        mode = Mode{};
        return true;
    }
    constexpr std::string_view play = "play:";
    // substr cuts at the end of the text, so a setting shorter than the prefix just fails to
    // match. MODE is left untouched on failure.
    if (setting.substr(0, play.size()) != play) return false;
    const std::optional<float> seconds = Format::ParseFloat(setting.substr(play.size()));
    if (!seconds || *seconds < 0.0f) return false;
    mode = Mode{true, static_cast<double>(*seconds)};
    return true;
}

void DesktopRewardedVideo::SetNoVideo() {
    SetMode(Mode{});
}

void DesktopRewardedVideo::SetPlays(double seconds) {
    // Negative, infinite and NaN lengths become 0, a video that ends on the next unpaused Update.
    SetMode(Mode{true, std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0});
}

bool DesktopRewardedVideo::Configure(std::string_view setting) {
    Mode mode;
    if (!ParseSetting(setting, mode)) {
        Log::Warning("rewarded video: unknown setting \"" + std::string(setting) +
                     "\" (use none or play:SECONDS); keeping " + Describe(_mode));
        return false;
    }
    SetMode(mode);
    return true;
}

void DesktopRewardedVideo::SetMode(Mode mode) {
    const bool before = IsAvailable();
    _mode = mode;
    // Going from play:2 to play:5 fires nothing, and nor does any change before Init.
    if (IsAvailable() != before) Fire(callbacks.availabilityChanged, IsAvailable());
}

void DesktopRewardedVideo::SetReward(std::string name, int amount) {
    _rewardName = std::move(name);
    _rewardAmount = amount;
}

void DesktopRewardedVideo::Validate() {
    Log::Info("rewarded video: desktop stand-in, " + Describe(_mode));
}

void DesktopRewardedVideo::Init(const std::string& appKey, const std::string& rewardedUnitId) {
    const bool before = IsAvailable();
    _initialized = true;
    Log::Info("rewarded video: init (app key \"" + appKey + "\", unit \"" + rewardedUnitId + "\"), " +
              Describe(_mode));
    // Tells listeners about a mode that was chosen before Init; a second Init changes nothing and
    // stays silent.
    if (IsAvailable() != before) Fire(callbacks.availabilityChanged, IsAvailable());
}

bool DesktopRewardedVideo::IsAvailable() const {
    return _initialized && _mode.plays;
}

void DesktopRewardedVideo::Show(const std::string& placementName) {
    if (!IsAvailable()) {
        Fire(callbacks.showFailed, placementName, std::string("no video available"));
        return;
    }
    if (_playing) {
        Fire(callbacks.showFailed, placementName, std::string("a video is already showing"));
        return;
    }
    // State is set before the callbacks, so opened and started already see IsPlaying as true.
    _playing = true;
    _elapsed = 0.0;
    _placement = placementName;
    Log::Info("rewarded video: showing \"" + placementName + "\" for " + Format::OneDecimal(_mode.seconds) +
              " s");
    Fire(callbacks.opened);
    Fire(callbacks.started);
}

void DesktopRewardedVideo::OnPause(bool paused) {
    _paused = paused;
}

void DesktopRewardedVideo::Update(float dt) {
    // A video does not run on while the app is in the background.
    if (!_playing || _paused) return;
    if (dt > 0.0f) _elapsed += dt;
    // With a length of 0.7, one step of 0.7f adds about 0.69999999; the slack lets the video end
    // there instead of a frame later. The length is read from _mode each frame, so a mode change
    // also applies to a running video.
    if (_elapsed + kTimeSlack < _mode.seconds) return;
    _playing = false; // before the callbacks: closed may start the next show
    // A copy, because a show started from a callback overwrites _placement.
    const std::string placement = _placement;
    Log::Info("rewarded video: \"" + placement + "\" finished, rewarding " + std::to_string(_rewardAmount) +
              " " + _rewardName);
    Fire(callbacks.ended);
    // The reward goes out before closed, so a closed handler can rely on it having been reported.
    Fire(callbacks.rewarded, placement, _rewardName, _rewardAmount);
    Fire(callbacks.closed);
}

} // namespace maz
