#pragma once
// Game analytics as the game sees it: level progression events. The desktop build records them
// (DesktopAnalytics); the Android build puts the analytics SDK's JNI bridge behind this interface.
#include <string>

namespace maz {

enum class ProgressionStatus { Start, Complete };

class IAnalyticsSdk {
public:
    virtual ~IAnalyticsSdk() = default;
    virtual void Init() = 0;
    // NAME is the level, e.g. "match_007".
    virtual void ProgressionEvent(ProgressionStatus status, const std::string& name, int score) = 0;
};

} // namespace maz
