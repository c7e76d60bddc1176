// UI building blocks shared with the meta screens (bank, merge, skills, fight, dungeon).
#pragma once

#include "Canvas.hpp"

#include <string>

namespace art {
Canvas uiPanel(int w, int h, Col rim, Col fill, float r);
Canvas uiButton(int w, int h, Col base, bool pressed);
Canvas uiRound(int n, Col base, bool pressed);
Canvas icon(int n, const std::string& what);
void drawIconGlyph(Canvas& c, const std::string& what, float cx, float cy, float r);
void drawCheck(Canvas& c, float cx, float cy, float s, Col col);
void drawCross(Canvas& c, float cx, float cy, float s, Col col);
void drawGear(Canvas& c, float cx, float cy, float r, Col col);
void drawSword(Canvas& c, float cx, float cy, float r, Col blade, Col hilt);
void drawShield(Canvas& c, float cx, float cy, float r, Col col);
} // namespace art
