#pragma once
// What this run was started with, for the parts of the game that read it (the level host reads
// levelPath; the rewarded-video service gets the SDKs). RunApp fills it before it builds the scene.
#include <string>

namespace maz {

struct PlatformSdks;

struct AppConfig {
    bool headless = false;
    std::string prefsPath;             // the preference store file of this run
    std::string levelPath;             // --level: the Tiled map the next match plays ("" : the normal levels)
    std::string videoSetting = "none"; // --video: the desktop rewarded video ("none", "play:SECONDS")
    PlatformSdks* sdks = nullptr;      // the SDKs of this run, while RunApp runs
};

AppConfig& GetAppConfig();

} // namespace maz
