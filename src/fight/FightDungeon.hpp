#pragma once
// What the fight manager tells the dungeon manager (the object tagged "DungeonManager") after a
// won dungeon fight: the dungeon manager implements it beside its Component base.
namespace maz {

class BossDefinition;

class IFightDungeon {
public:
    virtual ~IFightDungeon() = default;
    // The boss was beaten and its reward booked: save it and redraw the dungeon map.
    virtual void BossDefeated(const BossDefinition& boss) = 0;
};

} // namespace maz
