#pragma once
// The social network's app events as the game sees them. The desktop build records them
// (DesktopSocial); the Android build puts the SDK's JNI bridge behind this interface.
#include <functional>
#include <string>

namespace maz {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    // ON_INITIALIZED runs on the main thread once the SDK is ready.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    // An app event with a value to sum and one parameter, {"level": LEVEL}.
    virtual void LogEvent(const std::string& name, float valueToSum, int level) = 0;
};

} // namespace maz
