#pragma once
// Shows one screen at a time: hides the current one, then shows the next, and forwards the
// per-frame update to the current screen. Showing the current screen again rebuilds it.
#include <map>
#include <memory>
#include <string>

#include "engine/platform/Log.hpp"
#include "framework/screens/AbstractScreen.hpp"

namespace maz {

template <class T>
class AbstractScreenManager {
public:
    using ScreenMap = std::map<T, std::unique_ptr<AbstractScreen>>;

    explicit AbstractScreenManager(ScreenMap screens) : _screens(std::move(screens)) {}
    AbstractScreenManager(const AbstractScreenManager&) = delete;
    AbstractScreenManager& operator=(const AbstractScreenManager&) = delete;
    virtual ~AbstractScreenManager() = default;

    // A screen command sent from inside a Show is carried out at once.
    void ShowScreen(T screenId, const AbstractScreenParameters* parameters = nullptr) {
        auto found = _screens.find(screenId);
        if (found == _screens.end()) {
            // Every id has a screen in the game; a missing one leaves the current screen alone.
            Log::Error("no screen registered for id " + std::to_string(static_cast<int>(screenId)));
            return;
        }
        if (_currentScreen) _currentScreen->Hide();
        _currentScreen = found->second.get();
        _currentScreen->Show(parameters);
    }

    void Update() {
        if (_currentScreen) _currentScreen->Update();
    }

    AbstractScreen* CurrentScreen() const { return _currentScreen; }
    AbstractScreen* GetScreen(T screenId) const {
        auto found = _screens.find(screenId);
        return found == _screens.end() ? nullptr : found->second.get();
    }

private:
    ScreenMap _screens;
    AbstractScreen* _currentScreen = nullptr;
};

} // namespace maz
