// Shared drawing pieces used by several modules, and each module's entry point.
#pragma once

#include "Canvas.hpp"
#include "Palette.hpp"
#include "Registry.hpp"

namespace art {

// A coin of colour 1..10 on an n x n canvas.
Canvas drawCoin(int n, int currency, bool sparkle = true);
// A crate (the pushable block), centred in an n x n canvas.
void drawCrate(Canvas& c, float cx, float cy, float half);
// The hero (facing right). frame: 0 idle, 1..4 walk, 5 carry, 6 hurt, 7 happy.
Canvas drawHero(int frame);
// A front-facing hero bust for portraits and menus.
Canvas drawHeroPortrait(int n);
// A little burst of sparkles, used by several effects.
void sparkles(Canvas& c, float cx, float cy, float r, int n, Col col, uint32_t seed, float size = 4);
// Shape of an icon glyph used across the UI (coins stack, heart, lemon...).
void drawFruit(Canvas& c, int kind, float cx, float cy, float r); // 1 lemon, 2 apple, 3 orange
void drawHeart(Canvas& c, float cx, float cy, float r, Col col = hex(0xef4b5a));
void drawStar(Canvas& c, float cx, float cy, float r, bool gold, float outline = 4);
// Monster for enemies and bosses; kind 0..9, with colour variant.
Canvas drawMonster(int n, int kind, int variant);

void genMaze();
void genTiles();
void genChars();
void genEffects();
void genUi();
void genMeta();      // bank, merge, skills, fight, dungeon
void genSkillsArt(); // skill menu rows, daily missions
void genItems();
void genWorld(); // world map, home, legal, intro
void genSounds(const std::string& root);
void writePreview(const std::string& root, const std::string& out);

} // namespace art
