#pragma once
// What the maze header reads of the hero every frame: the player manager (on the object tagged
// "PlayerManager") implements it next to its Component base. False while there is no character.
namespace maz {

struct PlayerStats {
    int xp = 0;
    int xpNextLevel = 0;
    int maxHealth = 0;
    int level = 0;
};

class PlayerStatsSource {
public:
    virtual ~PlayerStatsSource() = default;
    virtual bool GetPlayerStats(PlayerStats& out) const = 0;
};

} // namespace maz
