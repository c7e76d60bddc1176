// Characters: the hero (walk, idle, carry, portraits), NPCs, enemies, bosses, companions.
#include "Draw.hpp"

#include <cstdio>

namespace art {

namespace {

// Draws the characters of the art generator in code and registers the results as named images.
// genChars is the entry point: it fills a Registry with hero, NPC, enemy, boss and companion
// pictures. Two painters share the Critter description, critterSide for small side views and
// critterFront for scalable portraits, and both finish with hat; drawMonster builds enemies and
// bosses from a kind and a colour variant. The canvas has no layers, so the order of calls decides
// what covers what: far limbs and wings first, then body, face and headgear.
std::string two(int v) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", v);
    return b;
}

enum class Hat { Sprout, Straw, Cap, Bow, None };

// The default member values are the hero's look, because heroStyle returns an untouched instance.
// Changing a default therefore repaints the hero, along with any other critter that leaves that
// member alone. pack is read only when backpack is true.
struct Critter {
    Col body = hex(0xffb547);
    Col belly = hex(0xffe3a8);
    Col feet = hex(0x8a5a3a);
    Hat hat = Hat::Sprout;
    bool backpack = true;
    Col pack = hex(0x3f8fe8);
};

// Paints from back to front: an ink ellipse that leaves a rim, the white, the pupil and two
// highlights. Radii are canvas pixels, so scaled callers multiply them first, while the rim adds
// 1.4 px at any size. lookX and lookY are meant for -1..1.
void eye(Canvas& c, float x, float y, float rx, float ry, float lookX, float lookY) {
    c.fill(ellipse(x, y, rx + 1.4f, ry + 1.4f), pal::ink);
    c.fill(ellipse(x, y, rx, ry), pal::white);
    // The pupil takes 62% of the smaller radius, and the look offset uses only part of the room
    // left over, which keeps it inside the white. For rx 5.2, ry 6.6 and lookX 0.7, pr is about
    // 3.2 and the pupil moves 0.7 * 2.0 * 0.8, about 1.1 px, to the right. The extra ry * 0.1
    // lowers it slightly even when lookY is 0.
    float pr = std::min(rx, ry) * 0.62f;
    float px = x + lookX * (rx - pr) * 0.8f, py = y + lookY * (ry - pr) * 0.5f + ry * 0.1f;
    c.fill(circle(px, py, pr), hex(0x2b1d2a));
    c.fill(circle(px - pr * 0.35f, py - pr * 0.4f, pr * 0.38f), pal::white);
    c.fill(circle(px + pr * 0.35f, py + pr * 0.35f, pr * 0.16f), withA(pal::white, 0.8f));
}

// top is the y of the top of the head and s the scale against a 64 px cell. Smaller y is higher,
// so negative offsets rise above the head and positive ones overlap it. Callers draw the body
// first so that the hat sits over it.
void hat(Canvas& c, Hat h, float cx, float top, float s) {
    switch (h) {
    case Hat::Sprout: {
        // The stem is one capsule painted twice: a wide one in ink, then one of half the radius in
        // green, which leaves the ink visible as an outline.
        c.fill(capsule(cx, top + 3 * s, cx + 1 * s, top - 4 * s, 1.6f * s), inkFor(pal::hedge));
        c.fill(capsule(cx, top + 3 * s, cx + 1 * s, top - 4 * s, 0.8f * s), hex(0x5aa845));
        Style st;
        st.base = hex(0x7ccc52);
        st.outline = 1.6f * s;
        st.shadow = 0;
        // Each leaf is rotated about its own centre, so the angle tilts it without moving it off
        // the stem.
        blob(c, rotate(ellipse(cx + 6 * s, top - 6 * s, 6 * s, 3.2f * s), cx + 6 * s, top - 6 * s, -0.5f),
             st);
        blob(
            c,
            rotate(ellipse(cx - 4 * s, top - 4.5f * s, 4.5f * s, 2.6f * s), cx - 4 * s, top - 4.5f * s, 0.6f),
            st);
        break;
    }
    case Hat::Straw: {
        Style st;
        st.base = hex(0xf2cf6a);
        st.outline = 1.8f * s;
        st.shadow = 0;
        // Brim first, then the crown over it, then the red band over the crown's lower part.
        blob(c, ellipse(cx, top + 3 * s, 19 * s, 4.5f * s), st);
        blob(c, rrect(cx, top - 2 * s, 10 * s, 6 * s, 5 * s), st);
        c.fill(rrect(cx, top + 1.5f * s, 10 * s, 1.6f * s, 1), hex(0xe8544e));
        break;
    }
    case Hat::Cap: {
        Style st;
        st.base = hex(0xe8544e);
        st.outline = 1.8f * s;
        st.shadow = 0;
        blob(c, ellipse(cx + 9 * s, top + 4 * s, 9 * s, 3 * s), st);
        // The half-plane keeps y below top + 6 * s, which cuts the circle at its centre and leaves
        // the upper half as a dome. The peak is offset to +x, so the cap points right like the
        // side view.
        blob(c, circle(cx, top + 6 * s, 12 * s) & halfplane(0, 1, top + 6 * s), st);
        c.fill(circle(cx, top - 5.5f * s, 2 * s), pal::white);
        break;
    }
    case Hat::Bow: {
        Style st;
        st.base = hex(0xff7aa8);
        st.outline = 1.6f * s;
        st.shadow = 0;
        // The two loops are joined into one shape before painting, so they share a single outline;
        // the knot then covers the place where they meet.
        blob(c, ellipse(cx - 5 * s, top, 5 * s, 3.5f * s) | ellipse(cx + 5 * s, top, 5 * s, 3.5f * s), st);
        blob(c, circle(cx, top, 2.5f * s), st);
        break;
    }
    case Hat::None:
        break;
    }
}

// Side view facing right on a 64 x 64 cell. frame: 0 idle, 1..4 walk, 5 carry (arms up), 6 hurt, 7 happy.
void critterSide(Canvas& c, const Critter& k, int frame, float ox, float oy, bool running = false) {
    // Frames 2 and 4 lift the body by 2 px, while the feet and ground shadow are placed from oy
    // and stay put. Nothing else tells these two frames apart, so they come out identical.
    float bob = (frame == 2 || frame == 4) ? -2.0f : 0.0f;
    // step drives feet and arm together. Walking in frame 1, the feet stand at cx - 11 and cx +
    // 11; in frame 3 they close to cx - 1 and cx + 1. Running widens the stride to 7, so in frame
    // 3 the feet pass each other by 2 px.
    float step = frame == 1 ? 1.0f : (frame == 3 ? -1.0f : 0.0f);
    float stride = running ? 7.0f : 5.0f;
    float cx = ox + 31, cy = oy + 33 + bob;
    Style fst;
    fst.base = k.feet;
    fst.outline = 2.0f;
    // The style default casts a drop shadow. It is switched off for each body part here because
    // the soft ellipse on the ground already serves the whole figure.
    fst.shadow = 0;
    // shadow on the ground
    c.fill(ellipse(ox + 32, oy + 58, 17, 4), withA(pal::shadow, 0.22f), 3);
    // back foot
    blob(c, ellipse(cx - 6 - step * stride, oy + 54, 6, 4), fst);
    if (k.backpack) {
        Style ps;
        ps.base = k.pack;
        ps.outline = 2.2f;
        ps.shadow = 0;
        // Painted before the body, so only the part of the pack that sticks out behind the back
        // remains visible.
        blob(c, rrect(cx - 17, cy + 2, 7, 10, 4), ps);
        c.fill(rrect(cx - 19, cy + 5, 3.5f, 3, 1.5f), darken(k.pack, 0.25f));
    }
    Style bs;
    bs.base = k.body;
    bs.outline = 2.6f;
    bs.shadow = 0;
    bs.gloss = 0.3f;
    Shape body = ellipse(cx, cy, 20, 19);
    blob(c, body, bs);
    // Intersecting with body keeps the belly patch inside the silhouette although its ellipse is
    // off centre. The strap below is clipped in the same way.
    c.fill(body & ellipse(cx + 5, cy + 8, 12, 9), withA(k.belly, 0.9f), 1.2f);
    if (k.backpack) c.fill(body & capsule(cx - 16, cy - 14, cx - 10, cy + 4, 1.6f), darken(k.pack, 0.3f));
    // front foot
    blob(c, ellipse(cx + 6 + step * stride, oy + 55, 6.5f, 4.2f), fst);
    // face
    float ey = cy - 5;
    if (frame == 6) {
        for (float ex : {cx + 6.0f, cx + 15.0f}) {
            c.fill(capsule(ex - 3, ey - 3, ex + 3, ey + 3, 1.3f), pal::ink);
            c.fill(capsule(ex - 3, ey + 3, ex + 3, ey - 3, 1.3f), pal::ink);
        }
        c.fill(ellipse(cx + 12, cy + 6, 3, 2.2f), hex(0x7a2f3a));
    } else if (frame == 7) {
        // With y pointing down, angles from 3.5 to 5.9 run over the top of the circle, which gives
        // closed, arched eyes. The smile further down uses 0.5 to 2.6, the lower side.
        for (float ex : {cx + 6.0f, cx + 15.0f})
            c.fill(arc(ex, ey + 1.5f, 3.6f, 3.5f, 5.9f, 2.0f), pal::ink);
        // The half-plane with normal (0, -1) keeps y greater than cy + 5, so only the lower half
        // of the circle remains: an open mouth with a flat upper edge.
        c.fill(circle(cx + 12, cy + 5, 4) & halfplane(0, -1, -(cy + 5)), hex(0x7a2f3a));
    } else {
        eye(c, cx + 5.5f, ey, 5.2f, 6.6f, 0.7f, 0.0f);
        eye(c, cx + 15.0f, ey, 4.2f, 6.0f, 0.7f, 0.0f);
        c.fill(arc(cx + 11.5f, cy + 3.5f, 3.2f, 0.5f, 2.6f, 1.6f), pal::ink);
    }
    c.fill(ellipse(cx + 15.5f, cy + 4, 3.2f, 2.0f), withA(hex(0xff6f8a), 0.55f), 1.5f);
    // arm
    Style as = bs;
    // The arm copies the body style, then drops gloss and shade so that it reads as a flat,
    // slightly darker patch instead of a second shaded ball.
    as.base = darken(k.body, 0.08f);
    as.gloss = 0.0f;
    as.shade = 0.0f;
    as.outline = 1.8f;
    if (frame == 5) {
        blob(c, capsule(cx - 15, cy - 6, cx - 13, cy - 15, 3.2f), as);
        blob(c, capsule(cx + 15, cy - 6, cx + 13, cy - 15, 3.2f), as);
    } else {
        // The arm swings against the front foot: in frame 1 that foot moves forward by 5 px while
        // the arm moves back by 3 px and tilts to 0.9 rad.
        float sw = -step * 3.0f;
        blob(c, rotate(ellipse(cx - 1 + sw, cy + 7, 3.2f, 4.8f), cx - 1 + sw, cy + 7, 0.5f + step * 0.4f),
             as);
    }
    hat(c, k.hat, cx - 1, cy - 19, 1.0f);
}

// Lays everything out for a 64 px square and scales by s, so a 256 px portrait uses s = 4. Any
// mood other than 0 or 1 takes the sad branch.
Canvas critterFront(int n, const Critter& k, int mood) {
    // mood: 0 happy, 1 neutral, 2 hungry / sad
    Canvas c(n, n);
    float s = float(n) / 64.0f;
    float cx = float(n) / 2, cy = float(n) * 0.56f;
    c.fill(ellipse(cx, float(n) * 0.92f, 19 * s, 4 * s), withA(pal::shadow, 0.22f), 3 * s);
    Style fst;
    fst.base = k.feet;
    fst.outline = 2.0f * s;
    fst.shadow = 0;
    blob(c, ellipse(cx - 9 * s, float(n) * 0.88f, 6.5f * s, 4 * s), fst);
    blob(c, ellipse(cx + 9 * s, float(n) * 0.88f, 6.5f * s, 4 * s), fst);
    Style bs;
    bs.base = k.body;
    bs.outline = 2.6f * s;
    bs.shadow = 0;
    Shape body = ellipse(cx, cy, 21 * s, 20 * s);
    blob(c, body, bs);
    c.fill(body & ellipse(cx, cy + 9 * s, 13 * s, 9 * s), withA(k.belly, 0.9f), 1.2f * s);
    float ey = cy - 5 * s;
    if (mood == 0) {
        eye(c, cx - 7.5f * s, ey, 5.5f * s, 7 * s, 0.0f, 0.2f);
        eye(c, cx + 7.5f * s, ey, 5.5f * s, 7 * s, 0.0f, 0.2f);
        c.fill(circle(cx, cy + 5 * s, 4.5f * s) & halfplane(0, -1, -(cy + 5 * s)), hex(0x7a2f3a));
        // The tongue is clipped by a circle slightly smaller than the mouth, which leaves a dark
        // rim. Its top lies at cy + 6 * s, below the flat mouth edge at cy + 5 * s, so it needs no
        // half-plane of its own.
        c.fill(circle(cx, cy + 8.2f * s, 2.2f * s) & circle(cx, cy + 5 * s, 4.2f * s), hex(0xff7d8f));
    } else if (mood == 1) {
        eye(c, cx - 7.5f * s, ey, 5.5f * s, 7 * s, 0.0f, 0.2f);
        eye(c, cx + 7.5f * s, ey, 5.5f * s, 7 * s, 0.0f, 0.2f);
        c.fill(arc(cx, cy + 3 * s, 3.5f * s, 0.5f, 2.6f, 1.6f * s), pal::ink);
    } else {
        eye(c, cx - 7.5f * s, ey, 5.5f * s, 6 * s, 0.0f, 0.6f);
        eye(c, cx + 7.5f * s, ey, 5.5f * s, 6 * s, 0.0f, 0.6f);
        // The inner ends of the brows are higher than the outer ones, which looks worried.
        // drawMonster slopes its brows the other way to look angry.
        c.fill(capsule(cx - 12 * s, ey - 7 * s, cx - 4 * s, ey - 10.5f * s, 1.2f * s), pal::ink);
        c.fill(capsule(cx + 12 * s, ey - 7 * s, cx + 4 * s, ey - 10.5f * s, 1.2f * s), pal::ink);
        c.fill(arc(cx, cy + 8 * s, 3.5f * s, 3.7f, 5.7f, 1.6f * s), pal::ink);
    }
    c.fill(ellipse(cx - 13 * s, cy + 3 * s, 3.2f * s, 2 * s), withA(hex(0xff6f8a), 0.5f), 1.5f * s);
    c.fill(ellipse(cx + 13 * s, cy + 3 * s, 3.2f * s, 2 * s), withA(hex(0xff6f8a), 0.5f), 1.5f * s);
    Style as = bs;
    as.base = darken(k.body, 0.08f);
    as.gloss = 0.0f;
    as.shade = 0.0f;
    as.outline = 1.8f * s;
    blob(c, rotate(ellipse(cx - 19 * s, cy + 7 * s, 3.4f * s, 5.2f * s), cx - 19 * s, cy + 7 * s, 0.4f), as);
    blob(c, rotate(ellipse(cx + 19 * s, cy + 7 * s, 3.4f * s, 5.2f * s), cx + 19 * s, cy + 7 * s, -0.4f), as);
    hat(c, k.hat, cx, cy - 20 * s, s);
    return c;
}

const Critter& heroStyle() {
    static Critter k;
    return k;
}

} // namespace

