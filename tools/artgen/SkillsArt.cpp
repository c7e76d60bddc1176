// Skill menu and daily missions art: the skill rows and value pill, the mission button and its
// badge, the mission rows and the "collected" overlay.
#include "Draw.hpp"
#include "Ui.hpp"

namespace art {

namespace {

SpriteMeta slice(int b) {
    return {std::nullopt, std::array<int, 4>{b, b, b, b}, std::nullopt};
}

// A card for a list row: a soft rim, a light face and a coloured band down its left edge.
Canvas rowCard(Col band) {
    Canvas c(128, 128);
    Shape s = rrect(64, 63, 58, 56, 22);
    c.fill(move(s, 0, 4), withA(pal::shadow, 0.22f), 4);
    c.fill(offset(s, 2.5f), inkFor(pal::cream));
    c.fill(s, vgrad(0, hex(0xffffff), 128, hex(0xfbf3e2)));
    c.fill(s & rrect(14, 63, 8, 56, 0), withA(band, 0.85f));
    return c;
}

// The mission button: a clipboard with three ticked lines.
Canvas missionButton() {
    Canvas c(150, 150);
    blob(c, circle(75, 73, 66), hex(0x9a6fd8), 4, 1);
    c.fill(circle(75, 73, 56), withA(lighten(hex(0x9a6fd8), 0.35f), 0.5f));
    Style board;
    board.base = pal::wood;
    board.outline = 3.5f;
    blob(c, rrect(75, 78, 36, 44, 8), board);
    c.fill(rrect(75, 82, 28, 35, 4), vgrad(40, hex(0xffffff), 118, pal::parchment));
    Style clip;
    clip.base = pal::stone;
    clip.outline = 3;
    clip.shadow = 0;
    blob(c, rrect(75, 36, 16, 8, 4), clip);
    for (int i = 0; i < 3; ++i) {
        const float y = 62 + float(i) * 19;
        drawCheck(c, 60, y, 9, pal::green);
        c.fill(capsule(72, y, 94, y, 3), withA(pal::ink, 0.55f));
    }
    return c;
}

Canvas redDot() {
    Canvas c(64, 64);
    Style s;
    s.base = pal::red;
    s.outline = 3;
    s.gloss = 0.25f;
    blob(c, circle(32, 31, 24), s);
    c.fill(ringOf(circle(32, 31, 24), 3), withA(pal::white, 0.9f));
    return c;
}

// Over a collected mission's row: a pale green wash with a rim.
Canvas collectedOverlay() {
    Canvas c(128, 128);
    Shape s = rrect(64, 63, 58, 56, 22);
    c.fill(s, withA(hex(0xe6f6da), 0.88f));
    c.fill(ringOf(s, 4), withA(pal::green, 0.9f));
    return c;
}

// A plain dark pill behind a number (no gloss line through its middle).
Canvas valuePill() {
    Canvas c(140, 48);
    Shape s = rrect(70, 23, 64, 19, 19);
    c.fill(move(s, 0, 2), withA(pal::shadow, 0.25f), 2);
    c.fill(s, vgrad(4, hex(0x5a4854), 44, hex(0x3f3039)));
    return c;
}

} // namespace

void genSkillsArt() {
    Registry& R = reg();
    const std::string S = "MAZ/Images/UI/Skill/";
    const std::string M = "MAZ/Images/UI/Missions/";
    R.add(S + "skill_row_bg", rowCard(hex(0x3fa9f5)), "skill menu row card (9-slice)", slice(36));
    R.add(S + "skill_value_bg", valuePill(), "dark pill behind a skill's value (9-slice)", slice(20));
    R.add(M + "btn_missions", missionButton(), "daily missions button on the maze canvas (clipboard)");
    R.add(M + "red_dot", redDot(), "badge behind the number of missions waiting");
    R.add(M + "mission_row_bg", rowCard(pal::green), "daily mission row card (9-slice)", slice(36));
    R.add(M + "mission_collected", collectedOverlay(), "overlay on a collected mission's row (9-slice)",
          slice(36));
}

} // namespace art
