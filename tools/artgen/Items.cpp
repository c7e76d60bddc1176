// Weapons and armour: one 128 px icon per piece, used in the maze (pick-up)
// and in the menus. Ten tiers, told apart by material colour and by trim.
#include "Draw.hpp"
#include "Ui.hpp"

#include <cstdio>

namespace art {

namespace {

// The position in the table is the tier index t, from 0 to 9. The drawing functions compare t with
// fixed limits for trim, crest, gems and stars, so moving a row changes its decoration as well as
// its colour.
struct Tier {
    const char* name;
    Col col;
};
const Tier tiers[10] = {{"wood", hex(0xb97a45)},   {"stone", hex(0xa9a097)},   {"copper", hex(0xd9824a)},
                        {"bronze", hex(0xc99a4a)}, {"iron", hex(0x9aa4b0)},    {"steel", hex(0xc8d4e0)},
                        {"gold", hex(0xf9c431)},   {"emerald", hex(0x3fbf7a)}, {"sapphire", hex(0x4a7ae8)},
                        {"ruby", hex(0xe8405a)}};

// Pads to two digits, so 3 gives "03" and file names sort in tier order. snprintf cuts off what
// does not fit in the 8 bytes, ending included.
std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

void gem(Canvas& c, float x, float y, float r, int t) {
    // Gems start at t = 6, the gold tier; callers pass t without testing it. Each of the four top
    // tiers has its own gem colour, and the last branch serves t = 9.
    if (t < 6) return;
    Col g = t == 6 ? hex(0xe8405a) : (t == 7 ? hex(0xb8ffd8) : (t == 8 ? hex(0xd8ecff) : hex(0xffe066)));
    blob(c, regular(x, y, r, 4), g, 2, 0);
}

void tierPips(Canvas& c, int t) {
    // pips along the bottom: 1..5 small, tiers 6..10 add a star
    int n = t % 5 + 1;
    // Centres the row on x = 64 with 12 px steps: t = 2 gives n = 3 and pips at 52, 64 and 76. At
    // t = 5 the count starts again at one, now with stars.
    for (int i = 0; i < n; ++i) {
        float x = 64 + (float(i) - float(n - 1) / 2) * 12;
        // The comma joins two fills into one statement, dark rim first and light face over it. The
        // branches have no braces, so a semicolon in place of the comma would break the if/else.
        if (t >= 5)
            c.fill(offset(star(x, 118, 6, 2.6f, 5), 1.2f), pal::ink),
                c.fill(star(x, 118, 6, 2.6f, 5), hex(0xffd23a));
        else
            c.fill(circle(x, 118, 4.5f), pal::ink), c.fill(circle(x, 118, 3), hex(0xfff4dc));
    }
}

// The remainder t % 5 picks the shape, so tiers 1 and 6 are both axes and differ by colour, gem
// and pips. In the axe, hammer, spear and staff the handle is drawn first and the head covers its
// end.
Canvas weapon(int t) {
    Canvas c(128, 128);
    Col m = tiers[t].col;
    Col hilt = t == 0 ? hex(0x7e4f2c) : hex(0x8a5530);
    Style st;
    st.base = m;
    st.outline = 3.5f;
    Style h;
    h.base = hilt;
    h.outline = 3.5f;
    h.shadow = 0;
    int shape = t % 5;
    float ang = 0.785f;
    // Parts are laid out upright and then turned 45 degrees about (64, 60). Gem positions do not
    // go through R; they are given directly in canvas coordinates.
    auto R = [&](const Shape& s) { return rotate(s, 64, 60, ang); };
    if (shape == 0) { // sword
        drawSword(c, 64, 60, 52, m, hilt);
        gem(c, 64 - 14, 60 + 14, 6, t);
    } else if (shape == 1) { // axe
        blob(c, R(rrect(64, 64, 5, 50, 4)), h);
        blob(c, R(smoothUnion(rrect(72, 34, 13, 14, 4), circle(82, 34, 19) & halfplane(-1, 0, -72), 4)), st);
        gem(c, 60, 50, 6, t);
    } else if (shape == 2) { // hammer
        blob(c, R(rrect(64, 70, 5, 46, 4)), h);
        blob(c, R(rrect(64, 26, 30, 16, 6)), st);
        gem(c, 64, 42, 6, t);
    } else if (shape == 3) { // spear
        blob(c, R(rrect(64, 72, 4, 52, 3)), h);
        blob(c, R(polygon({{64, 4}, {78, 30}, {64, 42}, {50, 30}})), st);
        gem(c, 64, 54, 6, t);
    } else { // staff with orb
        blob(c, R(rrect(64, 74, 5, 46, 4)), h);
        blob(c, R(circle(64, 24, 16)), st);
        c.fill(R(circle(58, 18, 5)), withA(pal::white, 0.7f));
        gem(c, 64, 64, 6, t);
    }
    tierPips(c, t);
    return c;
}

Canvas chest(int t) {
    Canvas c(128, 128);
    Style st;
    st.base = tiers[t].col;
    st.outline = 3.5f;
    Shape body = polygon({{30, 26},
                          {50, 20},
                          {64, 30},
                          {78, 20},
                          {98, 26},
                          {108, 50},
                          {94, 56},
                          {92, 104},
                          {36, 104},
                          {34, 56},
                          {20, 50}});
    blob(c, offset(body, -2), st);
    c.fill(offset(polygon({{50, 22}, {64, 34}, {78, 22}}), 1), withA(darken(st.base, 0.4f), 0.8f));
    c.fill(rrect(64, 80, 26, 3, 1), withA(darken(st.base, 0.3f), 0.8f));
    c.fill(rrect(64, 64, 2, 36, 1), withA(darken(st.base, 0.3f), 0.6f));
    // The gold trim from t = 3 follows the body outline 8 px further in, so it adapts when the
    // polygon changes.
    if (t >= 3) c.fill(ringOf(offset(body, -8), 2.5f) & halfplane(0, -1, -60), withA(hex(0xffd23a), 0.8f));
    gem(c, 64, 54, 8, t);
    tierPips(c, t);
    return c;
}

Canvas helmet(int t) {
    Canvas c(128, 128);
    Style st;
    st.base = tiers[t].col;
    st.outline = 3.5f;
    Shape dome = (circle(64, 66, 42) & halfplane(0, 1, 70)) | rrect(64, 78, 44, 12, 6);
    // The face opening is cut out before blob draws, so the canvas stays clear there instead of
    // being painted over.
    dome = dome - rrect(64, 84, 24, 10, 4);
    blob(c, dome, st);
    c.fill(rrect(64, 44, 4, 24, 2), withA(darken(st.base, 0.35f), 0.7f));
    // The crest begins at t = 4: blue for tiers 4 and 5, red from 6 on.
    if (t >= 4) {
        Style p;
        p.base = t >= 6 ? hex(0xe8544e) : hex(0x3fa9f5);
        p.outline = 3;
        p.shadow = 0;
        blob(c, capsule(64, 24, 80, 10, 7), p);
    }
    gem(c, 64, 74, 7, t);
    tierPips(c, t);
    return c;
}

Canvas gloves(int t) {
    Canvas c(128, 128);
    Style st;
    st.base = tiers[t].col;
    st.outline = 3.5f;
    // flip mirrors the thumb. With cx = 42 and -1 it runs from x = 62 to 72, with cx = 86 and 1
    // from 66 to 56, so both thumbs point to the middle. The cuff is drawn first so the mitt
    // covers the join.
    auto glove = [&](float cx, float flip) {
        Shape mitt = rrect(cx, 58, 20, 28, 16) | capsule(cx - flip * 20, 62, cx - flip * 30, 46, 7);
        Shape cuff = rrect(cx, 92, 22, 10, 5);
        Style cs = st;
        cs.base = darken(st.base, 0.2f);
        blob(c, cuff, cs);
        blob(c, mitt, st);
        c.fill(rrect(cx, 44, 14, 2, 1), withA(darken(st.base, 0.3f), 0.6f));
    };
    glove(42, -1);
    glove(86, 1);
    gem(c, 42, 92, 5, t);
    gem(c, 86, 92, 5, t);
    tierPips(c, t);
    return c;
}

// The item as it lies in the maze: a warm glow on the ground and a ring of sparkles around the
// icon, so a found thing reads as "take me" and not as scenery.
Canvas pickup(const Canvas& icon, int t) {
    Canvas c(128, 128);
    c.fill(ellipse(64, 104, 46, 15),
           radial(64, 104, 46, withA(hex(0xfff0a8), 0.85f), withA(hex(0xffc94a), 0.0f)), 2.0f);
    c.fill(ringOf(ellipse(64, 104, 38, 12), 2.5f), withA(hex(0xffd23a), 0.9f));
    c.fill(circle(64, 58, 50), radial(64, 58, 50, withA(hex(0xfff6d0), 0.55f), withA(hex(0xffe08a), 0.0f)),
           2.0f);
    // 128 px times 100/128 gives a 100 px icon at x 14 to 114 and y 6 to 106. It goes over the
    // glow and under the sparkles, so the order of these steps matters.
    c.blit(icon, 64 - 50, 56 - 50, 100.0f / 128.0f, 100.0f / 128.0f);
    const float sp[4][3] = {{18, 26, 7}, {108, 20, 6}, {112, 78, 5}, {14, 84, 5}};
    for (int i = 0; i < 4; ++i) {
        // From t = 5 the sparkles are a quarter larger, for example 7 becomes 8.75.
        float r = sp[i][2] * (t >= 5 ? 1.25f : 1.0f);
        c.fill(offset(star(sp[i][0], sp[i][1], r, r * 0.35f, 4), 1.2f), withA(pal::ink, 0.6f));
        c.fill(star(sp[i][0], sp[i][1], r, r * 0.35f, 4), hex(0xfff6c8));
    }
    return c;
}

} // namespace

void genItems() {
    Registry& R = reg();
    const std::string I = "MAZ/Images/Items/";
    R.folderPpu[I] = 8.0f;
    R.folderNotes[I] =
        "weapon and armour icons: 128 px = 16 units in the maze (pick-up); at pixel size in menus";
    // The order must match the shape branches in weapon(), as this table only supplies the word in
    // the description.
    const char* wshape[5] = {"sword", "axe", "hammer", "spear", "staff"};
    // Each tier adds eight sprites: four icons and the same four as pick-ups. The descriptions put
    // a group digit before the two-digit tier, so t = 3 gives Weapon_003, Chest_103, Helmet_203
    // and Gloves_303.
    for (int t = 0; t < 10; ++t) {
        std::string tier = tiers[t].name;
        R.add(I + "weapon_" + two(t), weapon(t),
              "weapon " + two(t) + ": " + tier + " " + wshape[t % 5] + " (for Weapon_0" + two(t) + ")");
        R.add(I + "chest_" + two(t), chest(t),
              "chest armour " + two(t) + ": " + tier + " (for Chest_1" + two(t) + ")");
        R.add(I + "helmet_" + two(t), helmet(t),
              "helmet " + two(t) + ": " + tier + " (for Helmet_2" + two(t) + ")");
        R.add(I + "gloves_" + two(t), gloves(t),
              "gloves " + two(t) + ": " + tier + " (for Gloves_3" + two(t) + ")");
        const std::string P = I + "Pickup/";
        R.add(P + "weapon_" + two(t), pickup(weapon(t), t),
              "weapon " + two(t) + " lying in the maze (glow, sparkles)");
        R.add(P + "chest_" + two(t), pickup(chest(t), t), "chest armour " + two(t) + " lying in the maze");
        R.add(P + "helmet_" + two(t), pickup(helmet(t), t), "helmet " + two(t) + " lying in the maze");
        R.add(P + "gloves_" + two(t), pickup(gloves(t), t), "gloves " + two(t) + " lying in the maze");
    }
}

} // namespace art