// Accepts frames 0 to 7 as critterSide reads them. Frame 5 returns a 64 x 88 canvas instead of 64
// x 64: the critter is moved down 24 px to make room for the crate, which is painted last and
// centred on the body's x of 31.
Canvas drawHero(int frame) {
    if (frame == 5) {
        Canvas c(64, 88);
        critterSide(c, heroStyle(), 5, 0, 24);
        drawCrate(c, 31, 24, 13);
        return c;
    }
    Canvas c(64, 64);
    critterSide(c, heroStyle(), frame, 0, 0);
    return c;
}

Canvas drawHeroPortrait(int n) {
    return critterFront(n, heroStyle(), 0);
}

// kind selects the silhouette and variant the body colour, independently of each other. variant
// must not be negative, since the remainder keeps its sign and is used as an array index. Each
// case leaves its main body in shape, which is painted after the switch, so parts painted inside a
// case end up behind it.
Canvas drawMonster(int n, int kind, int variant) {
    static const Col cols[10] = {hex(0x8ad45a), hex(0xb07fe0), hex(0xe8544e), hex(0x5ab0e8), hex(0xa59b92),
                                 hex(0xf29a2e), hex(0x6a5acd), hex(0x2fb5a0), hex(0xd45a8a), hex(0x7a5c48)};
    Canvas c(n, n);
    float s = float(n) / 64.0f;
    Col body = cols[variant % 10];
    float cx = float(n) / 2, cy = float(n) * 0.55f;
    Style st;
    st.base = body;
    st.outline = 2.5f * s;
    st.shadow = 0;
    c.fill(ellipse(cx, float(n) * 0.92f, 20 * s, 4 * s), withA(pal::shadow, 0.22f), 3 * s);
    Shape shape;
    switch (kind) {
    case 0: // slime
        shape = smoothUnion(ellipse(cx, cy + 8 * s, 24 * s, 14 * s), circle(cx, cy - 2 * s, 17 * s), 6 * s);
        break;
    case 1: { // mushroom
        Style stem;
        stem.base = hex(0xf6ead6);
        stem.outline = 2.5f * s;
        stem.shadow = 0;
        blob(c, rrect(cx, cy + 12 * s, 13 * s, 14 * s, 7 * s), stem);
        Shape cap = ellipse(cx, cy - 6 * s, 26 * s, 16 * s) & halfplane(0, 1, cy + 3 * s);
        blob(c, cap, st);
        for (auto [x, y, r] : {std::tuple{-12.0f, -8.0f, 4.0f}, std::tuple{6.0f, -14.0f, 5.0f},
                               std::tuple{15.0f, -3.0f, 3.0f}})
            c.fill(cap & circle(cx + x * s, cy + y * s, r * s), withA(pal::white, 0.9f));
        // The cap is already painted in the body colour, so st can now switch to the stem colour.
        // shape must be built before cy moves down by 12 * s; that move places the eyes and mouth
        // on the stem instead of the cap.
        shape = rrect(cx, cy + 12 * s, 12 * s, 12 * s, 6 * s);
        st.base = hex(0xf6ead6);
        cy += 12 * s;
        break;
    }
    case 2: { // bat
        Style w = st;
        w.base = darken(body, 0.25f);
        // sx of -1 and 1 mirrors the x offsets around cx, so one point list gives both wings.
        // Their inner corners start at 10 * s, inside the body radius of 15 * s, and are hidden
        // when the body is painted.
        for (float sx : {-1.0f, 1.0f}) {
            Shape wing = polygon({{cx + sx * 10 * s, cy - 6 * s},
                                  {cx + sx * 30 * s, cy - 16 * s},
                                  {cx + sx * 28 * s, cy + 4 * s},
                                  {cx + sx * 20 * s, cy},
                                  {cx + sx * 14 * s, cy + 8 * s}});
            blob(c, wing, w);
        }
        shape = circle(cx, cy, 15 * s);
        break;
    }
    case 3: { // ghost
        Shape g = circle(cx, cy - 6 * s, 18 * s) | rrect(cx, cy + 8 * s, 18 * s, 14 * s, 2 * s);
        // The body ends at cy + 22 * s and the three circles are centred just below it, so each
        // bites a notch 3 * s deep into the hem.
        for (int i = 0; i < 3; ++i)
            g = g - circle(cx - 12 * s + float(i) * 12 * s, cy + 24 * s, 5 * s);
        shape = g;
        st.base = lighten(body, 0.6f);
        break;
    }
    case 4: // rock golem
        // Amplitude grows with s and frequency shrinks with it, so the bumps keep their
        // proportions at any canvas size. The fixed seed repeats the same outline on every run.
        shape = wobble(rrect(cx, cy, 22 * s, 20 * s, 9 * s), 1.5f * s, 0.1f / s, 5u);
        st.base = mix(body, pal::stone, 0.6f);
        break;
    case 5: { // beetle
        Style leg = st;
        leg.base = darken(body, 0.5f);
        for (int i = 0; i < 3; ++i)
            for (float sx : {-1.0f, 1.0f})
                blob(c,
                     capsule(cx, cy + float(i) * 7 * s, cx + sx * 26 * s, cy + float(i) * 9 * s - 4 * s,
                             2 * s),
                     leg);
        shape = ellipse(cx, cy + 2 * s, 20 * s, 18 * s);
        break;
    }
    case 6: // spiky
        shape = offset(star(cx, cy, 24 * s, 17 * s, 14), 1.0f * s);
        break;
    case 7: // cyclops
        shape = ellipse(cx, cy, 20 * s, 22 * s);
        break;
    case 8: // frog
        shape = ellipse(cx, cy + 4 * s, 25 * s, 17 * s) | circle(cx - 11 * s, cy - 10 * s, 8 * s) |
                circle(cx + 11 * s, cy - 10 * s, 8 * s);
        break;
    // Kind 9, and also any kind outside 0 to 9, though only 9 gets the horns below.
    default: { // dragon
        Style w = st;
        w.base = darken(body, 0.2f);
        for (float sx : {-1.0f, 1.0f})
            blob(c,
                 polygon({{cx + sx * 12 * s, cy - 4 * s},
                          {cx + sx * 30 * s, cy - 22 * s},
                          {cx + sx * 28 * s, cy + 8 * s}}),
                 w);
        shape = ellipse(cx, cy + 2 * s, 19 * s, 20 * s);
        break;
    }
    }
    // Horns for the golem, cyclops and dragon. They must come before the body is painted, which
    // then covers their bases.
    if (kind == 4 || kind == 7 || kind == 9) {
        Style h;
        h.base = hex(0xf6ead6);
        h.outline = 2 * s;
        h.shadow = 0;
        for (float sx : {-1.0f, 1.0f})
            blob(c,
                 polygon({{cx + sx * 8 * s, cy - 16 * s},
                          {cx + sx * 16 * s, cy - 30 * s},
                          {cx + sx * 16 * s, cy - 14 * s}}),
                 h);
    }
    if (kind != 1) blob(c, shape, st);
    if (kind == 1) blob(c, shape, st);
    // face
    float ey = kind == 1 ? cy - 3 * s : cy - 4 * s;
    if (kind == 7) {
        eye(c, cx, ey, 8 * s, 8 * s, 0, 0.3f);
        c.fill(capsule(cx - 9 * s, ey - 11 * s, cx + 9 * s, ey - 9 * s, 1.6f * s), pal::ink);
    } else {
        float d = kind == 8 ? 11 * s : 7 * s;
        // The frog's eyes use the same offsets, 11 * s sideways and 10 * s up, as the two bumps in
        // its silhouette, so the two places must change together.
        float eyY = kind == 8 ? cy - 10 * s : ey;
        eye(c, cx - d, eyY, 4.5f * s, 5.5f * s, 0.2f, 0.3f);
        eye(c, cx + d, eyY, 4.5f * s, 5.5f * s, -0.2f, 0.3f);
        if (kind != 3 && kind != 8) {
            c.fill(capsule(cx - d - 5 * s, eyY - 8 * s, cx - d + 4 * s, eyY - 5 * s, 1.4f * s), pal::ink);
            c.fill(capsule(cx + d + 5 * s, eyY - 8 * s, cx + d - 4 * s, eyY - 5 * s, 1.4f * s), pal::ink);
        }
    }
    float my = (kind == 1 ? cy + 5 * s : cy + 7 * s);
    // Only the half below my is kept. The fangs start on that straight edge and point down into
    // the mouth.
    Shape mouth = ellipse(cx, my, 7 * s, 3.5f * s) & halfplane(0, -1, -my);
    c.fill(mouth, hex(0x5a1f2a));
    c.fill(polygon({{cx - 5 * s, my}, {cx - 3 * s, my}, {cx - 4 * s, my + 2.6f * s}}), pal::white);
    c.fill(polygon({{cx + 5 * s, my}, {cx + 3 * s, my}, {cx + 4 * s, my + 2.6f * s}}), pal::white);
    return c;
}

