#pragma once
// What the maze (a higher layer) asks of the interface pieces it drives. The UI components
// implement these next to their Component base; the maze finds them by tag or on the objects it
// instantiates, and the header registers itself with the event hub through IHeaderPanelRegistry.
namespace maz {

class Component;
class WeaponDefinition;
class ArmorDefinition;

// The maze header panel (tag "MatchHeaderPanel").
class IMazeHeaderPanel {
public:
    virtual ~IMazeHeaderPanel() = default;
    virtual void ResetCoinCounter() = 0;
    // coinCollected: the hub's call for a collected coin, the only one that counts; others redraw.
    virtual void UpdatePanel(bool coinCollected) = 0;
};

// The popup that announces a weapon or armour found in the maze.
class IMazeItemPopup {
public:
    virtual ~IMazeItemPopup() = default;
    virtual void InitWeapon(const WeaponDefinition& weapon) = 0;
    virtual void InitArmor(const ArmorDefinition& armor) = 0;
};

// The event hub as the header sees it (the object tagged "EventListener").
class IHeaderPanelRegistry {
public:
    virtual ~IHeaderPanelRegistry() = default;
    virtual void RegisterMatchHeaderPanel(Component* headerPanel) = 0;
};

} // namespace maz
