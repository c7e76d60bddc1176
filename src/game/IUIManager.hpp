#pragma once
// What the game's screens and the maze ask of the UI manager (the UI layer sits above the game,
// so they reach it through this interface, which UIManager implements beside its Component base).
#include "game/PanelId.hpp"

namespace maz {

class IUIManager {
public:
    virtual ~IUIManager() = default;
    virtual bool IsInitialized() const = 0;
    virtual bool IsAnyPopupVisible() const = 0;
    virtual void ShowPanel(PanelId panelId) = 0;
    virtual void HidePanel(PanelId panelId) = 0;
    virtual void HideAllPanels() = 0;
};

// A start-up manager the game manager waits for (the effect manager, the UI manager).
class IInitializedManager {
public:
    virtual ~IInitializedManager() = default;
    virtual bool IsInitialized() const = 0;
};

} // namespace maz
