#pragma once
// A line of the hero's stats for a screen that has no maze header of its own to show them (the
// world map's top bar): level, XP towards the next level (a bar and the numbers) and
// maximum health, read each frame from the player manager. Hidden while there is no character.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

namespace maz {

class GameObject;
class Text;

class HeroStatsRowComponent : public Component {
    MAZ_COMPONENT(HeroStatsRowComponent, Component)
public:
    Ref<Text> level, xp, maxHealth; // xp shows "XP/NEXT"
    Ref<GameObject> xpFill, xpFillEnd, content;

    void Update() override;

private:
    Ref<GameObject> _playerManager;
};

} // namespace maz
