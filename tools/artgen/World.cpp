// World map sectors, props, clouds and markers; home background, fields and
// house; the legal background; intro pages.
#include "Draw.hpp"
#include "Ui.hpp"

#include <algorithm>
#include <sstream>

namespace art {

namespace {

// One sector and each full-screen background share this size. The fills below write its halves,
// 540 and 960, by hand as the centre and half extents of rrect, so changing W or H alone leaves
// them behind.
constexpr int W = 1080, H = 1920;
// Raising this needs a fifth-plus entry in both the colour list of sector() and the name list of
// genWorld(), since both are indexed by sector number.
constexpr int kSectors = 5;
constexpr float kPi = 3.14159265f;

// The world-map path: centre x for a global height gy (0 at the bottom of sector 1, growing upwards).
float pathX(float gy) {
    return 540 + 270 * std::sin(gy / 1920 * 2 * kPi * 0.75f + 0.5f) +
           60 * std::sin(gy / 1920 * 2 * kPi * 1.7f);
}
// Central difference over one pixel on either side: the sideways change of the path per pixel of
// height. With the present waves it stays below 1 in size.
float pathSlope(float gy) {
    float e = 1.0f;
    return (pathX(gy + e) - pathX(gy - e)) / (2 * e);
}

// The point x, y is the foot on the ground, and s scales every measure from there. Kinds 0 to 2
// are trees and any other value gives the bush. The ground shadow is filled first, so the style's
// own shadow is switched off.
void tree(Canvas& c, float x, float y, float s, int kind, uint32_t seed) {
    c.fill(ellipse(x, y, 34 * s, 10 * s), withA(pal::shadow, 0.25f), 6 * s);
    Style tr;
    tr.base = hex(0x8a5a3a);
    tr.outline = 3 * s;
    tr.shadow = 0;
    if (kind == 0) { // round tree
        blob(c, rrect(x, y - 22 * s, 8 * s, 24 * s, 5 * s), tr);
        // Dividing the wobble frequency by s while multiplying its amplitude by s makes the uneven
        // edge grow with the tree, so a large crown isn't given more and finer bumps than a small
        // one.
        Shape crown = wobble(circle(x, y - 66 * s, 42 * s) | circle(x - 28 * s, y - 50 * s, 26 * s) |
                                 circle(x + 28 * s, y - 50 * s, 26 * s),
                             3 * s, 0.05f / s, seed);
        Style cs;
        cs.base = hex(0x5fb04a);
        cs.outline = 3.5f * s;
        cs.shadow = 0;
        blob(c, crown, cs);
        // The speckles use the crown shrunk by 8 * s, which keeps them off the outline, and the
        // next seed, so their scatter is not tied to the one that bends the edge.
        c.speckle(offset(crown, -8 * s), withA(hex(0x8ed366), 0.8f), 16 * s, 4 * s, seed + 1);
    } else if (kind == 1) { // pine
        blob(c, rrect(x, y - 14 * s, 7 * s, 16 * s, 4 * s), tr);
        Style cs;
        cs.base = hex(0x3f8f4a);
        cs.outline = 3.5f * s;
        cs.shadow = 0;
        // Three tiers are drawn from the bottom up so that each one overlaps the one below. Their
        // bases sit 30, 60 and 90 * s above the foot with half widths of 46, 36 and 26 * s; the
        // top tip is at 136 * s before rounding and outline.
        for (int i = 0; i < 3; ++i) {
            float yy = y - 30 * s - float(i) * 30 * s, ww = (46 - float(i) * 10) * s;
            blob(c, offset(polygon({{x, yy - 46 * s}, {x + ww, yy}, {x - ww, yy}}), 3 * s), cs);
        }
    } else if (kind == 2) { // autumn tree
        blob(c, rrect(x, y - 22 * s, 8 * s, 24 * s, 5 * s), tr);
        Shape crown = wobble(circle(x, y - 64 * s, 40 * s) | circle(x - 26 * s, y - 48 * s, 24 * s) |
                                 circle(x + 26 * s, y - 48 * s, 24 * s),
                             3 * s, 0.05f / s, seed);
        Style cs;
        cs.base = hex(0xf29a2e);
        cs.outline = 3.5f * s;
        cs.shadow = 0;
        blob(c, crown, cs);
        c.speckle(offset(crown, -8 * s), withA(hex(0xffc85a), 0.8f), 16 * s, 4 * s, seed + 1);
    } else { // bush
        Shape b = wobble(circle(x, y - 18 * s, 22 * s) | circle(x - 18 * s, y - 10 * s, 15 * s) |
                             circle(x + 18 * s, y - 10 * s, 15 * s),
                         2 * s, 0.06f / s, seed);
        Style cs;
        cs.base = hex(0x56a84a);
        cs.outline = 3 * s;
        cs.shadow = 0;
        blob(c, b, cs);
        // Three berries stand 12 * s apart, the middle one 8 * s lower because i % 2 is 1 only for
        // it.
        for (int i = 0; i < 3; ++i)
            c.fill(circle(x - 12 * s + float(i) * 12 * s, y - 20 * s + float(i % 2) * 8 * s, 3.5f * s),
                   hex(0xe8404f));
    }
}

// Has no seed parameter: the wobble seed is fixed at 3, so callers can vary a rock only by place
// and size.
void rock(Canvas& c, float x, float y, float s) {
    c.fill(ellipse(x, y + 2 * s, 26 * s, 8 * s), withA(pal::shadow, 0.22f), 5 * s);
    blob(c, wobble(ellipse(x, y - 10 * s, 24 * s, 16 * s), 2 * s, 0.08f / s, 3u), pal::stone, 3 * s, 0);
}

// Unlike the trees, the cluster is centred on x, y instead of standing on it, so some flowers fall
// below that point. Callers that need it above a foot line must lift it themselves, as genWorld()
// does.
void flowers(Canvas& c, float x, float y, float s, uint32_t seed) {
    for (int i = 0; i < 5; ++i) {
        float fx = x + (hash01(i, 0, seed) - 0.5f) * 50 * s, fy = y + (hash01(i, 1, seed) - 0.5f) * 26 * s;
        Col fc = i % 3 == 0 ? hex(0xff8fa3) : (i % 3 == 1 ? hex(0xffffff) : hex(0xffd23a));
        for (int p = 0; p < 5; ++p) {
            // 1.2566 is a fifth of a full turn in radians, which spaces the five petals evenly.
            // The yellow centre is filled after them to cover where they meet.
            float a = float(p) * 1.2566f;
            c.fill(circle(fx + std::cos(a) * 4 * s, fy + std::sin(a) * 4 * s, 3.2f * s), fc);
        }
        c.fill(circle(fx, fy, 2.4f * s), hex(0xf29a2e));
    }
}

// Built from the back forwards, with x, y in the middle of the base line. The wall reaches 120 * s
// up and the roof starts at 110 * s, so the roof must come after the wall to hide its upper edge.
void house(Canvas& c, float x, float y, float s, Col roof) {
    c.fill(ellipse(x, y, 110 * s, 18 * s), withA(pal::shadow, 0.25f), 8 * s);
    Style wall;
    wall.base = hex(0xfff0d6);
    wall.outline = 4 * s;
    wall.shadow = 0;
    blob(c, rrect(x, y - 60 * s, 90 * s, 60 * s, 8 * s), wall);
    Style r;
    r.base = roof;
    r.outline = 4 * s;
    r.shadow = 0;
    blob(c,
         offset(polygon({{x - 112 * s, y - 110 * s},
                         {x + 112 * s, y - 110 * s},
                         {x + 60 * s, y - 190 * s},
                         {x - 60 * s, y - 190 * s}}),
                6 * s),
         r);
    Style d;
    d.base = hex(0xa0602f);
    d.outline = 3 * s;
    d.shadow = 0;
    blob(c, rrect(x, y - 34 * s, 20 * s, 34 * s, 8 * s), d);
    // Each window gets its glass first, then one upright and one level bar joined into a single
    // shape, so the bars are filled once where they cross.
    for (float wx : {-55.0f, 55.0f}) {
        Style w;
        w.base = hex(0x8fd4f5);
        w.outline = 3 * s;
        w.shadow = 0;
        blob(c, rrect(x + wx * s, y - 70 * s, 18 * s, 16 * s, 4 * s), w);
        c.fill(rrect(x + wx * s, y - 70 * s, 1.5f * s, 16 * s, 0) |
                   rrect(x + wx * s, y - 70 * s, 18 * s, 1.5f * s, 0),
               inkFor(wall.base));
    }
    Style ch;
    ch.base = hex(0xb3a79c);
    ch.outline = 3 * s;
    ch.shadow = 0;
    // Drawn last, so the lower part of the chimney lies over the roof; its centre is level with
    // the roof's top edge, and it rises 22 * s above that.
    blob(c, rrect(x + 50 * s, y - 190 * s, 12 * s, 22 * s, 3 * s), ch);
}

void windmill(Canvas& c, float x, float y, float s) {
    c.fill(ellipse(x, y, 60 * s, 12 * s), withA(pal::shadow, 0.25f), 6 * s);
    blob(c, polygon({{x - 44 * s, y}, {x + 44 * s, y}, {x + 26 * s, y - 150 * s}, {x - 26 * s, y - 150 * s}}),
         hex(0xf6e2b8), 4 * s, 0);
    blob(c, offset(regular(x, y - 165 * s, 34 * s, 3), 4 * s), hex(0xd9534c), 4 * s, 0);
    Style bl;
    bl.base = hex(0xfff4dc);
    bl.outline = 3 * s;
    bl.shadow = 0;
    // Each sail is laid out to the right of the hub, from 5 to 85 * s, then turned about the hub
    // by a quarter turn per step. The extra 0.3 radians tilts the whole cross. The hub has a
    // radius of 9 * s and is drawn afterwards, so it covers the inner ends.
    for (int i = 0; i < 4; ++i) {
        float a = float(i) * kPi / 2 + 0.3f;
        blob(c, rotate(rrect(x + 45 * s, y - 150 * s, 40 * s, 10 * s, 3 * s), x, y - 150 * s, a), bl);
    }
    blob(c, circle(x, y - 150 * s, 9 * s), hex(0xa0602f), 3 * s, 0);
    blob(c, rrect(x, y - 22 * s, 12 * s, 22 * s, 6 * s), hex(0xa0602f), 3 * s, 0);
}

void well(Canvas& c, float x, float y, float s) {
    c.fill(ellipse(x, y, 50 * s, 12 * s), withA(pal::shadow, 0.25f), 6 * s);
    blob(c, rrect(x, y - 22 * s, 40 * s, 22 * s, 10 * s), pal::stone, 3.5f * s, 0);
    // The water sits across the top rim of the stone and must follow it. The posts come next and
    // the roof last, since the posts reach 100 * s up and the roof's base at 96 * s hides their
    // ends.
    c.fill(ellipse(x, y - 42 * s, 34 * s, 8 * s), hex(0x2a4a6a));
    for (float px : {-34.0f, 34.0f})
        blob(c, rrect(x + px * s, y - 70 * s, 4 * s, 30 * s, 2 * s), pal::woodDark, 3 * s, 0);
    blob(c, offset(polygon({{x - 50 * s, y - 96 * s}, {x + 50 * s, y - 96 * s}, {x, y - 130 * s}}), 4 * s),
         hex(0xd9534c), 3.5f * s, 0);
}

void sign(Canvas& c, float x, float y, float s) {
    c.fill(ellipse(x, y, 24 * s, 6 * s), withA(pal::shadow, 0.25f), 4 * s);
    blob(c, rrect(x, y - 30 * s, 5 * s, 30 * s, 2 * s), pal::woodDark, 3 * s, 0);
    // The post ends 60 * s above the foot, behind this board, which spans 52 to 80 * s and has its
    // point on the right.
    blob(c,
         polygon({{x - 40 * s, y - 80 * s},
                  {x + 30 * s, y - 80 * s},
                  {x + 44 * s, y - 66 * s},
                  {x + 30 * s, y - 52 * s},
                  {x - 40 * s, y - 52 * s}}),
         pal::wood, 3 * s, 0);
    c.fill(rrect(x - 4 * s, y - 66 * s, 26 * s, 2.5f * s, 1), withA(darken(pal::wood, 0.4f), 0.8f));
}

void fence(Canvas& c, float x, float y, float s) {
    c.fill(ellipse(x, y, 80 * s, 8 * s), withA(pal::shadow, 0.2f), 4 * s);
    Style w;
    w.base = hex(0xf3e0c0);
    w.outline = 3 * s;
    w.shadow = 0;
    // Both rails are joined into one shape and drawn before the pickets, which then stand in front
    // of them at -64, -32, 0, 32 and 64 * s from the middle.
    blob(c, rrect(x, y - 34 * s, 74 * s, 5 * s, 2 * s) | rrect(x, y - 16 * s, 74 * s, 5 * s, 2 * s), w);
    for (int i = 0; i < 5; ++i)
        blob(c,
             offset(polygon({{x - 64 * s + float(i) * 32 * s - 7 * s, y},
                             {x - 64 * s + float(i) * 32 * s + 7 * s, y},
                             {x - 64 * s + float(i) * 32 * s + 7 * s, y - 44 * s},
                             {x - 64 * s + float(i) * 32 * s, y - 52 * s},
                             {x - 64 * s + float(i) * 32 * s - 7 * s, y - 44 * s}}),
                    1),
             w);
}

// Here x, y is the centre, not a foot. Three layers go down from widest to narrowest: a sandy bank
// 10 px out, a darker blue rim 3 px out, then the water. All come from the same wobbled shape, so
// the borders run parallel.
void pond(Canvas& c, float x, float y, float rx, float ry, uint32_t seed) {
    Shape p = wobble(ellipse(x, y, rx, ry), 8, 0.02f, seed);
    c.fill(offset(p, 10), hex(0xd9c08a));
    c.fill(offset(p, 3), hex(0x2f86c8));
    c.fill(p, vgrad(y - ry, hex(0x3f9fd8), y + ry, hex(0x6cc4ee)));
    for (int i = 0; i < 5; ++i) {
        float ax = x + (hash01(i, 0, seed) - 0.5f) * rx * 1.2f,
              ay = y + (hash01(i, 1, seed) - 0.5f) * ry * 1.2f;
        // Intersecting each ripple with the pond cuts off whatever would run over the bank, so
        // ripples may be placed close to the edge.
        c.fill(p & arc(ax, ay, 18, 3.7f, 5.7f, 4), withA(pal::waterLight, 0.8f));
    }
}

// Values 2 and 3 have their own outlines, and any other k gives the first one. The blue-grey copy
// 12 px lower is filled first and shows only as a soft underside.
Canvas cloud(int k) {
    Canvas c(420, 220);
    Shape cl = circle(210, 120, 70) | circle(130, 140, 52) | circle(290, 140, 56) | circle(170, 96, 48) |
               circle(255, 90, 44) | rrect(210, 160, 150, 30, 30);
    if (k == 2)
        cl =
            circle(200, 130, 60) | circle(130, 150, 42) | circle(270, 150, 46) | rrect(200, 170, 110, 20, 20);
    if (k == 3)
        cl = circle(210, 120, 56) | circle(150, 140, 44) | circle(280, 136, 50) | circle(330, 156, 34) |
             rrect(230, 170, 130, 22, 22);
    c.fill(move(cl, 0, 12), withA(hex(0x9ab8d8), 0.35f), 10);
    c.fill(cl, vgrad(40, hex(0xffffff), 200, hex(0xe6f0fa)));
    return c;
}

Canvas marker(int state) { // 0 locked, 1 unlocked, 2 finished
    Canvas c(160, 160);
    Col col = state == 0 ? hex(0x9a928a) : (state == 1 ? hex(0xff8c3a) : hex(0x5cb84a));
    // Only the unlocked marker glows. The glow fades to zero at its radius of 78, so it leaves no
    // hard rim, and it is painted first to stay behind the disc.
    if (state == 1)
        c.fill(circle(80, 78, 78), radial(80, 78, 78, withA(hex(0xfff3a0), 0.9f), withA(hex(0xffd23a), 0)));
    c.fill(ellipse(80, 128, 52, 14), withA(pal::shadow, 0.3f), 6);
    Style base;
    base.base = darken(col, 0.25f);
    base.outline = 4;
    base.shadow = 0;
    // The darker ellipse lies 16 px below the coloured one, and the strip left showing makes the
    // marker look like a thick disc.
    blob(c, ellipse(80, 112, 58, 22), base);
    Style top;
    top.base = col;
    top.outline = 4;
    top.shadow = 0;
    blob(c, ellipse(80, 96, 58, 36), top);
    c.fill(ellipse(80, 94, 42, 24), withA(lighten(col, 0.35f), 0.7f));
    // The lock and the check mark sit at the upper right, which leaves the middle free for the
    // level number.
    if (state == 0) drawIconGlyph(c, "lock", 124, 60, 22);
    if (state == 2) drawIconGlyph(c, "check", 126, 60, 20);
    return c;
}

// Takes a sector number from 0 to 4, counted from the bottom of the map. Ground, lake, path,
// stones and decorations are painted in that order, each over the last.
Canvas sector(int s) {
    Canvas c(W, H);
    const Col common = hex(0x96cc62);
    const Col theme[5] = {hex(0xa6d86a), hex(0x78b85a), hex(0x9ed47a), hex(0xc8c86a), hex(0xb2dc8e)};
    c.fill(rrect(540, 960, 540, 960, 0), [&](float x, float y) {
        // The weight is 0 at the top and bottom edges and 1 at mid height. Every sector therefore
        // has the same base colour where it meets its neighbour and shows its theme colour in
        // between.
        float w = std::sin(kPi * y / float(H));
        Col b = mix(common, theme[s], w);
        float n =
            valueNoise(x / 140, y / 140, 7u + uint32_t(s)) * 0.6f + valueNoise(x / 50, y / 50, 9u) * 0.4f;
        return mix(darken(b, 0.06f), lighten(b, 0.06f), n);
    });
    float base = float(s) * float(H);
    // Turns canvas y, which grows downwards, into the global height used by pathX. The top of
    // sector 0 (y = 0) and the bottom of sector 1 (y = 1920) both give 1920, so the path meets
    // itself at the join.
    auto gyOf = [&](float y) { return base + float(H) - y; };
    auto pathD = [&](float x, float y) {
        float gy = gyOf(y);
        // The sideways distance is shortened by the slope to approximate the distance square to
        // the path; without this the path would look thinner wherever it slants. At slope 1, for
        // example, 100 px sideways counts as about 71.
        return std::fabs(x - pathX(gy)) / std::sqrt(1 + pathSlope(gy) * pathSlope(gy));
    };
    // A shape is a distance function, negative inside, with the box it covers. Subtracting 46
    // makes the path about 92 px wide, and 56 below adds a rim of 10 px on each side.
    Shape path{[&](float x, float y) { return pathD(x, y) - 46; }, Box{0, 0, float(W), float(H)}};
    Shape edge{[&](float x, float y) { return pathD(x, y) - 56; }, Box{0, 0, float(W), float(H)}};
    // lake in sector 3
    float lx = 0, ly = 0;
    if (s == 2) {
        // Puts the lake on the side away from the path at mid height. For s = 2 the global height
        // is 4800, where pathX gives about 524, so the lake goes to x = 830. lx and ly are kept
        // because the decorations must avoid it too.
        lx = pathX(base + 960) > 540 ? 250 : 830;
        ly = 960;
        pond(c, lx, ly, 200, 130, 5u);
    }
    c.fill(edge, withA(hex(0xc9a866), 0.9f), 2);
    c.fill(path, hex(0xf0d9a4), 2);
    // stepping stones along the path
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 32 px cover the full 1920 px height, and roughly half of them get a
        // stone.
        float y = float(i) * 32 + 16;
        float gy = gyOf(y);
        float x = pathX(gy) + (hash01(i, s, 3u) - 0.5f) * 50;
        if (hash01(i, s, 4u) < 0.5f) c.fill(ellipse(x, y, 6, 4), withA(hex(0xd9b97a), 0.9f));
    }
    // decorations, sorted by y so lower ones overlap upper ones
    struct D {
        float x, y;
        int kind;
        float sc;
        uint32_t seed;
    };
    std::vector<D> ds;
    for (int gy = 0; gy < 13; ++gy)
        for (int gx = 0; gx < 7; ++gx) {
            // Different for every cell of every sector, because gx stays below 10 and gy * 10 + gx
            // below 1000. Sector 2, row 3, column 4 gives 2034.
            uint32_t sd = uint32_t(s * 1000 + gy * 10 + gx);
            // The map is split into 7 by 13 cells with at most one decoration each. The jitter
            // keeps its anchor away from the cell's borders, which spreads the decorations without
            // an obvious grid.
            float x = (float(gx) + 0.15f + 0.7f * hash01(gx, gy, 11u + uint32_t(s))) * (float(W) / 7);
            float y = (float(gy) + 0.2f + 0.6f * hash01(gx, gy, 13u + uint32_t(s))) * (float(H) / 13);
            // Keeps anchors at least 150 px from the middle of the path, which is 94 px beyond its
            // rim, so crowns and bushes have room.
            if (pathD(x, y) < 150) continue;
            // The same ellipse as the lake but 60 px larger in both directions, so nothing is
            // rooted in the water or on its bank.
            if (s == 2 && std::hypot((x - lx) / 260, (y - ly) / 190) < 1.0f) continue;
            float r = hash01(gx, gy, 17u + uint32_t(s));
            int kind;
            // One hash picks the kind by shares: 35% main tree, 15% second tree, 15% bush, 13%
            // rock, 17% flowers and 5% empty. The main tree is pine in sector 1, autumn in sector
            // 3 and round elsewhere. The values 0 to 3 are passed on to tree() as they are.
            if (r < 0.35f)
                kind = s == 1 ? 1 : (s == 3 ? 2 : 0);
            else if (r < 0.5f)
                kind = s == 1 ? 0 : 1;
            else if (r < 0.65f)
                kind = 3;
            else if (r < 0.78f)
                kind = 4; // rock
            else if (r < 0.95f)
                kind = 5; // flowers
            else
                kind = 6; // nothing
            const float sc = 0.9f + 0.4f * hash01(gx, gy, 19u);
            // Nothing is cut by the sector's edge: sectors are stacked, and a tree cut flat at the
            // top of one meets grass at the bottom of the next. What would stick out is left out.
            const float above = kind == 0   ? 110.0f
                                : kind == 1 ? 142.0f
                                : kind == 2 ? 106.0f
                                : kind == 3 ? 42.0f
                                : kind == 4 ? 40.0f
                                            : 30.0f;
            // The heights above are for scale 1 and so are multiplied by sc. A pine at scale 1.3
            // needs about 185 px over its foot and is dropped when y is below about 187. A taller
            // drawing in tree() needs its height raised here as well.
            if (y - above * sc < 2 || y + 14 * sc > float(H) - 2) continue;
            ds.push_back({x, y, kind, sc, sd});
        }
    std::sort(ds.begin(), ds.end(), [](const D& a, const D& b) { return a.y < b.y; });
    for (auto& d : ds) {
        // Rocks are reduced to 0.8 of the chosen scale. Kind 6 matches no branch and leaves its
        // cell bare.
        if (d.kind <= 3)
            tree(c, d.x, d.y, d.sc, d.kind, d.seed);
        else if (d.kind == 4)
            rock(c, d.x, d.y, d.sc * 0.8f);
        else if (d.kind == 5)
            flowers(c, d.x, d.y, d.sc, d.seed);
    }
    return c;
}

Canvas homeBg() {
    Canvas c(W, H);
    c.fill(rrect(540, 960, 540, 960, 0), [&](float x, float y) {
        float n = valueNoise(x / 120, y / 120, 21u) * 0.6f + valueNoise(x / 40, y / 40, 22u) * 0.4f;
        return mix(hex(0x8cc65a), hex(0xa6d874), n);
    });
    // garden path from the bottom to the house
    Shape path = capsule(540, 2000, 540, 520, 70) | circle(540, 520, 120);
    c.fill(offset(path, 10), hex(0xc9a866));
    c.fill(path, hex(0xf0d9a4));
    for (int i = 0; i < 14; ++i) {
        float y = 1880 - float(i) * 100;
        c.fill(ellipse(540 + (i % 2 ? 20.0f : -20.0f), y, 34, 20), withA(hex(0xd9b97a), 0.9f));
    }
    pond(c, 900, 1500, 130, 90, 8u);
    // soil beds left and right of the path where the fields go
    for (int i = 0; i < 3; ++i) {
        float y = 900 + float(i) * 300;
        for (float x : {270.0f, 810.0f}) {
            // The third place on the right is left out because the pond at 900, 1500 lies there,
            // which leaves five beds. The field sprites are separate pictures, so moving a bed
            // affects where they should be placed.
            if (x > 700 && i == 2) continue;
            c.fill(rrect(x, y, 190, 110, 40), withA(hex(0x6f9a3a), 0.45f), 6);
        }
    }
    house(c, 540, 500, 1.5f, hex(0xd9534c));
    fence(c, 170, 360, 1.0f);
    fence(c, 910, 360, 1.0f);
    for (auto [x, y, k] :
         {std::tuple{90.0f, 260.0f, 0}, std::tuple{990.0f, 250.0f, 0}, std::tuple{70.0f, 1750.0f, 1},
          std::tuple{1010.0f, 1800.0f, 0}, std::tuple{120.0f, 600.0f, 3}, std::tuple{960.0f, 640.0f, 3},
          std::tuple{60.0f, 1300.0f, 1}})
        tree(c, x, y, 1.2f, k, uint32_t(x + y));
    for (auto [x, y] : {std::pair{300.0f, 700.0f}, std::pair{780.0f, 1850.0f}, std::pair{200.0f, 1850.0f},
                        std::pair{700.0f, 740.0f}})
        flowers(c, x, y, 1.3f, uint32_t(x));
    return c;
}

// The fruit number goes unchanged to drawFruit(). An unfilled field gets a pair of mirrored leaves
// per plant, a full one a round bush with a fruit on it; both use the same 3 by 5 spots, so the
// two sprites line up when swapped.
Canvas field(int fruit, bool full) {
    Canvas c(360, 260);
    Shape bed = rrect(180, 140, 160, 100, 40);
    c.fill(move(bed, 0, 8), withA(pal::shadow, 0.3f), 8);
    c.fill(offset(bed, 4), inkFor(hex(0x8a5a3a)));
    c.fill(bed, vgrad(40, hex(0xa87048), 240, hex(0x7e4f2c)));
    for (int r = 0; r < 3; ++r)
        c.fill(rrect(180, 95 + float(r) * 45, 140, 8, 4), withA(hex(0x5e3a20), 0.5f));
    // Rows run from the back to the front, so plants lower in the picture overlap those behind
    // them.
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < 5; ++i) {
            float x = 70 + float(i) * 55, y = 92 + float(r) * 45;
            Style lf;
            lf.base = hex(0x6cc644);
            lf.outline = 2.5f;
            lf.shadow = 0;
            if (!full) {
                blob(c, rotate(ellipse(x - 6, y - 8, 9, 4.5f), x - 6, y - 8, 0.6f), lf);
                blob(c, rotate(ellipse(x + 6, y - 8, 9, 4.5f), x + 6, y - 8, -0.6f), lf);
            } else {
                blob(c, circle(x, y - 14, 20), hex(0x4fa447), 2.5f, 0);
                drawFruit(c, fruit, x + 4, y - 10, 13);
            }
        }
    return c;
}

