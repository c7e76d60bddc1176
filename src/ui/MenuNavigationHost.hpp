#pragma once
// What the footer's four tabs call on the maze host (the object tagged "MAZGameManager"): the
// host's component implements it next to its Component base.
namespace maz {

class MenuNavigationHost {
public:
    virtual ~MenuNavigationHost() = default;
    virtual void OpenWorldMap() = 0;
    virtual void StartMerge() = 0;
    virtual void OpenSkillMenu() = 0;
    virtual void OpenDungeon() = 0;
};

} // namespace maz
