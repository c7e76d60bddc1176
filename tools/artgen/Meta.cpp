// Bank, merge board, skills, fight and dungeon art.
#include "Draw.hpp"
#include "Ui.hpp"

#include <cstdio>

namespace art {

namespace {

// Pads to two digits so file numbers line up: 1 gives "01" and 10 gives "10". The 8 byte buffer
// holds seven characters, and snprintf would cut anything longer.
std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

Canvas slot(int state) { // 0 active, 1 normal, 2 deactive
    Canvas c(160, 160);
    Col rim = state == 0 ? hex(0xf9c431) : (state == 1 ? pal::honey : pal::grey);
    Col fill = state == 0 ? hex(0xfff6d0) : (state == 1 ? pal::cream : hex(0xd9d2ca));
    if (state == 0)
        c.fill(rrect(80, 80, 78, 78, 36),
               radial(80, 80, 80, withA(hex(0xfff3a0), 0.9f), withA(hex(0xffd23a), 0)));
    Shape s = rrect(80, 78, 64, 64, 28);
    c.fill(move(s, 0, 5), withA(pal::shadow, 0.25f), 5);
    c.fill(offset(s, 3.5f), inkFor(rim));
    c.fill(s, vgrad(14, lighten(rim, 0.2f), 142, darken(rim, 0.1f)));
    // Darker at the top and plain at the bottom, the reverse of the rim's gradient, which makes
    // the face look sunk into the rim.
    c.fill(offset(s, -9), vgrad(20, darken(fill, 0.08f), 140, fill));
    return c;
}

// A board cell, 240 px = 2.4 units (the board's cells are 2.5 apart). Locked cells show a lock
// in their upper half and a dark pill in the lower half for the price coin and amount.
Canvas cell(int kind) { // 0 open (field01_2), 1 open alternate (field01_1), 2 locked (field02)
    const float n = 240, h = n / 2;
    Canvas c(240, 240);
    Shape s = rrect(h, h, h - 4, h - 4, 30);
    Col base = kind == 0 ? hex(0xb8e07a) : (kind == 1 ? hex(0xa6d46a) : hex(0x8f8780));
    c.fill(offset(s, 3), withA(darken(base, 0.35f), 0.9f));
    c.fill(s, vgrad(0, lighten(base, 0.08f), n, darken(base, 0.05f)));
    // Subtracting a copy moved 10 px up leaves just a strip along the bottom edge, which gives the
    // tile its thickness.
    c.fill(s - move(s, 0, -10), withA(darken(base, 0.2f), 0.6f));
    if (kind == 2) {
        for (int i = 0; i < 4; ++i) {
            // i % 2 picks the column and i / 2 the row, with centres at 64 and 176. For i = 3 that
            // is (176, 176). With half size 44 the blocks cover 20 to 108 and 132 to 220, leaving
            // a 24 px gap between them.
            float x = 64 + float(i % 2) * 112, y = 64 + float(i / 2) * 112;
            c.fill(rrect(x, y, 44, 44, 12), withA(lighten(base, 0.12f), 0.45f));
        }
        drawIconGlyph(c, "lock", h, 88, 46);
        // rrect takes a centre and half sizes, so the pill covers x 42 to 198 and y 153 to 207,
        // clear of the lock centred at y 88.
        Shape pill = rrect(h, 180, 78, 27, 27);
        c.fill(move(pill, 0, 3), withA(pal::shadow, 0.3f), 3);
        c.fill(pill, withA(hex(0x3b2a35), 0.72f));
    } else {
        c.speckle(offset(s, -14), withA(lighten(base, 0.3f), 0.7f), 30, 3.0f, 4u + uint32_t(kind));
    }
    return c;
}

// A merge stone: a faceted gem of the coin's colour carrying the coin's mark, 192 px.
Canvas stone(int currency) {
    const CoinInfo& ci = coinInfo(currency);
    Canvas c(192, 192);
    const float cx = 96, cy = 98, R = 78;
    Style st;
    st.base = ci.col;
    st.outline = 6;
    st.shadowDy = 8;
    st.gloss = 0.25f;
    // Building the octagon 8 px too small and growing it by 8 rounds its corners while keeping the
    // reach near R. The angle 0.3927 is pi / 8, half the 45 degree step between corners.
    Shape gem = offset(regular(cx, cy, R - 8, 8, 0.3927f), 8);
    blob(c, gem, st);
    // Facets: a lighter table on top, darker sides below.
    Shape table = offset(regular(cx, cy - 6, R * 0.56f, 8, 0.3927f), 4);
    // The light facet stops at y = 108 and the dark one starts at y = 122, so the 14 px between
    // them keep the base colour.
    c.fill((gem & halfplane(0, 1, cy + 10)) - table, withA(lighten(ci.col, 0.25f), 0.45f));
    c.fill(gem & halfplane(0, -1, -(cy + 24)), withA(darken(ci.col, 0.22f), 0.55f));
    // Has to come after the dark facet, which isn't cut around the table and reaches under its
    // lower part; the table paints over that overlap.
    c.fill(table, vgrad(cy - R * 0.6f, lighten(ci.col, 0.35f), cy + R * 0.5f, ci.col));
    c.fill(ringOf(table, 3), withA(darken(ci.col, 0.3f), 0.6f));
    // The coin's mark, raised in white on the table.
    Shape mark = markShape(ci.mark, cx, cy - 6, R * 0.36f);
    // The dark copy grown by 4.5 px goes down first, so the white mark keeps an outline on pale
    // stones too.
    c.fill(offset(mark, 4.5f), withA(pal::ink, 0.7f), 1.0f);
    c.fill(mark, hex(0xfffaf0), 1.0f);
    sparkles(c, cx - R * 0.5f, cy - R * 0.55f, 0, 1, pal::white, 2u, 16);
    return c;
}

// The board's buttons, 300x140: a green add button with a stone and a plus on its left, an
// orange collect button with coins dropping into a bag; the game writes the label on the right.
Canvas mergeButton(bool collect, bool pressed) {
    Canvas c = uiButton(300, 140, collect ? pal::orange : pal::green, pressed);
    // Art placed on the button must add dy to its y positions, or it would stay put while the
    // pressed button moves under it.
    const float dy = pressed ? 5 : 0;
    if (!collect) {
        // Reuses coin 1's full stone, shrunk from 192 to 76 px, so a change in stone() shows up
        // here as well.
        Canvas small = stone(1).scaled(76, 76);
        c.blit(small, 20, 22 + dy);
        Shape plus = rrect(86, 34 + dy, 16, 5, 2) | rrect(86, 34 + dy, 5, 16, 2);
        c.fill(offset(plus, 3.5f), pal::ink);
        c.fill(plus, pal::white);
    } else {
        Style bag;
        bag.base = hex(0xb97a45);
        bag.outline = 4;
        blob(c, circle(58, 78 + dy, 28) | rrect(58, 50 + dy, 14, 10, 4), bag);
        c.fill(capsule(44, 46 + dy, 72, 46 + dy, 3), hex(0x7e4f2c));
        Canvas coin = drawCoin(40, 1, false);
        c.blit(coin, 38, 62 + dy);
        // An arrow pointing down, its tip at y = 40 where the bag's neck begins (centre 50, half
        // height 10). Both carry dy, so they still meet when pressed.
        Shape arrow = polygon({{58, 40 + dy},
                               {44, 24 + dy},
                               {52, 24 + dy},
                               {52, 8 + dy},
                               {64, 8 + dy},
                               {64, 24 + dy},
                               {72, 24 + dy}});
        c.fill(offset(arrow, 3), pal::ink);
        c.fill(arrow, pal::white);
    }
    return c;
}

// A faint disc with a dashed rim. Sixteen steps of 0.3927 rad make one full turn, and each dash
// fills 0.22 of its step, leaving a gap of about 0.17.
Canvas emptyBankCoin() {
    Canvas c(128, 128);
    c.fill(circle(64, 64, 50), withA(hex(0x2a1a28), 0.18f));
    for (int i = 0; i < 16; ++i) {
        float a0 = float(i) * 0.3927f;
        c.fill(arc(64, 64, 48, a0, a0 + 0.22f, 5), withA(hex(0x8a7a70), 0.8f));
    }
    return c;
}

// k must be 0 to 3, since it indexes bg directly. The branches, the colours in bg and the skills
// texts in genMeta share one order, so a new or moved skill has to change in each of them.
Canvas skillIcon(int k) {
    Canvas c(128, 128);
    Col bg[4] = {hex(0x5ab0f5), hex(0xf9c431), hex(0xe8544e), hex(0x6cc644)};
    blob(c, circle(64, 62, 56), bg[k], 4, 1);
    c.fill(circle(64, 62, 46), withA(lighten(bg[k], 0.4f), 0.5f));
    if (k == 0) { // speed: winged boot with motion lines
        Style b;
        b.base = hex(0xf3ede4);
        b.outline = 3.5f;
        blob(c, polygon({{50, 30}, {70, 30}, {70, 70}, {92, 78}, {92, 92}, {46, 92}}), b);
        c.fill(rrect(69, 88, 23, 4, 2), hex(0xa0602f));
        Style w;
        w.base = pal::white;
        w.outline = 3;
        w.shadow = 0;
        blob(c, polygon({{48, 40}, {26, 28}, {30, 40}, {22, 44}, {30, 50}, {26, 58}, {48, 56}}), w);
        // Each line starts 4 px further right and 9 px lower than the last: y is 70, 79 and 88.
        for (int i = 0; i < 3; ++i)
            c.fill(capsule(14 + float(i) * 4, 70 + float(i) * 9, 34 + float(i) * 4, 70 + float(i) * 9, 2.5f),
                   pal::white);
    } else if (k == 1) { // drop multiplier: coins and x2
        Canvas a = drawCoin(54, 1, false), b = drawCoin(54, 1, false);
        c.blit(a, 20, 40);
        c.blit(b, 36, 26);
        drawLabel(c, "x2", 86, 70, 38, pal::white, 3.5f);
    } else if (k == 2) { // collect radius: magnet
        Style m;
        m.base = hex(0xe8544e);
        m.outline = 3.5f;
        Shape mg = arc(64, 56, 22, 0.0f, 3.1416f, 16);
        mg = mg | rrect(42, 46, 8, 12, 1) | rrect(86, 46, 8, 12, 1);
        // The magnet is built as a U with its poles up, then turned half a circle about (64, 60)
        // so that they point down. The pale pole tips below need the same pivot and angle to stay
        // on the ends: their centre at y = 40 lands at y = 80.
        blob(c, rotate(mg, 64, 60, 3.1416f), m);
        c.fill(rotate(rrect(42, 40, 8, 6, 1) | rrect(86, 40, 8, 6, 1), 64, 60, 3.1416f), hex(0xe8e2da));
        // Field lines under the poles, with radii 10, 18 and 26 and opacity falling from 0.9 to
        // 0.7 to 0.5.
        for (int i = 0; i < 3; ++i)
            c.fill(arc(64, 94, 10 + float(i) * 8, 3.6f, 5.8f, 3), withA(pal::white, 0.9f - float(i) * 0.2f));
    } else { // merge luck: clover
        Style l;
        l.base = hex(0x4fb33a);
        l.outline = 3.5f;
        Shape cl = circle(52, 48, 14) | circle(76, 48, 14) | circle(52, 72, 14) | circle(76, 72, 14);
        // An eighth of a turn moves the four leaves from the corners to up, right, down and left.
        // The stem is joined afterwards, so it keeps its own direction.
        cl = rotate(cl, 64, 60, 0.785f);
        blob(c, cl | capsule(64, 64, 74, 100, 3.5f), l);
        c.fill(circle(64, 60, 4), withA(pal::white, 0.6f));
    }
    return c;
}

Canvas bigBg(int w, int h, Col top, Col bot, uint32_t seed, bool dungeon) {
    Canvas c(w, h);
    // The full width and height go in as half sizes, so the rectangle reaches well past the canvas
    // and no edge falls inside the picture.
    c.fill(rrect(float(w) / 2, float(h) / 2, float(w), float(h), 0), vgrad(0, top, float(h), bot));
    for (int i = 0; i < 40; ++i) {
        // The second hash argument separates x, y and size for the same i. The position and size
        // of a patch depend only on i, the seed and the canvas size, so repeated runs place the
        // patches alike.
        float x = hash01(i, 0, seed) * float(w), y = hash01(i, 1, seed) * float(h);
        float r = 20 + hash01(i, 2, seed) * 40;
        if (dungeon)
            c.fill(rrect(x, y, r, r * 0.55f, 8), withA(darken(bot, 0.25f), 0.35f));
        else
            c.fill(circle(x, y, r), withA(lighten(top, 0.2f), 0.18f));
    }
    return c;
}

Canvas dungeonLevel(int state) { // 0 locked, 1 unlocked, 2 finished
    Canvas c(180, 180);
    Col col = state == 0 ? hex(0x8f8780) : (state == 1 ? hex(0xb07fe0) : hex(0x6cc644));
    if (state == 1) c.fill(circle(90, 90, 88), radial(90, 90, 88, withA(hex(0xe6d2ff), 0.9f), withA(col, 0)));
    // The circle's radius equals the door's half width of 50, so the arch runs smoothly into the
    // straight sides at y = 66.
    Shape door = rrect(90, 104, 50, 56, 8) | circle(90, 66, 50);
    door = door & rrect(90, 94, 52, 80, 6);
    blob(c, door, mix(col, pal::stone, 0.5f), 4, 1);
    c.fill(offset(door, -14), state == 0 ? hex(0x3b2a35) : hex(0x2a2050));
    if (state == 0)
        drawIconGlyph(c, "lock", 90, 100, 30);
    else if (state == 1) {
        Canvas m = drawMonster(90, 9, 2);
        c.blit(m, 45, 56);
    } else
        drawIconGlyph(c, "check", 90, 100, 32);
    return c;
}

} // namespace

// Draws each picture and hands it to the shared registry under its path, with a note saying what
// it is for. The numbers, states and kinds passed to the drawing functions must agree with the
// names beside them, as nothing here checks that they match.
void genMeta() {
    Registry& R = reg();
    const std::string U = "MAZ/Images/UI/";
    for (int i = 1; i <= 10; ++i)
        R.add(U + "img_coin-bank" + two(i), drawCoin(128, i),
              std::string("coin ") + coinInfo(i).name + " (" + markName(coinInfo(i).mark) +
                  "): bank slot, merge stone, prices, rewards");
    // Kept out of the loop because coinInfo clamps 0 to 1, so number 00 would otherwise come out
    // as a gold coin.
    R.add(U + "img_coin-bank00", emptyBankCoin(), "empty bank slot");
    R.add(U + "ui_coin-bg_active", slot(0), "bank slot frame, highlighted");
    R.add(U + "ui_coin-bg_normal", slot(1), "bank slot frame, normal");
    R.add(U + "ui_coin-bg_deactive", slot(2), "bank slot frame, not available");
    R.add(U + "ui_merge-field01_2", cell(0), "merge board cell, open");
    R.add(U + "ui_merge-field01_1", cell(1), "merge board cell, open (alternate shade for a checker look)");
    R.add(U + "ui_merge-field02", cell(2), "merge board cell, locked");
    // Borders of 72 px on a 256 px panel leave a 112 px middle to stretch; the corner radius of 40
    // fits inside the borders, so the corners keep their shape.
    R.add(U + "merge_board_bg", uiPanel(256, 256, hex(0x7e4f2c), hex(0x9ccc5a), 40),
          "frame around the merge board", {std::nullopt, std::array<int, 4>{72, 72, 72, 72}, std::nullopt});
    R.add(U + "Merge/board_frame", uiPanel(1040, 1040, hex(0x7e4f2c), hex(0x9ccc5a), 64),
          "frame around the merge board at its use size (10.4 units; no 9-slice seams)");
    for (int i = 1; i <= 10; ++i)
        R.add(U + "Merge/stone_" + two(i), stone(i),
              std::string("merge stone ") + coinInfo(i).name + " (" + markName(coinInfo(i).mark) + ")");
    R.add(U + "Merge/btn_merge_add", mergeButton(false, false),
          "merge board add button (label on the right)");
    R.add(U + "Merge/btn_merge_add_pressed", mergeButton(false, true), "merge board add button, pressed");
    R.add(U + "Merge/btn_merge_collect", mergeButton(true, false),
          "merge board collect button (label on the right)");
    R.add(U + "Merge/btn_merge_collect_pressed", mergeButton(true, true),
          "merge board collect button, pressed");
    const char* skills[4] = {"SPEED (winged boot)", "DROP_MULTIPLIER (coins x2)", "COLLECTRADIUS (magnet)",
                             "MERGELUCK (clover)"};
    for (int k = 0; k < 4; ++k)
        R.add(U + "Skill/ico_skill0" + std::to_string(k + 1), skillIcon(k),
              std::string("skill icon ") + skills[k]);
    {
        Canvas on(40, 40), off(40, 40);
        blob(on, rrect(20, 19, 14, 14, 5), hex(0x6cc644), 3, 0.6f);
        blob(off, rrect(20, 19, 14, 14, 5), hex(0x6e6470), 3, 0.6f);
        R.add(U + "Skill/skill_point_on", on, "skill bar point, reached");
        R.add(U + "Skill/skill_point_off", off, "skill bar point, not reached");
    }

    // Fight.
    const std::string F = "MAZ/Images/Fight/";
    // 540 px / 27 = 20 units, the width given in the note. The panel, badge and portrait frame
    // below pass 100 of their own instead.
    R.folderPpu[F] = 27.0f;
    R.folderNotes[F] = "fight screen; backgrounds are 540 px wide = 20 units";
    R.add(F + "fight_bg", bigBg(540, 960, hex(0x8a6ad8), hex(0x3b2a60), 5u, false),
          "fight screen background");
    R.add(F + "fighter_panel", uiPanel(256, 256, hex(0x9a6fd8), hex(0xf6efff), 44),
          "fighter panel (portrait, items, bars)",
          {std::array<float, 2>{0.5f, 0.5f}, std::array<int, 4>{72, 72, 72, 72}, 100.0f});
    {
        Canvas vs(200, 200);
        blob(vs, offset(star(100, 100, 90, 64, 12), 2), hex(0xff8c3a), 4, 1);
        drawLabel(vs, "VS", 100, 98, 64, hex(0xfff4dc), 5);
        R.add(F + "vs_badge", vs, "VS badge between the fighters", {std::nullopt, std::nullopt, 100.0f});
        Canvas frame(220, 220);
        blob(frame, circle(110, 108, 100), hex(0xf9c431), 4, 1);
        frame.fill(circle(110, 108, 86), vgrad(20, hex(0xf6efff), 200, hex(0xd8c8f0)));
        R.add(F + "portrait_frame", frame, "round frame behind a fighter portrait",
              {std::nullopt, std::nullopt, 100.0f});
    }

    // Dungeon.
    const std::string D = "MAZ/Images/Dungeon/";
    R.folderPpu[D] = 27.0f;
    R.folderNotes[D] = "dungeon map; background 540 px wide = 20 units";
    R.add(D + "dungeon_bg", bigBg(540, 960, hex(0x6e6470), hex(0x2e2430), 9u, true),
          "dungeon map background");
    // Indexed by the same state number as dungeonLevel, so the order must stay locked, unlocked,
    // finished.
    const char* st[3] = {"locked", "unlocked", "finished"};
    for (int s = 0; s < 3; ++s)
        R.add(D + "level_" + st[s], dungeonLevel(s), std::string("dungeon level door, ") + st[s]);
}

} // namespace art