Canvas legalBg() {
    Canvas c(W, H);
    c.fill(rrect(540, 960, 540, 960, 0), vgrad(0, hex(0xcdeeb0), float(H), hex(0x8fcf6a)));
    // soft maze pattern
    const int cell = 120;
    // The bounds are inclusive so that walls lying on the right and bottom edges are drawn too.
    for (int gy = 0; gy <= H / cell; ++gy)
        for (int gx = 0; gx <= W / cell; ++gx) {
            float x = float(gx * cell), y = float(gy * cell);
            bool horiz = hash01(gx, gy, 31u) < 0.5f;
            // Each cell gets either its top or its left wall. A half length of 66 in a cell of 120
            // makes the wall run 6 px past both ends, so walls that meet join up without gaps.
            Shape wall = horiz ? rrect(x + 60, y, 66, 16, 16) : rrect(x, y + 60, 16, 66, 16);
            c.fill(move(wall, 0, 10), withA(hex(0x4f8a3a), 0.25f), 6);
            c.fill(wall, withA(hex(0x6fb552), 0.55f), 3);
        }
    // A cream veil, strongest near the middle and gone at 1100 px, softens the pattern where the
    // popup stands.
    c.fill(rrect(540, 960, 540, 960, 0),
           radial(540, 900, 1100, withA(hex(0xfff8e8), 0.55f), withA(hex(0xfff8e8), 0.0f)));
    return c;
}