void genChars() {
    Registry& R = reg();
    // R refers to the shared registry, so these per-folder entries and the images added below
    // outlive this function.
    R.folderPpu["MAZ/Images/Hero/"] = 3.2f;
    R.folderNotes["MAZ/Images/Hero/"] = "hero, about one tile tall; faces right (mirror for left)";
    R.folderPpu["MAZ/Images/NPC/"] = 3.2f;
    R.folderNotes["MAZ/Images/NPC/"] = "maze NPCs, maze scale";
    R.folderPpu["MAZ/Images/Enemies/"] = 3.2f;
    R.folderNotes["MAZ/Images/Enemies/"] = "maze enemies, maze scale";

    R.add("MAZ/Images/Hero/hero_idle", drawHero(0), "hero standing, facing right");
    for (int f = 1; f <= 4; ++f) {
        Canvas c = drawHero(f);
        R.add("MAZ/Images/Hero/hero_walk_" + std::to_string(f), c,
              "hero walk frame " + std::to_string(f) + ", facing right");
    }
    // The left-facing set is the right-facing one flipped while it is copied onto an empty canvas
    // of the same size, so changes to the hero's drawing reach both directions. The loop starts at
    // 0 to include the idle pose.
    for (int f = 0; f <= 4; ++f) {
        Canvas src = drawHero(f);
        Canvas m(src.w(), src.h());
        m.blit(src, 0, 0, 1, 1, 1, true);
        R.add(f == 0 ? std::string("MAZ/Images/Hero/hero_idle_left")
                     : "MAZ/Images/Hero/hero_walk_left_" + std::to_string(f),
              m,
              f == 0 ? "hero standing, facing left"
                     : "hero walk frame " + std::to_string(f) + ", facing left");
    }
    // The canvas is 24 px taller than the other hero frames. 32 px is half of the 64 px body cell,
    // so, counted up from the bottom edge, the pivot falls on that cell's centre and the space for
    // the crate does not shift it.
    R.add("MAZ/Images/Hero/hero_carry", drawHero(5),
          "hero carrying a block over the head (64x88; pivot at the body)",
          {std::array<float, 2>{0.5f, 32.0f / 88.0f}, std::nullopt, std::nullopt});
    R.add("MAZ/Images/Hero/hero_hurt", drawHero(6), "hero hit (slider, enemy)");
    R.add("MAZ/Images/Hero/hero_happy", drawHero(7), "hero cheering (level won)");
    R.add("MAZ/Images/Hero/hero_front", drawHeroPortrait(64), "hero facing the camera, maze scale");
    R.add("MAZ/Sections/Fightsystem/Images/Enemies/char", drawHeroPortrait(256), "hero fight portrait");
    R.add("MAZ/Images/UI/hero_portrait", drawHeroPortrait(160), "hero for menus and popups (160 px)");

    // NPCs.
    struct N {
        const char* name;
        Critter k;
    };
    Critter gardener;
    gardener.body = hex(0xa6d8f0);
    gardener.belly = hex(0xe6f6ff);
    gardener.hat = Hat::Straw;
    gardener.backpack = false;
    gardener.feet = hex(0x5a6a3a);
    Critter runner;
    runner.body = hex(0xf59ac0);
    runner.belly = hex(0xffe0ec);
    runner.hat = Hat::Cap;
    runner.backpack = false;
    runner.feet = hex(0x4a4a6a);
    for (const N& npc : {N{"gardener", gardener}, N{"runner", runner}}) {
        std::string base = std::string("MAZ/Images/NPC/npc_") + npc.name;
        Canvas idle(64, 64);
        critterSide(idle, npc.k, 0, 0, 0);
        R.add(base + "_idle", idle, std::string("NPC ") + npc.name + " idle");
        for (int f = 1; f <= 4; ++f) {
            Canvas w(64, 64);
            critterSide(w, npc.k, f, 0, 0);
            R.add(base + "_walk_" + std::to_string(f), w,
                  std::string("NPC ") + npc.name + " walking frame " + std::to_string(f));
        }
        for (int f = 1; f <= 2; ++f) {
            Canvas w(64, 64);
            // The two running frames reuse the poses with step 1 and -1, here with the longer
            // stride; neither has the 2 px lift.
            critterSide(w, npc.k, f == 1 ? 1 : 3, 0, 0, true);
            R.add(base + "_run_" + std::to_string(f), w,
                  std::string("NPC ") + npc.name + " running frame " + std::to_string(f));
        }
    }

    // Maze enemies.
    const char* enemyNames[6] = {"slime", "mushroom", "bat", "ghost", "beetle", "spiky"};
    // Runs parallel to enemyNames. Kind 4, the golem, is skipped, so beetle and spiky are kinds 5
    // and 6, while the colour variant stays the plain index i.
    const int enemyKinds[6] = {0, 1, 2, 3, 5, 6};
    for (int i = 0; i < 6; ++i)
        R.add("MAZ/Images/Enemies/enemy_" + two(i + 1), drawMonster(64, enemyKinds[i], i),
              std::string("maze enemy: ") + enemyNames[i]);

    // Bosses (fight portraits, 256 px).
    const char* bossNames[10] = {"Slimey",    "Cap the mushroom", "Night bat",  "Hedge ghost",
                                 "Rocky",     "Shell beetle",     "Thorn ball", "One-eye",
                                 "Pond king", "Little dragon"};
    for (int i = 0; i < 20; ++i) {
        // The kind repeats after ten bosses, but the colour does not: i = 0 gives variant 2, and i
        // = 10 gives (30 + 2 + 5) % 10 = 7. Because 3 shares no factor with 10, the ten bosses
        // within a level all get different colours.
        Canvas b = drawMonster(256, i % 10, (i * 3 + 2 + (i / 10) * 5) % 10);
        if (i >= 10) { // second dungeon level: crowned
            Style cr;
            cr.base = hex(0xffd23a);
            cr.outline = 6;
            cr.shadow = 0.6f;
            // The points are absolute pixels, symmetric about x = 128, so the crown fits only the
            // 256 px canvas created above. It is painted after the monster and covers the top of
            // the head.
            Shape crown = polygon({{88, 62}, {168, 62}, {176, 16}, {150, 40}, {128, 8}, {106, 40}, {80, 16}});
            blob(b, offset(crown, 2), cr);
            b.fill(circle(128, 46, 8), hex(0xe8405a));
        }
        R.add("MAZ/Sections/Fightsystem/Images/Bosses/boss_" + two(i + 1), b,
              std::string("boss portrait: ") + bossNames[i % 10] +
                  (i >= 10 ? " (crowned, second dungeon level)" : ""));
    }

    // Companions (home screen pets) in three moods.
    struct C {
        const char* name;
        Critter k;
    };
    Critter chick;
    chick.body = hex(0xffe066);
    chick.belly = hex(0xfff4c0);
    chick.hat = Hat::Sprout;
    chick.backpack = false;
    chick.feet = hex(0xf29a2e);
    Critter puff;
    puff.body = hex(0xf3ede4);
    puff.belly = hex(0xffffff);
    puff.hat = Hat::Bow;
    puff.backpack = false;
    puff.feet = hex(0xc9b8a8);
    Critter blob2;
    blob2.body = hex(0x9bd48a);
    blob2.belly = hex(0xe0f6cf);
    blob2.hat = Hat::None;
    blob2.backpack = false;
    blob2.feet = hex(0x4f8a46);
    int ci = 1;
    // The order must match the mood numbers of critterFront: 0 happy, 1 neutral, 2 sad.
    const char* moods[3] = {"happy", "idle", "hungry"};
    for (const C& cp : {C{"chick", chick}, C{"puff", puff}, C{"sprout", blob2}}) {
        // Mood 0 gets no suffix, so the first companion yields companion_1, companion_1_idle and
        // companion_1_hungry. The number comes from the position in the list, so reordering the
        // companions would rename their images.
        for (int m = 0; m < 3; ++m)
            R.add("MAZ/Images/Home/companion_" + std::to_string(ci) +
                      (m == 0 ? std::string() : std::string("_") + moods[m]),
                  critterFront(256, cp.k, m),
                  std::string("companion ") + std::to_string(ci) + " (" + cp.name + "), " + moods[m]);
        ++ci;
    }
}

} // namespace art
