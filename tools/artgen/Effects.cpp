// Effect frames: poof, portal swirl, key appear, merge burst, hit, sparkle.
#include "Draw.hpp"

namespace art {

namespace {

// Frame f runs from 1 to 5, so t goes from 0 to 1 and alpha falls from 1 to 0.15; the last frame
// is still faintly visible. The seven puffs sit a seventh of a turn apart (0.8976 rad) and drift
// from 6 to 22 px out as they shrink.
Canvas poof(int f) {
    Canvas c(64, 64);
    float t = float(f - 1) / 4.0f; // 0..1
    float a = 1.0f - t * 0.85f;
    for (int i = 0; i < 7; ++i) {
        float ang = float(i) * 0.8976f + 0.3f;
        // The hash takes i and a fixed seed but not f, so a puff keeps its own size factor through
        // all five frames.
        float d = 6 + t * 16, r = (9 - t * 4) * (0.8f + 0.4f * hash01(i, 0, 5u));
        float x = 32 + std::cos(ang) * d, y = 34 + std::sin(ang) * d * 0.8f;
        c.fill(offset(circle(x, y, r), 1.8f), withA(hex(0xb8a8a0), a));
        c.fill(circle(x, y, r), withA(hex(0xfffaf2), a));
        c.fill(circle(x - r * 0.3f, y - r * 0.3f, r * 0.45f), withA(pal::white, a));
    }
    // The radius is 7 at f = 1 and 4 at f = 2. The limit also keeps it positive: at f = 4 the
    // formula would give -2.
    if (f <= 2) c.fill(circle(32, 34, 10 - float(f) * 3), withA(pal::white, 0.9f));
    if (f >= 2) sparkles(c, 32, 32, 10 + t * 18, 4, withA(hex(0xfff3a0), a), 30u + uint32_t(f), 4);
    return c;
}

// Each frame turns the arcs by 0.785 rad, an eighth of a turn. The arcs start a quarter turn apart
// on radii 14, 19, 24 and 29, and are flattened to 0.75 in height after being built as circles.
Canvas portalFx(int f) {
    Canvas c(96, 96);
    float rot = float(f - 1) * 1.5708f / 2.0f;
    c.fill(circle(48, 48, 40), radial(48, 48, 40, withA(hex(0x9fe8ff), 0.6f), withA(hex(0x6a5acd), 0.0f)));
    for (int i = 0; i < 4; ++i) {
        float a0 = rot + float(i) * 1.5708f;
        c.fill(scale(arc(48, 48, 14 + float(i) * 5, a0, a0 + 2.2f, 4), 48, 48, 1.0f, 0.75f),
               withA(i % 2 ? hex(0xffffff) : hex(0x8fe0ff), 0.85f));
    }
    sparkles(c, 48, 48, 34, 5, pal::white, 70u + uint32_t(f), 4);
    return c;
}

Canvas keyAppear(int k) {
    Canvas c(64, 64);
    const KeyInfo& ki = keyInfo(k);
    c.fill(circle(32, 32, 30), radial(32, 32, 30, withA(lighten(ki.col, 0.4f), 0.9f), withA(ki.col, 0.0f)));
    for (int i = 0; i < 8; ++i) {
        float a = float(i) * 0.785f;
        c.fill(capsule(32 + std::cos(a) * 14, 32 + std::sin(a) * 14, 32 + std::cos(a) * 27,
                       32 + std::sin(a) * 27, 2),
               withA(lighten(ki.col, 0.6f), 0.9f));
    }
    // Drawn after the rays, which start at radius 14, so the ring at 15 hides their inner ends.
    c.fill(ringOf(circle(32, 32, 15), 2.5f), withA(pal::white, 0.9f));
    c.fill(offset(markShape(ki.mark, 32, 32, 11), 1.5f), darken(ki.col, 0.5f));
    c.fill(markShape(ki.mark, 32, 32, 11), lighten(ki.col, 0.3f));
    return c;
}

// With f from 1 to 4, t goes from 0 to 1. The ring grows from radius 18 to 58 while it thins from
// 6 to 2 px, and the outer ray ends reach 64, half the canvas, so more growth needs a larger
// canvas.
Canvas mergeFx(int f) {
    Canvas c(128, 128);
    float t = float(f - 1) / 3.0f;
    float a = 1.0f - t * 0.6f;
    c.fill(circle(64, 64, 20 + t * 40),
           radial(64, 64, 20 + t * 40, withA(hex(0xfff3a0), a), withA(hex(0xffc83a), 0)));
    c.fill(ringOf(circle(64, 64, 18 + t * 40), 6 - t * 4), withA(pal::white, a));
    for (int i = 0; i < 10; ++i) {
        float ang = float(i) * 0.628f + t * 0.3f;
        float d0 = 16 + t * 30, d1 = d0 + 10 + t * 8;
        c.fill(capsule(64 + std::cos(ang) * d0, 64 + std::sin(ang) * d0, 64 + std::cos(ang) * d1,
                       64 + std::sin(ang) * d1, 2.5f),
               withA(hex(0xffe066), a));
    }
    sparkles(c, 64, 64, 30 + t * 25, 6, withA(pal::white, a), 90u + uint32_t(f), 7);
    return c;
}

Canvas hitFx(int f) {
    Canvas c(64, 64);
    float t = float(f - 1) / 2.0f;
    // R goes from 18 to 28 over three frames; with the 2 px rim it reaches 30, inside the half
    // width of 32.
    float R = 18 + t * 10;
    Shape s = star(32, 32, R, R * 0.45f, 8, t * 0.3f);
    c.fill(offset(s, 2), withA(hex(0xa0301e), 1 - t * 0.5f));
    c.fill(s, withA(hex(0xff9f3a), 1 - t * 0.5f));
    c.fill(star(32, 32, R * 0.55f, R * 0.3f, 8, t * 0.3f), withA(hex(0xfff0a0), 1 - t * 0.5f));
    return c;
}

} // namespace

void genEffects() {
    Registry& R = reg();
    // 3.2 is 64 px over the 20 world units of a maze tile, so poof covers one tile and merge two.
    R.folderPpu["MAZ/Images/Effects/"] = 3.2f;
    R.folderNotes["MAZ/Images/Effects/"] =
        "effect frames at maze scale (on the UI canvas use them at pixel size)";
    // The loop bounds here match the divisors in the frame functions: five poof frames go with t =
    // (f - 1) / 4. Change both together, or t leaves 0..1 and alpha and radii go with it.
    for (int f = 1; f <= 5; ++f)
        R.add("MAZ/Images/Effects/poof_" + std::to_string(f), poof(f),
              "poof cloud frame " + std::to_string(f) + " of 5");
    for (int f = 1; f <= 4; ++f)
        R.add("MAZ/Images/Effects/portal_" + std::to_string(f), portalFx(f),
              "portal transport swirl frame " + std::to_string(f) + " of 4");
    for (int k = 1; k <= 5; ++k)
        R.add("MAZ/Images/Effects/key_appear_0" + std::to_string(k), keyAppear(k),
              std::string("key-slot appear flash, ") + keyInfo(k).name);
    for (int f = 1; f <= 4; ++f)
        R.add("MAZ/Images/Effects/merge_" + std::to_string(f), mergeFx(f),
              "merge burst frame " + std::to_string(f) + " of 4");
    for (int f = 1; f <= 3; ++f)
        R.add("MAZ/Images/Effects/hit_" + std::to_string(f), hitFx(f),
              "hit flash frame " + std::to_string(f) + " of 3");
    Canvas sp(32, 32);
    sp.fill(star(16, 16, 15, 3.5f, 4), withA(pal::white, 0.95f));
    sp.fill(circle(16, 16, 4), pal::white);
    R.add("MAZ/Images/Effects/sparkle", sp, "white sparkle (coin pick-up, twinkles)");
}

} // namespace art