// p must be 0, 1 or 2, since it indexes the sky colours directly. The pictures share the card, the
// sky and the ground, then each branch adds its own scene.
Canvas introPage(int p) {
    Canvas c(900, 900);
    Shape card = rrect(450, 450, 440, 440, 80);
    Col sky0[3] = {hex(0x8fd4f5), hex(0xffd9a0), hex(0xd8c8f5)};
    Col sky1[3] = {hex(0xdff4ff), hex(0xfff4dc), hex(0xf6efff)};
    c.fill(card, vgrad(10, sky0[p], 890, sky1[p]));
    // The circle's top is at y = 600, so only a low hill shows. Intersecting it with the card
    // keeps the rounded corners clear.
    Shape ground = card & (circle(450, 1500, 900));
    c.fill(ground, vgrad(600, hex(0xa6d86a), 890, hex(0x78b85a)));
    if (p == 0) {
        c.fill(circle(720, 190, 70), hex(0xfff3a0));
        c.fill(circle(720, 190, 56), hex(0xffd23a));
        Canvas cl = cloud(1);
        c.blit(cl, 60, 90, 0.8f, 0.8f);
        for (int i = 0; i < 2; ++i) {
            float x = i ? 700.0f : 200.0f;
            Shape h = wobble(rrect(x, 560, 170, 110, 60), 4, 0.04f, 4u + uint32_t(i));
            c.fill(move(h, 0, 30), hex(0x2e6e33));
            c.fill(offset(h, 4), inkFor(pal::hedgeDark));
            c.fill(h, vgrad(450, hex(0x6cc05a), 670, hex(0x3f9440)));
            c.speckle(offset(h, -10), withA(hex(0x8ed366), 0.8f), 22, 5, 40u + uint32_t(i));
        }
        Canvas hero = drawHeroPortrait(360);
        c.blit(hero, 270, 420);
    } else if (p == 1) {
        Canvas hero = drawHeroPortrait(300);
        c.blit(hero, 300, 480);
        for (int i = 0; i < 5; ++i) {
            // With y growing downwards, angles from 1.1 to 1.9 pi lie above the centre, so the
            // five coins form an arch. The middle one, at 1.5 pi, is centred at 450, 270;
            // subtracting 85, half the coin's 170 px, gives the corner for blit.
            float a = kPi * (1.1f + 0.2f * float(i));
            Canvas coin = drawCoin(170, 1 + i * 2);
            c.blit(coin, 450 + std::cos(a) * 310 - 85, 600 + std::sin(a) * 330 - 85);
        }
        // This picture is read from the project's assets instead of being drawn, so reg().root has
        // to be set before genWorld() runs.
        Canvas key = Canvas::loadPng(reg().root + "/assets/MAZ/Images/KeyRunes/img_key01_3.png");
        c.blit(key, 610, 560, 5.0f, 5.0f);
    } else {
        Canvas a = drawCoin(200, 1), b = drawCoin(200, 1), m = drawCoin(300, 2);
        c.blit(a, 80, 380);
        c.blit(b, 250, 380);
        Style ar;
        ar.base = hex(0xffc83a);
        ar.outline = 6;
        blob(c, polygon({{530, 480}, {470, 420}, {470, 455}, {420, 455}, {420, 505}, {470, 505}, {470, 540}}),
             ar);
        // Centred at 690, 480, the middle of the 300 px coin that is placed at 540, 330 just after
        // it, so the glow shows around the merged coin.
        c.fill(circle(690, 480, 170),
               radial(690, 480, 170, withA(hex(0xfff3a0), 0.9f), withA(hex(0xffd23a), 0)));
        c.blit(m, 540, 330);
        sparkles(c, 690, 480, 150, 6, pal::white, 5u, 16);
    }
    // The frame goes on last so that it covers anything in the scene that reaches the card's edge.
    c.fill(ringOf(card, 8), hex(0xfff4dc));
    return c;
}

} // namespace

