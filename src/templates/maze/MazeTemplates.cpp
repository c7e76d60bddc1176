/*
 * Gathers all template registration behind one call: the asset set-up runs first, then the maze
 * parts, then the skill and fight templates, with the level popup's hint callback installed
 * between those two.
 */
#include "templates/maze/MazeTemplates.hpp"

#include "framework/utilities/GameAssets.hpp"
#include "maze/MAZManager.hpp"
#include "ui/PlayLevelPopupComponent.hpp"

#include "templates/fight/FightTemplates.hpp"
#include "templates/skills/SkillTemplates.hpp"

namespace maz {

// There is no guard against a second call here: every step simply runs again, so each part has to
// tolerate being registered twice.
void RegisterMazeTemplates() {
    UseGameAssets();
    maze_templates::RegisterHero();
    maze_templates::RegisterPickups();
    maze_templates::RegisterDoors();
    maze_templates::RegisterSwitches();
    maze_templates::RegisterPortal();
    maze_templates::RegisterHazards();
    maze_templates::RegisterGuides();
    maze_templates::RegisterDecor();
    maze_templates::RegisterEffects();
    maze_templates::RegisterMazeUi();
    maze_templates::RegisterManagers();
    maze_templates::RegisterBank();
    maze_templates::RegisterHeroProgress();
    RegisterSkillTemplates();
    // The play popup of a level says what the level brings, from its map's "hint".
    PlayLevelPopupComponent::SetLevelHintSource([](int level) { return MAZManager::LevelHint(level); });
    RegisterFightTemplates();
}

} // namespace maz
