// Maze pieces: coins, keys, runes, doors, exit gate, levers, plates, portals,
// packs, water, blocks, sliders, light beams and small helpers.
#include "Draw.hpp"

#include <cstdio>

namespace art {

namespace {

// Pads to two digits: 7 gives "07" and 10 stays "10". The unnamed namespace keeps this helper
// apart from the one of the same name in Items.cpp.
std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

Canvas shadowBlob(int w, int h) {
    Canvas c(w, h);
    // The ellipse stops 3 px short at the sides and 2 px short at top and bottom, which leaves
    // room for the soft edge. A 36 x 14 canvas gives radii 15 and 5; w must be above 6 and h above
    // 4 for the radii to stay positive.
    c.fill(ellipse(float(w) / 2, float(h) / 2, float(w) / 2 - 3, float(h) / 2 - 2), withA(pal::shadow, 0.32f),
           4);
    return c;
}

// Engraved mark: light lip below, dark groove on top.
void engrave(Canvas& c, Mark m, float cx, float cy, float r, Col base) {
    // The light copy sits 0.09 r lower and is drawn first, so the dark mark covers all but a thin
    // lower lip. In the other order the lip would lie over the groove.
    c.fill(move(markShape(m, cx, cy, r), 0, r * 0.09f), withA(lighten(base, 0.6f), 0.9f), 1.0f);
    c.fill(markShape(m, cx, cy, r), darken(base, 0.5f), 1.0f);
}

// White raised mark with a dark rim, for coloured parts (gates, knobs, buttons).
void badgeMark(Canvas& c, Mark m, float cx, float cy, float r) {
    // Signals without a mark leave the part plain, so callers such as drawLever and drawPlate can
    // call this for any signal.
    if (m == Mark::None) return;
    // The rim has a floor of 1.2 px, which holds for r below 10. At r = 4.5, as on the portal
    // base, 12 percent would be just 0.54 px.
    c.fill(offset(markShape(m, cx, cy, r), std::max(1.2f, r * 0.12f)), withA(pal::ink, 0.75f), 1.0f);
    c.fill(markShape(m, cx, cy, r), hex(0xfffaf0), 1.0f);
}

// Builds the key lying flat with the bow on the left, the shaft to the right and two teeth below
// the shaft. Every measure scales with s, and (cx, cy) is a reference point, not the exact middle:
// with a round bow the key reaches about 0.75 s to the left and 0.62 s to the right.
Shape keyShape(int k, float cx, float cy, float s) {
    const KeyInfo& ki = keyInfo(k);
    float bx = cx - s * 0.42f, by = cy;
    float br = s * 0.42f;
    Shape bow = ki.mark == Mark::Dot ? circle(bx, by, br * 0.78f)
                                     : offset(markShape(ki.mark, bx, by, br * 1.25f), s * 0.02f);
    // Replaces the bow chosen above. The heart gets a larger radius, 1.35 br in place of 1.25 br,
    // and sits slightly higher.
    if (ki.mark == Mark::Heart) bow = offset(markShape(ki.mark, bx, by - s * 0.02f, br * 1.35f), s * 0.02f);
    Shape shaft = rrect(cx + s * 0.2f, cy, s * 0.42f, s * 0.075f, s * 0.05f);
    Shape teeth = rrect(cx + s * 0.46f, cy + s * 0.13f, s * 0.07f, s * 0.12f, s * 0.03f) |
                  rrect(cx + s * 0.27f, cy + s * 0.11f, s * 0.06f, s * 0.09f, s * 0.03f);
    Shape hole = circle(bx, by, s * 0.09f);
    // The hole is cut from the joined shape, so whatever blob draws behind it on the canvas shows
    // through.
    return ((bow | shaft | teeth) - hole);
}

Canvas drawKey(int k, int n) {
    Canvas c(n, n);
    float cx = float(n) / 2, cy = float(n) / 2;
    float ks = float(n) * 0.64f;
    // The shift of 0.07 ks to the right makes up for the longer bow side of keyShape, so the key
    // looks centred before it is tilted by 0.6 rad. For n = 44, ks is 28.16 and the shift about 2
    // px.
    Shape s = rotate(keyShape(k, cx + ks * 0.07f, cy - 1, ks), cx, cy, -0.6f);
    Style st;
    st.base = keyInfo(k).col;
    st.outline = float(n) * 0.05f;
    st.gloss = 0.45f;
    blob(c, s, st);
    // A single sparkle lands exactly on the given point, as sparkles() sets the distance to 0 for
    // n = 1. The seed therefore changes just its size from key to key.
    sparkles(c, cx - float(n) * 0.25f, cy - float(n) * 0.28f, float(n) * 0.05f, 1, pal::white,
             3u + uint32_t(k), float(n) * 0.07f);
    return c;
}

Canvas drawRune(int k, int n) {
    Canvas c(n, n);
    float h = float(n) / 2;
    Shape tab = rrect(h, h, h - 3, h - 3, float(n) * 0.22f);
    blob(c, tab, hex(0x8e8a94), 2.0f, 0.8f);
    const KeyInfo& ki = keyInfo(k);
    // glow
    c.fill(circle(h, h, h * 0.62f), radial(h, h, h * 0.62f, withA(ki.col, 0.55f), withA(ki.col, 0.0f)), 1);
    c.fill(offset(markShape(ki.mark, h, h, h * 0.78f), 1.6f), darken(ki.col, 0.55f), 1.0f);
    // The gradient runs from 0.4 h to 1.6 h, for n = 40 from y = 8 to y = 32, light at the top. It
    // covers the darker copy drawn before it, of which a 1.6 px rim stays visible.
    c.fill(markShape(ki.mark, h, h, h * 0.78f), vgrad(h * 0.4f, lighten(ki.col, 0.35f), h * 1.6f, ki.col),
           1.0f);
    return c;
}

void signalPlaque(Canvas& c, int sig, float cx, float cy, float r) {
    const SignalInfo& si = signalInfo(sig);
    // A signal without a mark gets a smaller wooden knob, 0.8 r, with a dark centre. The early
    // return keeps it from also getting the coloured disc.
    if (si.mark == Mark::None) {
        blob(c, circle(cx, cy, r * 0.8f), pal::wood, 2.0f, 0.0f);
        c.fill(circle(cx, cy, r * 0.25f), darken(pal::wood, 0.35f));
        return;
    }
    blob(c, circle(cx, cy, r), si.col, 2.0f, 0.5f);
    badgeMark(c, si.mark, cx, cy, r * 0.72f);
}

// Hedge gate. vertical: the gate sits in a vertical hedge line.
// part 0 draws the whole gate; an open gate is also drawn as its two posts apart (part 1 the left or
// top post with its leaf, part 2 the right or bottom one), so each can stand at its own depth.
Canvas drawGate(bool vertical, int sig, bool open, int part = 0) {
    // Everything below is laid out for a horizontal gate, with x along the hedge line. R and P
    // turn that into canvas coordinates, so one set of numbers serves both directions.
    const int n = 64;
    Canvas c(n, n);
    const SignalInfo& si = signalInfo(sig);
    // Signal 3 is plain wood. The others take their signal colour with a little wood mixed in, so
    // they still look painted.
    Col paint = sig == 3 ? pal::wood : mix(si.col, pal::wood, 0.15f);
    // For a vertical gate both the centre and the half sizes swap axes: a post at (7, 34) with
    // half size 7 x 11 becomes one at (34, 7) with half size 11 x 7.
    auto R = [&](float cx, float cy, float hw, float hh, float r) {
        return vertical ? rrect(cy, cx, hh, hw, r) : rrect(cx, cy, hw, hh, r);
    };
    // Swaps the point only. Marks and plaques are placed through P and then drawn upright, so they
    // stay readable on a vertical gate.
    auto P = [&](float x, float y) {
        return vertical ? std::pair<float, float>{y, x} : std::pair<float, float>{x, y};
    };
    // Part 1 keeps what lies below 32 along the gate, part 2 the rest, and part 0 both. Posts at 7
    // and 57 and leaves at 17 and 47 use the same test, so each leaf goes with its own post.
    auto inPart = [&](float px) { return part == 0 || (part == 1) == (px < 32); };
    // posts
    for (float px : {7.0f, 57.0f}) {
        if (!inPart(px)) continue;
        auto p = P(px, 34);
        blob(c, R(px, 34, 7, 11, 4), pal::stone, 2.0f, 1.0f);
        c.fill(R(px, 30, 5, 5, 3), lighten(pal::stone, 0.35f));
        auto q = P(px, 30);
        if (si.mark != Mark::None) {
            c.fill(markShape(si.mark, q.first, q.second, 5.0f), si.col);
        } else {
            c.fill(circle(q.first, q.second, 2.0f), pal::woodDark);
        }
        (void)p;
    }
    // The closed branch draws slats and plaque whatever part is, so the halves make sense only
    // with open set; genMaze asks for parts 1 and 2 only then.
    if (!open) {
        // slats
        Shape slats = R(32, 34, 22, 10, 3);
        Style st;
        st.base = paint;
        st.outline = 2.0f;
        blob(c, slats, st);
        for (int i = 0; i < 5; ++i) {
            // Five lines at 14.5, 23.25, 32, 40.75 and 49.5 divide the panel, which reaches from
            // 10 to 54.
            float x = 14.5f + float(i) * 8.75f;
            c.fill(R(x, 34, 0.8f, 9, 0.5f), withA(darken(paint, 0.45f), 0.8f), 1.0f);
        }
        c.fill(R(32, 28, 21, 1.4f, 1), withA(lighten(paint, 0.5f), 0.7f));
        c.fill(R(32, 40, 21, 1.4f, 1), withA(darken(paint, 0.3f), 0.7f));
        auto m = P(32, 34);
        // The plaque goes last, since it covers the middle slat line and the bands at the centre.
        signalPlaque(c, sig, m.first, m.second, 9.0f);
    } else {
        // swung-open leaves lie against the posts
        for (float px : {17.0f, 47.0f}) {
            if (!inPart(px)) continue;
            Style st;
            st.base = paint;
            st.outline = 2.0f;
            blob(c, R(px, 40, 3.2f, 16, 2), st);
        }
        auto m = P(32, 34);
        // The faint shadow between the leaves belongs to the whole gate and to part 1. Leaving it
        // out of part 2 keeps it from being darkened twice when the two halves lie on the same
        // tile.
        if (part != 2) c.fill(circle(m.first, m.second, 4), withA(pal::shadow, 0.12f), 3);
    }
    return c;
}

Canvas drawExitGate(bool open) {
    const int n = 64;
    Canvas c(n, n);
    Shape arch = rrect(32, 38, 28, 24, 6) | circle(32, 26, 28);
    // The circle alone would reach y = -2, above the canvas. Cutting with this rectangle limits
    // the arch to x 3..61 and y 5..63.
    arch = arch & rrect(32, 34, 29, 29, 4);
    Shape inner = rrect(32, 44, 17, 18, 2) | circle(32, 30, 17);
    // The wall is drawn without the opening, and inner is kept as its own shape. Both the closed
    // door and the light of the open one fill that same shape, so they fit the arch without extra
    // numbers.
    blob(c, arch - inner, hex(0xb3a79c), 2.5f, 1.0f);
    // stones
    for (int i = 0; i < 7; ++i) {
        // Seven dots 30 degrees apart, from pi to 2 pi. As y grows downwards, this is the upper
        // half. Radius 22.5 lies between the opening at 17 and the outer arch at 28.
        float a = float(M_PI) + float(i) * float(M_PI) / 6.0f;
        float x = 32 + std::cos(a) * 22.5f, y = 30 + std::sin(a) * 22.5f;
        c.fill(circle(x, y, 1.2f), withA(darken(pal::stone, 0.3f), 0.7f));
    }
    c.fill(star(32, 7, 5.5f, 2.5f, 5), pal::gold);
    c.fill(ringOf(star(32, 7, 5.5f, 2.5f, 5), 1.2f), pal::ink);
    // The closed state paints one door leaf over the whole opening and splits it with a thin seam,
    // two bands and two knobs. The open state fills the opening with light first, then lays the
    // narrow folded doors over its sides.
    if (!open) {
        Style st;
        st.base = hex(0xa0602f);
        st.outline = 2.0f;
        st.shadow = 0;
        blob(c, inner, st);
        c.fill(rrect(32, 44, 0.9f, 18, 0.5f), darken(st.base, 0.45f));
        for (float y : {32.0f, 50.0f})
            c.fill(rrect(32, y, 16, 1.6f, 1), hex(0x5d4a40));
        blob(c, circle(37, 44, 2.6f), pal::gold, 1.2f, 0);
        blob(c, circle(27, 44, 2.6f), pal::gold, 1.2f, 0);
    } else {
        c.fill(inner, radial(32, 50, 30, hex(0xfff6c8), hex(0xffc95a)));
        // A second fill 3 px further in makes the light brighter towards the middle of the
        // opening.
        c.fill(offset(inner, -3), radial(32, 50, 22, hex(0xffffff), withA(hex(0xfff0b0), 0.5f)));
        // doors folded back
        Style st;
        st.base = hex(0xa0602f);
        st.outline = 1.6f;
        st.shadow = 0;
        blob(c, rrect(17.5f, 46, 3, 15, 1.5f), st);
        blob(c, rrect(46.5f, 46, 3, 15, 1.5f), st);
        sparkles(c, 32, 40, 10, 4, pal::white, 91u, 3.2f);
    }
    return c;
}

Canvas drawLever(int sig, bool pulled) {
    const int n = 64;
    Canvas c(n, n);
    const SignalInfo& si = signalInfo(sig);
    blob(c, rrect(32, 46, 22, 10, 8), pal::stone, 2.5f, 1.0f);
    c.fill(rrect(32, 46, 13, 3, 3), darken(pal::stone, 0.45f));
    c.fill(rrect(32, 53, 16, 1.5f, 1.5f), withA(si.col, 0.95f));
    float ang = pulled ? 0.65f : -0.65f;
    // The angle is measured from straight up, hence sin for x and minus cos for y. At 0.65 the
    // knob centre is near (47.7, 25.3) when pulled and near (16.3, 25.3) when not.
    float kx = 32 + std::sin(ang) * 26, ky = 46 - std::cos(ang) * 26;
    Style st;
    st.base = hex(0x8b8f99);
    st.outline = 2.0f;
    st.shadow = 0.8f;
    // The stick is drawn before the knob, and both use (kx, ky), so the knob hides the upper end
    // of the stick.
    blob(c, capsule(32, 46, kx, ky, 3), st);
    Style kn;
    kn.base = si.col;
    kn.outline = 2.2f;
    blob(c, circle(kx, ky, 9.5f), kn);
    badgeMark(c, si.mark, kx, ky + 0.5f, 6.2f);
    return c;
}

Canvas drawPlate(int sig, bool down) {
    const int n = 64;
    Canvas c(n, n);
    const SignalInfo& si = signalInfo(sig);
    // The stone frame and its dark recess are the same in both states, so a change of sprite moves
    // just the button inside.
    blob(c, rrect(32, 33, 27, 27, 9), hex(0x9d948b), 2.5f, 0.8f);
    c.fill(rrect(32, 33, 21, 21, 6), darken(hex(0x9d948b), 0.35f));
    // A pressed plate has a flat, duller face at y = 34 and returns early. The raised one below
    // sits 5 px higher, at y = 29, with a longer shadow and a dark front edge.
    if (down) {
        Col b = sig == 3 ? hex(0x9a7656) : mix(si.col, hex(0x8a8078), 0.35f);
        c.fill(rrect(32, 34, 19, 19, 5), vgrad(15, darken(b, 0.1f), 53, b));
        c.fill(ringOf(rrect(32, 34, 19, 19, 5), 1.5f), withA(pal::ink, 0.5f));
        // This mark is drawn without badgeMark, in a pale tone of the face, so the test for None
        // has to be made here.
        if (si.mark != Mark::None) c.fill(markShape(si.mark, 32, 34, 10), withA(lighten(b, 0.45f), 0.9f));
        return c;
    }
    Col b = sig == 3 ? hex(0xb7875c) : si.col;
    Style st;
    st.base = b;
    st.outline = 2.0f;
    st.shadowDy = 4.0f;
    blob(c, rrect(32, 29, 19, 18, 6), st);
    c.fill(rrect(32, 44, 17, 2.5f, 2), withA(darken(b, 0.35f), 0.8f));
    badgeMark(c, si.mark, 32, 29, 10);
    return c;
}

Canvas drawGlow() {
    const int n = 96;
    Canvas c(n, n);
    // Soft halo first, then two rings around (48, 52), a little below the middle of the halo. At
    // 3.2 px per unit the 96 px canvas covers one and a half tiles and so reaches past the 64 px
    // portal base.
    c.fill(circle(48, 48, 46), radial(48, 48, 46, withA(hex(0x9fe8ff), 0.75f), withA(hex(0x3fa9f5), 0.0f)),
           2);
    c.fill(ringOf(ellipse(48, 52, 30, 22), 3), withA(hex(0xe8fbff), 0.8f), 2);
    c.fill(ringOf(ellipse(48, 52, 20, 14), 2), withA(hex(0xffffff), 0.6f), 2);
    sparkles(c, 48, 44, 30, 7, hex(0xffffff), 55u, 4);
    return c;
}

Canvas drawPortalBase(int sig) {
    const int n = 64;
    Canvas c(n, n);
    const SignalInfo& si = signalInfo(sig);
    blob(c, ellipse(32, 34, 29, 24), hex(0xa59b92), 2.5f, 1.0f);
    // Signal 3 takes a light brown of its own for the ring; the others use their signal colour.
    // The swirl below derives from ringC too, so ring and swirl change together.
    Col ringC = sig == 3 ? hex(0xc98b52) : si.col;
    c.fill(ellipse(32, 34, 22, 17), darken(ringC, 0.15f));
    c.fill(ellipse(32, 35, 16, 12), radial(32, 35, 16, hex(0x2a2450), hex(0x4a3f8a)));
    // swirl
    for (int i = 0; i < 3; ++i) {
        // Each arc is 1.9 rad long and starts 2.1 rad after the last, which leaves a small gap
        // between them. The stretch of 1.3 in width fits the round arcs to the wide ellipse: 8.5
        // becomes about 11, inside the radius of 16.
        float a0 = float(i) * 2.1f;
        c.fill(scale(arc(32, 35, 8.5f, a0, a0 + 1.9f, 2.2f), 32, 35, 1.3f, 1.0f),
               withA(lighten(ringC, 0.5f), 0.9f));
    }
    // marks around the ring
    for (int i = 0; i < 4; ++i) {
        // The marks sit on the diagonals, at 45, 135, 225 and 315 degrees. The radii 25 and 20
        // follow the flattened base rather than a circle.
        float a = float(i) * float(M_PI) / 2 + float(M_PI) / 4;
        float x = 32 + std::cos(a) * 25, y = 34 + std::sin(a) * 20;
        // An unmarked signal gets plain pale dots, because badgeMark would draw nothing for it.
        if (si.mark == Mark::None)
            c.fill(circle(x, y, 2.5f), hex(0xfff2dc));
        else
            badgeMark(c, si.mark, x, y, 4.5f);
    }
    return c;
}

Canvas drawPack(int kind) {
    // 0 neutral inactive, 1 neutral active, 2 oxygen L, 3 oxygen XL, 4 health L, 5 health XL
    int n = kind < 2 ? 44 : (kind == 2 || kind == 4 ? 52 : 60);
    Canvas c(n, n);
    float h = float(n) / 2;
    if (kind < 2) {
        // Only the active pack has the halo, and it must come before the box, which would
        // otherwise be covered by it.
        if (kind == 1)
            c.fill(circle(h, h, h - 1),
                   radial(h, h, h, withA(hex(0xfff3a0), 0.8f), withA(hex(0xffd23a), 0.0f)), 1);
        Style st;
        st.base = kind == 1 ? hex(0xfff1c9) : hex(0xe2d9cc);
        st.outline = 2.2f;
        blob(c, rrect(h, h + 1, h - 7, h - 8, 8), st);
        c.fill(rrect(h, h - (h - 8) + 3, h * 0.45f, 2.5f, 2), withA(darken(st.base, 0.3f), 0.9f));
        c.fill(circle(h, h + 2, h * 0.42f), kind == 1 ? hex(0xffffff) : hex(0xf3ede4));
        c.fill(ringOf(circle(h, h + 2, h * 0.42f), 1.5f), withA(pal::ink, 0.45f));
        return c;
    }
    if (kind == 2 || kind == 3) {
        Style st;
        st.base = hex(0x52b8ef);
        st.outline = 2.5f;
        // Draws one tank centred on x with half width w: body, then neck, then a white band. It
        // shares st and h with the caller by reference.
        auto tank = [&](float x, float w) {
            blob(c, rrect(x, h + 4, w, h - 9, w * 0.9f), st);
            blob(c, rrect(x, 8, w * 0.45f, 4, 2), pal::stone, 2.0f, 0);
            c.fill(rrect(x, h + 4, w * 0.75f, 3, 1.5f), withA(hex(0xffffff), 0.85f));
        };
        if (kind == 2) {
            tank(h, 13);
        } else {
            // With h = 30 the tanks are centred on 18 and 42 and are 22 px wide, so they cover
            // 7..29 and 31..53 with a 2 px gap.
            tank(h - 12, 11);
            tank(h + 12, 11);
        }
        for (int i = 0; i < (kind == 2 ? 3 : 5); ++i) {
            // The second hash argument separates the values for x, y and radius. The seed is
            // fixed, so each run of the tool puts the bubbles in the same places.
            float x = h + (hash01(i, 0, 7u) - 0.5f) * float(n) * 0.6f;
            float y = float(n) * 0.3f + hash01(i, 1, 7u) * float(n) * 0.5f;
            float r = 2.5f + 2.5f * hash01(i, 2, 7u);
            c.fill(ringOf(circle(x, y, r), 1.3f), withA(hex(0xe8fbff), 0.95f));
        }
        return c;
    }
    if (kind == 4) {
        Style st;
        st.base = hex(0xfaf4ec);
        st.outline = 2.5f;
        blob(c, rrect(h, h + 3, h - 5, h - 10, 7), st);
        c.fill(rrect(h, 13, 8, 4, 2), hex(0xd8cfc4));
        c.fill(ringOf(rrect(h, 13, 8, 4, 2), 1.5f), withA(pal::ink, 0.6f));
        // The two bars are joined into one shape and filled once, which gives a cross without a
        // visible overlap.
        c.fill(rrect(h, h + 3, 10, 3.5f, 1.5f) | rrect(h, h + 3, 3.5f, 10, 1.5f), hex(0xef4b5a));
        return c;
    }
    // kind 5: big heart crate
    drawCrate(c, h, h + 2, h - 5);
    // The heart goes over the crate drawn just before; this end of the function also serves any
    // kind above 5.
    drawHeart(c, h, h + 1, h * 0.5f);
    return c;
}

} // namespace

// Apart from the minimum widths, everything scales with n, so the same code serves small maze
// coins and large ones. For n = 36, R is 14.4 and the outline 1.62 px.
Canvas drawCoin(int n, int currency, bool spark) {
    Canvas c(n, n);
    const CoinInfo& ci = coinInfo(currency);
    // The disc sits 2 percent above the middle, which leaves more space below for the shadow,
    // itself moved down by 5 percent of n.
    float cx = float(n) / 2, cy = float(n) / 2 - float(n) * 0.02f, R = float(n) * 0.4f;
    Style st;
    st.base = ci.col;
    st.outline = std::max(1.5f, float(n) * 0.045f);
    st.shadowDy = float(n) * 0.05f;
    st.gloss = 0.3f;
    blob(c, circle(cx, cy, R), st);
    c.fill(ringOf(circle(cx, cy, R * 0.8f), std::max(1.0f, float(n) * 0.03f)),
           withA(darken(ci.col, 0.25f), 0.65f));
    engrave(c, ci.mark, cx, cy + float(n) * 0.01f, R * 0.62f, ci.col);
    // With n = 1 and radius 0 the sparkle lies exactly at the upper left of the disc, 0.55 R from
    // the centre on each axis.
    if (spark) sparkles(c, cx - R * 0.55f, cy - R * 0.55f, 0, 1, pal::white, 1u, float(n) * 0.09f);
    return c;
}

// Draws into the caller's canvas and scales with half, so pack, block, carried block and filled
// water hole share one look. From back to front: box, inner frame, diagonal board from lower left
// to upper right, its highlight, and four nails.
void drawCrate(Canvas& c, float cx, float cy, float half) {
    Style st;
    st.base = hex(0xc88a4e);
    // The 2 px floor applies below half = 20: a crate of 26 gets 2.6, while the carried one of 13
    // gets 2 instead of 1.3, so small crates keep a visible outline.
    st.outline = std::max(2.0f, half * 0.1f);
    blob(c, rrect(cx, cy, half, half, half * 0.18f), st);
    Col dark = darken(st.base, 0.4f);
    float in = half * 0.72f;
    c.fill(ringOf(rrect(cx, cy, in, in, half * 0.08f), half * 0.09f), withA(dark, 0.75f));
    c.fill(capsule(cx - in, cy + in, cx + in, cy - in, half * 0.1f), withA(dark, 0.75f));
    c.fill(capsule(cx - in, cy + in - half * 0.05f, cx + in, cy - in - half * 0.05f, half * 0.05f),
           withA(lighten(st.base, 0.35f), 0.6f));
    for (float sx : {-1.0f, 1.0f})
        for (float sy : {-1.0f, 1.0f})
            c.fill(circle(cx + sx * half * 0.84f, cy + sy * half * 0.84f, half * 0.06f), hex(0x5a4035));
}

// Positions and sizes come only from i and seed, so equal arguments give an equal picture. Effect
// frames pass a different seed for each frame to make the sparkles jump. With n at 0 or below
// nothing is drawn.
void sparkles(Canvas& c, float cx, float cy, float r, int n, Col col, uint32_t seed, float size) {
    for (int i = 0; i < n; ++i) {
        // A lone sparkle is pinned to the centre. Otherwise the distance starts at 0.3 r, so a
        // group does not bunch up in the middle. The columns 0, 1 and 2 give separate values for
        // angle, distance and size.
        float a = hash01(i, 0, seed) * 6.2832f, d = r * (n == 1 ? 0.0f : (0.3f + 0.7f * hash01(i, 1, seed)));
        float x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
        float s = size * (0.6f + 0.5f * hash01(i, 2, seed));
        c.fill(star(x, y, s, s * 0.28f, 4), col, 1.0f);
    }
}

void drawHeart(Canvas& c, float cx, float cy, float r, Col col) {
    Style st;
    st.base = col;
    // The minimum of 1.5 px holds up to r = 12.5, so the heart mark with r = 8.5 gets 1.5 rather
    // than about 1.
    st.outline = std::max(1.5f, r * 0.12f);
    blob(c, heart(cx, cy, r), st);
}

void drawStar(Canvas& c, float cx, float cy, float r, bool gold, float outline) {
    Style st;
    st.base = gold ? hex(0xffc83a) : hex(0xb9b3ad);
    st.outline = outline;
    st.gloss = 0.4f;
    // The star is built at 0.92 r and then grown by 0.08 r, which brings it back to about r. The
    // centre is moved down by 0.06 r.
    blob(c, offset(star(cx, cy + r * 0.06f, r * 0.92f, r * 0.44f, 5), r * 0.08f), st);
}

// Draws every maze sprite and hands it to the shared registry with its path and a description.
// Paths are fixed names that other descriptions refer to, so renaming one here is a change for
// whoever loads it.
void genMaze() {
    Registry& R = reg();
    const std::string ppuNote = "maze scale: 64 px = one tile = 20 world units";
    // 3.2 comes from the note above: 64 px divided by 20 units. All five folders need the same
    // value, or pieces from different folders would no longer fit the same tile.
    R.folderPpu["MAZ/Images/KeyRunes/"] = 3.2f;
    R.folderPpu["MAZ/Images/Doors/"] = 3.2f;
    R.folderPpu["MAZ/Images/Interactable/"] = 3.2f;
    R.folderPpu["MAZ/Elements/Images/"] = 3.2f;
    R.folderPpu["MAZ/Images/Pieces/"] = 3.2f;
    R.folderNotes["MAZ/Images/KeyRunes/"] = ppuNote;
    R.folderNotes["MAZ/Images/Doors/"] = ppuNote;
    R.folderNotes["MAZ/Images/Interactable/"] = ppuNote;
    R.folderNotes["MAZ/Elements/Images/"] = "oxygen and health packs, maze scale";
    R.folderNotes["MAZ/Images/Pieces/"] = "coins, water, block, slider, portals, beams, arrows; maze scale";

    // Keys and runes.
    for (int k = 1; k <= 5; ++k) {
        const KeyInfo& ki = keyInfo(k);
        // k runs from 1 to 5, and the digit is appended to a written 0, giving img_rune01 to
        // img_rune05. Rune and key take mark and colour from the same KeyInfo, which is how they
        // are seen to belong together.
        R.add("MAZ/Images/KeyRunes/img_rune0" + std::to_string(k), drawRune(k, 40),
              std::string("key rune ") + ki.name + " (" + markName(ki.mark) +
                  "): hero key slot and lock socket");
        R.add("MAZ/Images/KeyRunes/img_key01_" + std::to_string(k), drawKey(k, 44),
              std::string("key on the ground, ") + ki.name + " (bow shaped as a " + markName(ki.mark) + ")");
    }
    R.add("MAZ/Images/Pieces/shadow_key", shadowBlob(36, 14), "soft shadow under a key");
    R.add("MAZ/Images/Pieces/shadow_coin", shadowBlob(32, 12), "soft shadow under a coin");
    R.add("MAZ/Images/Pieces/shadow_round", shadowBlob(56, 20),
          "soft shadow under the hero, NPCs and enemies");

    // Doors: 01..04 horizontal (BROWN, BLUE, RED, GREEN), 05..08 vertical.
    const int sigOf[4] = {3, 1, 0, 2};
    // The file number is g + 1: the first four are horizontal, the next four vertical, both in the
    // colour order of sigOf. For g = 5, vert is true and g % 4 is 1, so gate06 is the vertical
    // gate of signal 1.
    for (int g = 0; g < 8; ++g) {
        bool vert = g >= 4;
        int sig = sigOf[g % 4];
        const std::string base = "MAZ/Images/Doors/img_hedge01_gate0" + std::to_string(g + 1);
        // The shared start of the description; it ends in a comma and a space so that each add can
        // append its state.
        const std::string what = std::string(vert ? "vertical" : "horizontal") + " hedge gate, " +
                                 (sig == 3 ? "plain/BROWN" : signalInfo(sig).name) + " (" +
                                 markName(signalInfo(sig).mark) + "), ";
        R.add(base + "_1", drawGate(vert, sig, false), what + "closed");
        R.add(base + "_2", drawGate(vert, sig, true), what + "open (whole; the game draws the posts below)");
        // Open: the two posts apart (the hero walks between them), placed on the same tile.
        R.add(base + "_2a", drawGate(vert, sig, true, 1),
              what + "open, " + (vert ? "top" : "left") + " post");
        R.add(base + "_2b", drawGate(vert, sig, true, 2),
              what + "open, " + (vert ? "bottom" : "right") + " post");
    }
    R.add("MAZ/Images/Doors/img_gate-close_01", drawExitGate(false), "exit door, closed");
    R.add("MAZ/Images/Doors/img_gate-open_01", drawExitGate(true), "exit door, open");

    // Levers and plates.
    struct L {
        const char* id;
        int sig;
    };
    // The file ids do not follow the signal order: 03 is signal 0, 02 is 1, 04 is 2 and 01 is 3.
    // Keep the pairs together when adding one.
    for (L l : {L{"03", 0}, L{"02", 1}, L{"04", 2}, L{"01", 3}}) {
        std::string nm = signalInfo(l.sig).name;
        R.add(std::string("MAZ/Images/Interactable/img_ground-switch") + l.id + "_1", drawLever(l.sig, false),
              "lever " + nm + ", up" +
                  (l.sig == 3 ? " (spare: BROWN levers have no sprite in the game)" : ""));
        R.add(std::string("MAZ/Images/Interactable/img_ground-switch") + l.id + "_2", drawLever(l.sig, true),
              "lever " + nm + ", pulled");
    }
    // Signal 3 is left out here because its two plates are added below with their own
    // descriptions.
    for (L l : {L{"03", 0}, L{"02", 1}, L{"04", 2}}) {
        std::string nm = signalInfo(l.sig).name;
        R.add(std::string("MAZ/Images/Interactable/img_ground-btn") + l.id + "_1", drawPlate(l.sig, false),
              "trigger plate " + nm + ", up");
        R.add(std::string("MAZ/Images/Interactable/img_ground-btn") + l.id + "_2", drawPlate(l.sig, true),
              "trigger plate " + nm + ", down (spare; the game shows img_ground-btn01_2)");
    }
    R.add("MAZ/Images/Interactable/img_ground-btn01_1", drawPlate(3, false),
          "trigger plate BROWN raised (spare)");
    R.add("MAZ/Images/Interactable/img_ground-btn01_2", drawPlate(3, true),
          "trigger plate pressed (every colour) and BROWN plate up");
    R.add("MAZ/Images/Interactable/img_teleport-glow_blue", drawGlow(),
          "portal glow while a portal is active");

    // Packs.
    R.add("MAZ/Elements/Images/triggerplate_inactive", drawPack(0),
          "small oxygen pack and medium health pack (neutral; add mark_oxygen / mark_health as a child)");
    // The file names in this folder do not tell what is drawn; triggerplate_active, portal,
    // falling and wall all hold packs. Go by the kind passed to drawPack and by the description.
    R.add("MAZ/Elements/Images/triggerplate_active", drawPack(1),
          "medium oxygen pack and small health pack (neutral, glowing; add the mark as a child)");
    R.add("MAZ/Elements/Images/portal", drawPack(2), "large oxygen pack (tank)");
    R.add("MAZ/Elements/Images/falling", drawPack(3), "extra large oxygen pack (twin tanks)");
    R.add("MAZ/Elements/Images/underground", drawPack(4), "large health pack (first-aid box)");
    R.add("MAZ/Elements/Images/wall", drawPack(5), "extra large health pack (heart crate)");
    {
        Canvas m(24, 24);
        for (auto [x, y, r] :
             {std::tuple{9.0f, 14.0f, 6.0f}, std::tuple{17.0f, 8.0f, 4.0f}, std::tuple{18.0f, 17.0f, 3.0f}}) {
            // For each bubble the dark disc, 1.5 px larger, comes first, then the gradient, then a
            // small highlight at the upper left. The gradient ends are tied to y and r, so each
            // bubble has the full light-to-blue range.
            m.fill(circle(x, y, r + 1.5f), hex(0x1d5f8f));
            m.fill(circle(x, y, r), vgrad(y - r, hex(0xd8f6ff), y + r, hex(0x6cc9f2)));
            m.fill(circle(x - r * 0.35f, y - r * 0.35f, r * 0.28f), pal::white);
        }
        R.add("MAZ/Images/Pieces/mark_oxygen", m, "oxygen mark (bubbles), child sprite on the neutral packs");
        Canvas hm(24, 24);
        drawHeart(hm, 12, 11, 8.5f);
        R.add("MAZ/Images/Pieces/mark_health", hm, "health mark (heart), child sprite on the neutral packs");
    }

    // Coins for the maze (the bank sprites are the large ones in UI/).
    for (int i = 1; i <= 10; ++i) {
        // Coins count from 1 to 10, and two(i) keeps the names equally long, from coin_01 to
        // coin_10. At 36 px a coin is 11.25 units wide.
        const CoinInfo& ci = coinInfo(i);
        R.add("MAZ/Images/Pieces/coin_" + two(i), drawCoin(36, i),
              std::string("maze coin ") + ci.name + " (" + markName(ci.mark) + ")");
    }

    // Water, block, slider.
    {
        Canvas w(64, 64);
        // The uneven outline is made once and used for both the open and the filled hole, so the
        // bank does not move when the sprite changes.
        Shape pool = wobble(rrect(32, 32, 30, 30, 12), 1.2f, 0.15f, 4u);
        w.fill(move(pool, 0, 2), withA(pal::shadow, 0.25f), 3);
        w.fill(offset(pool, 2), hex(0x8a7a5a));
        w.fill(pool, vgrad(2, hex(0x2f86c8), 62, hex(0x4fb8ea)));
        // The pool minus a copy moved 5 px down leaves a strip along the upper edge, which reads
        // as the shaded inner side of the bank.
        w.fill(pool - move(pool, 0, 5), withA(hex(0x1d5f9a), 0.7f), 1.5f);
        for (auto [x, y] : {std::pair{20.0f, 26.0f}, std::pair{40.0f, 40.0f}, std::pair{38.0f, 20.0f}})
            w.fill(arc(x, y, 6, 3.6f, 5.8f, 2.0f), withA(pal::waterLight, 0.9f));
        R.add("MAZ/Images/Pieces/water", w, "water hole (blocks the hero until a block fills it)");
        Canvas wf(64, 64);
        wf.fill(offset(pool, 2), hex(0x8a7a5a));
        wf.fill(pool, hex(0x3f9fd8));
        drawCrate(wf, 32, 32, 24);
        // Drawn after the crate: a darker band 5 px wide along the bank, then a thin blue tint
        // over the crate, so that it looks sunk. Before the crate, the tint would be hidden.
        wf.fill(pool - offset(pool, -5), withA(hex(0x2f86c8), 0.8f), 1.5f);
        wf.fill(rrect(32, 32, 24, 24, 4), withA(hex(0x2f86c8), 0.25f));
        R.add("MAZ/Images/Pieces/water_filled", wf, "water hole filled by a block (walkable)");
    }
    {
        Canvas b(64, 64);
        drawCrate(b, 32, 31, 26);
        R.add("MAZ/Images/Pieces/block", b, "pushable / carryable block (crate)");
        Canvas bs(32, 32);
        // Drawn anew at half the size instead of scaling the 64 px picture, so the outline keeps
        // its minimum width.
        drawCrate(bs, 16, 15, 13);
        R.add("MAZ/Images/Pieces/block_carried", bs, "block shown above the hero while carried");
    }
    {
        Canvas s(64, 64);
        Style st;
        st.base = hex(0xa9b3bf);
        st.outline = 2.5f;
        // The twelve points reach 28 px, or 29 after the offset, which leaves 3 px to the canvas
        // edge for the 2.5 px outline.
        blob(s, offset(star(32, 32, 28, 19, 12, 0.1f), 1.0f), st);
        blob(s, circle(32, 32, 14), hex(0xe8544e), 2.0f, 0.5f);
        s.fill(circle(32, 32, 5), hex(0x5a3a40));
        s.fill(circle(29, 29, 2), withA(pal::white, 0.8f));
        R.add("MAZ/Images/Pieces/slider", s, "slider hazard (spiked roller that slides back and forth)");
        Canvas t(64, 16);
        t.fill(rrect(32, 8, 31, 5, 5), hex(0x7a6a5e));
        t.fill(rrect(32, 8, 29, 2, 2), hex(0x4d3f38));
        // The two 8s go with the rounded ends of the groove, which take up x 1..6 and 58..63 and
        // so lie within the outer 8 px on each side. Between them the picture is the same in every
        // column, so stretching does not show.
        R.add("MAZ/Images/Pieces/slider_track", t, "slider rail groove (stretch along the slide distance)",
              {std::nullopt, std::array<int, 4>{8, 0, 8, 0}, std::nullopt});
    }

    // Portals.
    const char* sigNames[4] = {"red", "blue", "green", "brown"};
    // sigNames is indexed by signal number and gives the file suffix, while the description takes
    // its name from signalInfo; the two orders have to agree.
    for (int s = 0; s < 4; ++s)
        R.add(std::string("MAZ/Images/Pieces/portal_base_") + sigNames[s], drawPortalBase(s),
              std::string("portal base, ") + signalInfo(s).name + " pair (" + markName(signalInfo(s).mark) +
                  ")");
    {
        Canvas bg(48, 12);
        blob(bg, rrect(24, 5.5f, 22, 4, 4), hex(0x4a3a44), 1.5f, 0.6f);
        R.add("MAZ/Images/Pieces/portal_timebar_bg", bg, "portal time bar background");
        Canvas fg(44, 6);
        fg.fill(rrect(22, 3, 22, 3, 3), vgrad(0, hex(0xbff3ff), 6, hex(0x44b8f0)));
        // The pivot (0, 0.5) is the middle of the left edge, so scaling x shortens the bar from
        // the right while its left end stays in place.
        R.add("MAZ/Images/Pieces/portal_timebar_fill", fg,
              "portal time bar fill (child \"Bar\", scale x from the left)",
              {std::array<float, 2>{0.0f, 0.5f}, std::nullopt, std::nullopt});
    }

    // Exit marker, arrows, reset.
    {
        Canvas e(64, 64);
        e.fill(circle(32, 34, 28),
               radial(32, 34, 28, withA(hex(0xfff3a0), 0.9f), withA(hex(0xffd23a), 0.0f)));
        blob(e, ellipse(32, 40, 20, 12), hex(0xf4c34a), 2.0f, 0.6f);
        e.fill(ellipse(32, 39, 13, 7), hex(0xfff0b0));
        drawStar(e, 32, 24, 13, true, 2.5f);
        R.add("MAZ/Images/Pieces/exit", e, "exit spot behind the exit door (reaching it wins the level)");
        Canvas a(40, 48);
        // The tip is at y = 44, near the bottom. The pivot (0.5, 0) set below lies at the bottom
        // middle, so the arrow is placed by its tip; the sideways arrow does the same with its
        // right edge.
        Shape arrow = polygon({{20, 44}, {3, 24}, {13, 24}, {13, 4}, {27, 4}, {27, 24}, {37, 24}});
        blob(a, offset(arrow, -1.0f), hex(0xffc83a), 2.5f, 1.0f);
        R.add("MAZ/Images/Pieces/arrow_final", a, "bouncing arrow over the final door (points down)",
              {std::array<float, 2>{0.5f, 0.0f}, std::nullopt, std::nullopt});
        Canvas as(48, 40);
        Shape side = polygon({{44, 20}, {24, 3}, {24, 13}, {4, 13}, {4, 27}, {24, 27}, {24, 37}});
        blob(as, offset(side, -1.0f), hex(0xffc83a), 2.5f, 1.0f);
        R.add("MAZ/Images/Pieces/arrow_final_side", as,
              "bouncing arrow beside a vertical final door (points right; mirror for left)",
              {std::array<float, 2>{1.0f, 0.5f}, std::nullopt, std::nullopt});
        Canvas g(48, 48);
        Shape ga = polygon({{44, 24}, {24, 6}, {24, 16}, {5, 16}, {5, 32}, {24, 32}, {24, 42}});
        g.fill(move(offset(ga, 1), 0, 2), withA(pal::shadow, 0.25f), 2);
        g.fill(offset(ga, 1.5f), withA(hex(0xffffff), 0.9f));
        g.fill(ga, vgrad(6, hex(0xffd65a), 42, hex(0xf29a2e)));
        R.add("MAZ/Images/Pieces/arrow_ground", g, "ground arrow hint (points right; rotate for other ways)");
        Canvas r(64, 64);
        blob(r, circle(32, 33, 27), hex(0x9d948b), 2.5f, 0.8f);
        blob(r, circle(32, 31, 20), hex(0xf29a2e), 2.0f, 0.4f);
        // The arc starts at -2.4 rad, near (24, 24), and the triangle below is placed there as the
        // arrowhead. Changing the start angle means moving the triangle too.
        r.fill(arc(32, 31, 11, -2.4f, 2.2f, 4.5f), pal::white);
        r.fill(polygon({{16, 24}, {26, 22}, {20, 32}}), pal::white);
        R.add("MAZ/Images/Pieces/reset", r, "reset control (press twice to restart the level)");
        Canvas rs(64, 64);
        // Base and button have the same centres and radii as in the reset sprite, so the swap
        // after the first press changes just the colour and the sign.
        blob(rs, circle(32, 33, 27), hex(0x9d948b), 2.5f, 0.8f);
        blob(rs, circle(32, 31, 20), hex(0xe8544e), 2.0f, 0.4f);
        rs.fill(rrect(32, 26, 3.5f, 9, 3), pal::white);
        rs.fill(circle(32, 40, 3.5f), pal::white);
        R.add("MAZ/Images/Pieces/reset_sure", rs, "reset control after the first press (asks: sure?)");
        // The finish of a timed run: a chequered band across the cell with a little flag.
        Canvas fl(64, 64);
        fl.fill(rrect(32, 40, 28, 9, 3), withA(pal::shadow, 0.25f), 2);
        // Two rows of seven 8 px squares cover x 4..60 and y 30..46. The sum i + j alternates the
        // colours in both directions.
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 2; ++j)
                fl.fill(rrect(8.0f + 8.0f * float(i), 34.0f + 8.0f * float(j), 4, 4, 0.5f),
                        (i + j) % 2 ? hex(0x3b2a35) : hex(0xfff4dc));
        fl.fill(capsule(50, 32, 50, 6, 1.6f), pal::woodDark);
        Style flag;
        flag.base = hex(0xe8544e);
        flag.outline = 2.0f;
        blob(fl, polygon({{51, 6}, {62, 11}, {51, 17}}), flag);
        R.add("MAZ/Images/Pieces/finish_line", fl, "finish line of a timed run (chequered band and flag)");
    }