// Paints every picture of these screens and hands each to the registry with a description and,
// where the default won't do, a pivot. The pixels per unit are set per folder: 54 makes 1080 px
// equal to 20 units.
void genWorld() {
    Registry& R = reg();
    const std::string M = "MAZ/Images/WorldMap/";
    R.folderPpu[M] = 54.0f;
    R.folderNotes[M] = "1080 px = 20 units; sectors 1080x1920 stack upwards";
    for (int s = 0; s < kSectors; ++s) {
        // Must stay in the order of the cases in sector(), where 1 has the pines, 2 the lake and 3
        // the autumn trees. File names count from 1, the code from 0.
        const char* themes[kSectors] = {"meadow", "forest", "lake", "autumn", "orchard"};
        R.add(M + "sector_" + std::to_string(s + 1), sector(s),
              std::string("world-map sector ") + std::to_string(s + 1) + " (" + themes[s] +
                  "); the path continues into the next sector");
    }
    // Props.
    struct P {
        const char* name;
        int w, h;
        int kind;
    };
    // The last number selects the case below. Up to 5 it agrees with the kinds in sector(), but 6
    // is the house here and an empty cell there.
    for (P p : {P{"tree_round", 200, 240, 0}, P{"tree_pine", 200, 240, 1}, P{"tree_autumn", 200, 240, 2},
                P{"bush", 140, 100, 3}, P{"rock", 120, 80, 4}, P{"flowers", 120, 80, 5},
                P{"house", 300, 300, 6}, P{"windmill", 260, 300, 7}, P{"well", 160, 180, 8},
                P{"signpost", 140, 140, 9}, P{"fence", 200, 100, 10}, P{"pond", 360, 240, 11}}) {
        Canvas c(p.w, p.h);
        float x = float(p.w) / 2, y = float(p.h) - 14;
        switch (p.kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            tree(c, x, y, p.kind == 3 ? 1.6f : 1.6f, p.kind, 77u);
            break;
        case 4:
            rock(c, x, y - 4, 1.8f);
            break;
        case 5:
            // Lifted by 26 px because flowers() centres its cluster on the given point.
            flowers(c, x, y - 26, 1.6f, 9u);
            break;
        case 6:
            house(c, x, y, 1.2f, hex(0x4a7ae8));
            break;
        case 7:
            windmill(c, x, y, 1.05f);
            break;
        case 8:
            well(c, x, y, 1.2f);
            break;
        case 9:
            sign(c, x, y, 1.4f);
            break;
        case 10:
            fence(c, x, y, 1.2f);
            break;
        default:
            pond(c, x, float(p.h) / 2, 150, 90, 3u);
            break;
        }
        R.add(M + "prop_" + p.name, c,
              std::string("world-map prop: ") + p.name + (p.kind == 11 ? "" : " (pivot at its foot)"),
              p.kind == 11
                  ? SpriteMeta{}
                  : SpriteMeta{std::array<float, 2>{0.5f, 14.0f / float(p.h)}, std::nullopt, std::nullopt});
    }
    for (int k = 1; k <= 3; ++k)
        R.add(M + "cloud_" + std::to_string(k), cloud(k), "drifting cloud " + std::to_string(k));
    // The order must match the state numbers of marker().
    const char* ms[3] = {"locked", "unlocked", "finished"};
    for (int s = 0; s < 3; ++s)
        R.add(M + "marker_" + ms[s], marker(s),
              std::string("level marker, ") + ms[s] + " (level number text sits in the middle)");
    {
        Canvas st(56, 56), se(56, 56);
        drawStar(st, 28, 28, 24, true, 3);
        drawStar(se, 28, 28, 24, false, 3);
        R.add(M + "star", st, "marker star, earned");
        R.add(M + "star_empty", se, "marker star, not earned");
        Canvas ar(90, 110);
        Shape a = polygon({{45, 104}, {8, 62}, {28, 62}, {28, 8}, {62, 8}, {62, 62}, {82, 62}});
        blob(ar, offset(a, -2), hex(0xff8c3a), 4, 1);
        R.add(M + "moving_arrow", ar,
              "bouncing arrow over the current level marker (points down; pivot at the tip)",
              {std::array<float, 2>{0.5f, 0.0f}, std::nullopt, std::nullopt});
    }
    {
        std::ostringstream o;
        o << "The path on the sectors follows x = 540 + 270 sin(2 pi 0.75 g / 1920 + 0.5) + 60 sin(2 pi 1.7 "
             "g / 1920) "
             "(pixels from the left), where g is the height in pixels from the bottom of sector 1 (sector n "
             "starts at "
             "g = (n - 1) * 1920). Good marker spots, 8 per sector, in sector pixels from its top-left "
             "corner:\n\n";
        for (int s = 0; s < kSectors; ++s) {
            o << "- sector_" << s + 1 << ":";
            for (int k = 0; k < 8; ++k) {
                // Eight spots are spread evenly from 160 to 1760 px above the sector's bottom,
                // then y is flipped to count from the top. The first spot of sector 1 has g = 160,
                // where pathX gives about 797, so it is listed as (797, 1760).
                float local = 160 + float(k) * (1600.0f / 7.0f);
                float g = float(s) * 1920 + local;
                o << " (" << int(std::lround(pathX(g))) << ", " << int(std::lround(1920 - local)) << ")";
            }
            o << "\n";
        }
        // The key is not a folder path, so this text doesn't replace the note stored under M.
        R.folderNotes["#worldmap"] = o.str();
    }

    // Home.
    const std::string Hm = "MAZ/Images/Home/";
    R.folderPpu[Hm] = 54.0f;
    R.folderNotes[Hm] = "home screen: background 1080x1920 = 20 x 35.6 units; fields and companions";
    R.add(Hm + "home_bg", homeBg(),
          "home background (garden with the house at the top; soil beds for the fields)");
    // Entry f - 1 names the fruit that drawFruit() draws for number f, so the order here has to
    // follow its numbering.
    const char* fruits[3] = {"lemon", "apple", "orange"};
    for (int f = 1; f <= 3; ++f) {
        R.add(Hm + "field_" + fruits[f - 1] + "_empty", field(f, false),
              std::string("home field, ") + fruits[f - 1] + ", growing");
        R.add(Hm + "field_" + fruits[f - 1] + "_full", field(f, true),
              std::string("home field, ") + fruits[f - 1] + ", ripe");
    }
    {
        Canvas hb(420, 420);
        // The foot is at y = 400 in a 420 px canvas, which is where the 20 / 420 of the pivot
        // comes from. home_bg already has a house painted in at scale 1.5 with the same roof
        // colour.
        house(hb, 210, 400, 1.6f, hex(0xd9534c));
        R.add(Hm + "main_building", hb, "home main building (pivot at its foot)",
              {std::array<float, 2>{0.5f, 20.0f / 420.0f}, std::nullopt, std::nullopt});
    }

    // Legal and intro.
    R.folderPpu["MAZ/Images/Legal/"] = 54.0f;
    R.folderNotes["MAZ/Images/Legal/"] = "1080 px = 20 units";
    R.add("MAZ/Images/Legal/legal_bg", legalBg(), "background behind the legal / consent popup");
    for (int p = 0; p < 3; ++p) {
        // These captions follow the order of the branches in introPage().
        const char* what[3] = {"the hero in the maze", "coins and keys to collect",
                               "two coins merge into a better one"};
        R.add("MAZ/Images/Intro/intro_" + std::to_string(p + 1), introPage(p),
              "intro page " + std::to_string(p + 1) + " picture: " + what[p]);
    }
}

} // namespace art
