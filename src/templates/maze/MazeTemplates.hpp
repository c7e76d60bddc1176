#pragma once
// Registers every maze and bank template ("Maze/Player", "Maze/Coin", ..., "Bank/BankDisplay") and
// the piece recipes the level builder uses. Call once at start-up (before a maze is built); calling
// it again is harmless.
namespace maz {

void RegisterMazeTemplates();

// The parts, one per file.
namespace maze_templates {
void RegisterHero();
void RegisterPickups();
void RegisterDoors();
void RegisterSwitches();
void RegisterPortal();
void RegisterHazards();
void RegisterGuides(); // tutorials and timed runs
void RegisterDecor();  // NPCs, the light-beam kit, arrows
void RegisterEffects();
void RegisterMazeUi();
void RegisterManagers();
void RegisterBank();
void RegisterHeroProgress(); // the player manager, the level-up and item popups, weapon and armour
} // namespace maze_templates

} // namespace maz
