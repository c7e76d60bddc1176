#pragma once
// The dungeon map (one DungeonLevelDisplayComponent per dungeon level, in the manager's order) and
// the start popup of a level's next boss. Both live over the maze canvas while the dungeon is open.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/character/CharacterDefinitions.hpp"
#include "ui/PopupComponent.hpp"

#include <vector>

namespace maz {

class GameObject;
class Image;
class Text;
struct DungeonLevelDefinition;

class DungeonLevelDisplayComponent : public Component {
    MAZ_COMPONENT(DungeonLevelDisplayComponent, Component)
public:
    int index = 0; // place in the manager's list
    Ref<Text> title, openBosses, minLevel;
    Ref<GameObject> lockedSprite, unlockedSprite, finishedSprite;

    void Start() override;
    void Refresh(const DungeonLevelDefinition& level);
};

class DungeonDisplayComponent : public Component {
    MAZ_COMPONENT(DungeonDisplayComponent, Component)
public:
    std::vector<Ref<DungeonLevelDisplayComponent>> dungeonLevels;
    void UpdateDisplay(const std::vector<DungeonLevelDefinition>& levels);
};

class DungeonStartPopUpComponent : public PopupComponent {
    MAZ_COMPONENT(DungeonStartPopUpComponent, PopupComponent)
public:
    Ref<Text> bossName, description, coinAmount, XPAmount, levelText;
    Ref<Image> bossIcon, coinImage;

    void Init(const BossDefinition& boss);
    void Start() override;

private:
    BossDefinition _boss;
    bool _answered = false;
};

} // namespace maz