    // Light beams.
    {
        Canvas em(64, 64);
        blob(em, rrect(32, 48, 20, 10, 6), pal::stone, 2.5f, 1.0f);
        Style cr;
        cr.base = hex(0xffd84a);
        cr.outline = 2.0f;
        blob(em, polygon({{32, 6}, {44, 22}, {38, 44}, {26, 44}, {20, 22}}), cr);
        em.fill(polygon({{32, 9}, {36, 22}, {32, 40}}), withA(pal::white, 0.6f));
        R.add("MAZ/Images/Pieces/beam_emitter", em, "light-beam emitter (beam leaves from the top)");
        Canvas mi(64, 64);
        blob(mi, rrect(32, 50, 16, 7, 5), pal::woodDark, 2.0f, 1.0f);
        // Frame and glass are both turned by 45 degrees about (32, 30); with different centres the
        // glass would slip out of its frame. A mirror at 45 degrees is what turns a beam by a
        // right angle.
        blob(mi, rotate(rrect(32, 30, 6, 22, 4), 32, 30, 0.785f), hex(0xc5ccd6), 2.0f, 0.5f);
        mi.fill(rotate(rrect(32, 30, 2.5f, 19, 2), 32, 30, 0.785f),
                vgrad(10, hex(0xeaf6ff), 50, hex(0x8fc8ee)));
        R.add("MAZ/Images/Pieces/beam_mirror", mi, "mirror that turns the light beam by 90 degrees");
        // Index 0 makes the dark receiver and 1 the lit one. The halo is drawn before the stand
        // and the ball so it stays behind them, and the sparkles come last.
        for (int on = 0; on < 2; ++on) {
            Canvas rc(64, 64);
            if (on)
                rc.fill(circle(32, 28, 30),
                        radial(32, 28, 30, withA(hex(0xfff3a0), 0.9f), withA(hex(0xffd23a), 0)));
            blob(rc, rrect(32, 48, 18, 10, 6), pal::stone, 2.5f, 1.0f);
            blob(rc, circle(32, 28, 14), on ? hex(0xffe066) : hex(0x6e6a80), 2.2f, 0.5f);
            if (on) sparkles(rc, 32, 28, 12, 3, pal::white, 12u, 3);
            R.add(std::string("MAZ/Images/Pieces/beam_receiver_") + (on ? "on" : "off"), rc,
                  std::string("light-beam receiver, ") + (on ? "lit" : "dark"));
        }
        Canvas bm(16, 64);
        // One gradient rises from x = 0 to 8, the next from x = 16 to 8, so the glow is strongest
        // along the middle, under the white core. The shapes fill the full height with square
        // corners, so stretched segments have no rounded ends.
        bm.fill(rrect(8, 32, 7, 32, 0), hgrad(0, withA(hex(0xfff3a0), 0.0f), 8, withA(hex(0xfff3a0), 0.7f)));
        bm.fill(rrect(8, 32, 7, 32, 0), hgrad(16, withA(hex(0xfff3a0), 0.0f), 8, withA(hex(0xfff3a0), 0.5f)));
        bm.fill(rrect(8, 32, 2.5f, 32, 0), withA(hex(0xffffff), 0.95f));
        R.add("MAZ/Images/Pieces/beam", bm, "light beam segment (stretch along y; pivot at the bottom)",
              {std::array<float, 2>{0.5f, 0.0f}, std::nullopt, std::nullopt});
    }
}

} // namespace art
