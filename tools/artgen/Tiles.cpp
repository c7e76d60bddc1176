// The maze tileset (assets/MAZ/Levels/tiles.png + tiles.tsj): floor, hedges, water.
//
// Layout, 8 columns of 64x64 tiles:
//   0..5   floor: sand, sand with pebbles, sand with flowers, grass, stone slabs, sand with leaves
//   6, 7   water: plain, with a lily pad
//   8..23  hedge pieces by neighbour mask: id = 8 + mask, mask bits N=1, E=2, S=4, W=8
//   24     hedge full block (fills the whole tile, corners too)
//   25, 26 hedge full block with flowers / with berries
//   27     small round bush (hedge, standing alone)
//   28..31 floor: sand with a crack, sand with grass tufts, darker sand, sand with a shell
#include "Draw.hpp"

#include <fstream>
#include <sstream>

namespace art {

namespace {

// The 64 is also built into numbers further down: centres at 32, noise grids of 4 cells of 16 px
// or 8 cells of 8 px, and the spread of the decorations. Changing it means adapting those too, or
// tiles stop joining.
constexpr int T = 64;

// Tileable noise with a period of `per` cells.
float tnoise(float x, float y, float cell, int per, uint32_t seed) {
    // The pattern repeats after cell * per pixels, so that product has to equal T for two tiles to
    // meet without a seam: 16 * 4 and 8 * 8 both give 64.
    float fx0 = x / cell, fy0 = y / cell;
    int ix = int(std::floor(fx0)), iy = int(std::floor(fy0));
    float fx = fx0 - float(ix), fy = fy0 - float(iy);
    // Smoothstep: the slope is zero at both ends of a cell, so no creases show along the grid
    // lines.
    fx = fx * fx * (3 - 2 * fx);
    fy = fy * fy * (3 - 2 * fy);
    // The second modulo is for negative cells, as % keeps the sign in C++: with per 4, cell -1
    // gives -1, then 3, the same corner value as cell 3.
    auto h = [&](int a, int b) { return hash01(((a % per) + per) % per, ((b % per) + per) % per, seed); };
    float a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
    float top = a + (b - a) * fx, bot = c + (d - c) * fx;
    return top + (bot - top) * fy;
}

// Dots on a wrapped grid so they continue across tile edges.
void wrapDots(Canvas& c, const Shape& area, Col col, float spacing, float size, uint32_t seed, int ox = 0) {
    // Spacing has to divide T evenly for dots to line up across tiles: 8 gives 8 cells, 16 gives
    // 4. The loops run one cell past both sides, so a dot cut by one edge is completed at the
    // opposite one.
    int per = int(float(T) / spacing);
    for (int gy = -1; gy <= per; ++gy)
        for (int gx = -1; gx <= per; ++gx) {
            // The hash uses the wrapped cell but the position uses the real one. With per 8,
            // column -1 takes the hash of column 7 and lands exactly 64 px to its left.
            int wx = ((gx + ox) % per + per) % per, wy = (gy % per + per) % per;
            float px = (float(gx) + 0.15f + 0.7f * hash01(wx, wy, seed)) * spacing;
            float py = (float(gy) + 0.15f + 0.7f * hash01(wx, wy, seed + 9)) * spacing;
            // Shapes are distances, negative inside, so this drops dots whose centre is less than
            // 1 px inside the area. The intersection below then clips the rest to it.
            if (area(px, py) > -1.0f) continue;
            float r = size * (0.7f + 0.6f * hash01(wx, wy, seed + 21));
            c.fill(area & circle(px, py, r), col);
        }
}

// Reaches from -8 to 72, 8 px past the image on each side, so the soft edge of the shape stays
// outside and border pixels are fully covered.
Shape fullTile() {
    return rrect(32, 32, 40, 40, 0);
}

// The sand variants share the noise seeds 11 and 12 and the dot seed 5, so different ones can lie
// side by side without a visible joint. Decorations are drawn on top and placed by fixed hashes of
// index and variant, which keeps the output repeatable.
Canvas floorTile(int v) {
    Canvas c(T, T);
    Col base = v == 3 ? hex(0xa9d46a) : (v == 30 ? hex(0xe6c98e) : pal::sand);
    c.fill(fullTile(), [&](float x, float y) {
        float n = tnoise(x, y, 16, 4, 11u + uint32_t(v == 3)) * 0.6f + tnoise(x, y, 8, 8, 12u) * 0.4f;
        return mix(darken(base, 0.05f), lighten(base, 0.06f), n);
    });
    wrapDots(c, fullTile(), withA(darken(base, 0.12f), 0.55f), 8, 0.9f, 5u);
    if (v == 1 || v == 29) {
        for (int i = 0; i < 5; ++i) {
            // Centres keep 10 px from the edge and the widest pebble reaches 4.5 * 1.2 = 5.4 px,
            // so none is cut off and no neighbour has to continue it.
            float x = 10 + hash01(i, v, 3u) * 44, y = 10 + hash01(i, v, 4u) * 44,
                  r = 2 + hash01(i, v, 6u) * 2.5f;
            c.fill(move(ellipse(x, y, r * 1.2f, r), 0, 1), withA(pal::shadow, 0.2f), 1.5f);
            c.fill(ellipse(x, y, r * 1.2f, r), mix(pal::stone, pal::sand, 0.3f));
            c.fill(ellipse(x - r * 0.3f, y - r * 0.3f, r * 0.4f, r * 0.3f), withA(pal::white, 0.5f));
        }
    }
    if (v == 2) {
        for (int i = 0; i < 3; ++i) {
            float x = 12 + hash01(i, 2, 8u) * 40, y = 12 + hash01(i, 2, 9u) * 40;
            Col fc = i == 0 ? hex(0xff8fa3) : (i == 1 ? hex(0xffffff) : hex(0xffd23a));
            for (int p = 0; p < 5; ++p) {
                float a = float(p) * 1.2566f;
                c.fill(circle(x + std::cos(a) * 2.6f, y + std::sin(a) * 2.6f, 2.0f), fc);
            }
            c.fill(circle(x, y, 1.5f), hex(0xf29a2e));
        }
    }
    if (v == 3) {
        wrapDots(c, fullTile(), withA(hex(0x6fae45), 0.8f), 8, 1.2f, 31u);
        wrapDots(c, fullTile(), withA(hex(0xd4f08f), 0.8f), 16, 1.0f, 33u);
    }
    if (v == 4) {
        for (int i = 0; i < 4; ++i) {
            // Slabs cover 2 to 30 and 34 to 62. The 4 px joint in the middle equals the 2 + 2 px
            // left where two tiles meet, so the paving runs on evenly.
            float x = 16 + float(i % 2) * 32, y = 16 + float(i / 2) * 32;
            Shape s = rrect(x, y, 14, 14, 4);
            c.fill(offset(s, 1), withA(darken(pal::stone, 0.2f), 0.7f));
            c.fill(s, vgrad(y - 14, hex(0xd9d2c8), y + 14, hex(0xc4bcb0)));
        }
    }
    if (v == 5 || v == 31) {
        for (int i = 0; i < 2; ++i) {
            float x = 16 + hash01(i, v, 13u) * 32, y = 16 + hash01(i, v, 14u) * 32;
            Shape leaf = rotate(ellipse(x, y, 5, 2.5f), x, y, hash01(i, v, 15u) * 3);
            c.fill(leaf, v == 5 ? hex(0x8dbf4a) : hex(0xf4c2a0));
        }
    }
    if (v == 28)
        c.fill(capsule(18, 20, 30, 34, 0.8f) | capsule(30, 34, 44, 38, 0.8f), withA(pal::sandDark, 0.9f));
    if (v == 29)
        for (int i = 0; i < 3; ++i) {
            float x = 14 + hash01(i, 9, 3u) * 36, y = 14 + hash01(i, 9, 4u) * 36;
            for (int b = -1; b <= 1; ++b)
                c.fill(capsule(x, y, x + float(b) * 3, y - 6, 0.9f), hex(0x7fb34a));
        }
    return c;
}

// Both variants share the noise and the waves, so the lily tile can replace a plain one anywhere
// in a pond.
Canvas waterTile(bool lily) {
    Canvas c(T, T);
    c.fill(fullTile(), [&](float x, float y) {
        float n = tnoise(x, y, 16, 4, 41u);
        return mix(hex(0x3a9ad8), hex(0x52b6ea), n);
    });
    for (int i = 0; i < 4; ++i) {
        float x = 8 + float(i % 2) * 32 + float(i / 2) * 12, y = 14 + float(i / 2) * 30;
        c.fill(arc(x, y, 6, 3.7f, 5.7f, 1.8f), withA(pal::waterLight, 0.8f));
    }
    if (lily) {
        // The triangle cuts the notch out of the round pad. Shadow and dark rim are derived from
        // the same shape, so they follow the notch.
        Shape pad = circle(36, 36, 11) - polygon({{36, 36}, {50, 30}, {50, 38}});
        c.fill(move(pad, 0, 2), withA(hex(0x1d5f9a), 0.5f), 2);
        c.fill(offset(pad, 1.2f), hex(0x2f7236));
        c.fill(pad, hex(0x6fbf4a));
        c.fill(circle(32, 33, 3), hex(0xff9fb3));
        c.fill(circle(32, 33, 1.3f), hex(0xffe066));
    }
    return c;
}

// Hedge piece. mask bits: N=1, E=2, S=4, W=8. full: fill the whole tile.
Canvas hedgeTile(int mask, bool full, int deco) {
    Canvas c(T, T);
    const float m = 6;     // margin on open sides
    const float front = 7; // depth of the front face
    float x0 = (mask & 8) ? -20 : m, x1 = (mask & 2) ? T + 20 : T - m;
    float y0 = (mask & 1) ? -20 : m - 2, y1 = (mask & 4) ? T + 20 : T - m - front + 2;
    Shape top;
    if (full) {
        // Runs from -28 to 92, which puts outline, front face and rim light outside the image;
        // just the leafy top remains visible.
        top = rrect(32, 32, 60, 60, 0);
    } else {
        // core plus arms, so corners between two arms stay rounded
        Shape core = rrect(32, (y0 + y1) * 0.5f, 26, (std::min(y1, 80.0f) - std::max(y0, -16.0f)) * 0.5f, 14);
        core = rrect(32, 30, 26, 24, 14);
        Shape s = core;
        // Arms run far past the tile edge on joined sides, so no outline or rim light is drawn
        // there. The north arm, for example, covers y -50 to 30.
        if (mask & 1) s = s | rrect(32, -10, 26, 40, 0);
        if (mask & 4) s = s | rrect(32, 74, 26, 44, 0);
        if (mask & 8) s = s | rrect(-10, 30, 40, 24, 0);
        if (mask & 2) s = s | rrect(74, 30, 40, 24, 0);
        // Two joined sides that share a corner also fill that corner. For mask 9 (N + W) this adds
        // the square from -50 to 30 on both axes.
        if ((mask & 8) && (mask & 1)) s = s | rrect(-10, -10, 40, 40, 0);
        if ((mask & 2) && (mask & 1)) s = s | rrect(74, -10, 40, 40, 0);
        if ((mask & 8) && (mask & 4)) s = s | rrect(-10, 74, 40, 44, 0);
        if ((mask & 2) && (mask & 4)) s = s | rrect(74, 74, 40, 44, 0);
        top = wobble(s, 1.6f, 0.25f, 77u);
    }
    (void)x0;
    (void)x1;
    // The front face is the top shape moved down 7 px and painted before it, so it shows just
    // along lower edges. The core ends at y 54, its face at 61, still inside the tile.
    Shape face = move(top, 0, front);
    // shadow on the floor, outline, front face, top face
    c.fill(move(offset(face, 1), 3, 4), withA(pal::shadow, 0.3f), 4);
    // Both outlines go down before either fill. Painted later, the outline of the top would still
    // be there, but that of the face would cut across the top.
    c.fill(offset(face, 2), inkFor(pal::hedgeDark));
    c.fill(offset(top, 2), inkFor(pal::hedgeDark));
    c.fill(face, vgrad(30, hex(0x2e6e33), 64, hex(0x245a2a)));
    c.fill(top, [&](float x, float y) {
        float n = tnoise(x, y, 8, 8, 91u) * 0.55f + tnoise(x, y, 16, 4, 92u) * 0.45f;
        return mix(hex(0x3f9440), hex(0x62b552), n);
    });
    // leaf clusters: light bumps on a wrapped grid
    wrapDots(c, offset(top, -2), withA(hex(0x86cc5e), 0.9f), 8, 2.0f, 101u);
    wrapDots(c, offset(top, -2), withA(hex(0x2f7a36), 0.7f), 8, 1.4f, 131u);
    // rim light along the top edges that are open
    c.fill(offset(top, -1.5f) - move(top, 0, 4), withA(hex(0xb8ec8a), 0.55f), 1.5f);
    if (deco == 1) {
        for (int i = 0; i < 5; ++i) {
            float x = 10 + hash01(i, 1, 51u) * 44, y = 10 + hash01(i, 1, 52u) * 40;
            for (int p = 0; p < 5; ++p) {
                float a = float(p) * 1.2566f;
                c.fill(circle(x + std::cos(a) * 2.3f, y + std::sin(a) * 2.3f, 1.8f), hex(0xfff4f8));
            }
            c.fill(circle(x, y, 1.3f), hex(0xffc83a));
        }
    }
    if (deco == 2) {
        for (int i = 0; i < 6; ++i) {
            float x = 10 + hash01(i, 2, 61u) * 44, y = 10 + hash01(i, 2, 62u) * 40;
            c.fill(circle(x, y, 2.6f), hex(0x8a1f35));
            c.fill(circle(x, y, 2.0f), hex(0xe8404f));
            c.fill(circle(x - 0.7f, y - 0.7f, 0.7f), pal::white);
        }
    }
    return c;
}

// Built in the same layer order as hedgeTile, but from a single wobbled circle that stays inside
// the tile, so it joins nothing.
Canvas bushTile() {
    Canvas c(T, T);
    Shape b = wobble(circle(32, 28, 22), 1.8f, 0.2f, 7u);
    Shape face = move(b, 0, 7);
    c.fill(move(offset(face, 1), 2, 4), withA(pal::shadow, 0.3f), 4);
    c.fill(offset(face, 2), inkFor(pal::hedgeDark));
    c.fill(offset(b, 2), inkFor(pal::hedgeDark));
    c.fill(face, hex(0x2a6530));
    c.fill(b, radial(26, 20, 28, hex(0x6cc05a), hex(0x3f9440)));
    wrapDots(c, offset(b, -2), withA(hex(0x8ed366), 0.9f), 8, 2.0f, 141u);
    c.fill(offset(b, -1.5f) - move(b, 0, 4), withA(hex(0xb8ec8a), 0.55f), 1.5f);
    return c;
}

// A mask of -1 means the tile gets no mask property in the tileset; 0 is a real value meaning no
// joined sides.
struct TileDef {
    int id;
    std::string kind;
    std::string note;
    Canvas img;
    int mask = -1;
};

} // namespace

// Collects the tiles first, then uses the same list for the sheet, the Tiled JSON and the table
// for the docs, so the three cannot disagree. Ids have to be unique and stay within 0 to 31, as
// they decide the place in the sheet.
void genTiles() {
    std::vector<TileDef> tiles;
    const char* floorNames[6] = {"sand",  "sand, pebbles", "sand, flowers",
                                 "grass", "stone slabs",   "sand, leaves"};
    for (int v = 0; v < 6; ++v)
        tiles.push_back({v, "floor", floorNames[v], floorTile(v)});
    tiles.push_back({6, "water", "water", waterTile(false)});
    tiles.push_back({7, "water", "water with a lily pad", waterTile(true)});
    for (int m = 0; m < 16; ++m) {
        std::string dirs;
        if (m & 1) dirs += "N";
        if (m & 2) dirs += "E";
        if (m & 4) dirs += "S";
        if (m & 8) dirs += "W";
        TileDef t{8 + m, "hedge", "hedge, joins " + (dirs.empty() ? std::string("none") : dirs),
                  hedgeTile(m, false, 0)};
        t.mask = m;
        // Moved to avoid copying the canvas; t must not be read after this.
        tiles.push_back(std::move(t));
    }
    // The last value is the mask. Ids 23 to 26 all carry 15, and 8 and 27 both carry 0, so a mask
    // alone does not identify a tile.
    tiles.push_back({24, "hedge", "hedge full block", hedgeTile(15, true, 0), 15});
    tiles.push_back({25, "hedge", "hedge full block with flowers", hedgeTile(15, true, 1), 15});
    tiles.push_back({26, "hedge", "hedge full block with berries", hedgeTile(15, true, 2), 15});
    tiles.push_back({27, "hedge", "small round bush", bushTile(), 0});
    const char* more[4] = {"sand, crack", "sand, grass tufts", "darker sand", "sand, petals"};
    const int mv[4] = {28, 29, 30, 31};
    for (int i = 0; i < 4; ++i)
        tiles.push_back({28 + i, "floor", more[i], floorTile(mv[i])});

    const int cols = 8, rows = 4;
    Canvas sheet(cols * T, rows * T);
    // The cell comes from the id, not from the order in the list: id 27 goes to column 3, row 3,
    // at pixel (192, 192).
    for (auto& t : tiles)
        sheet.blit(t.img, float((t.id % cols) * T), float((t.id / cols) * T));
    Registry& R = reg();
    R.addFile("MAZ/Levels/tiles", sheet,
              "maze tileset for Tiled (tiles.tsj): floor 0-5 and 28-31, water 6-7, hedges 8-27 (see the tile "
              "table)");

    std::ostringstream o;
    o << "{\n  \"type\": \"tileset\",\n  \"version\": \"1.10\",\n  \"tiledversion\": \"1.10.2\",\n"
      << "  \"name\": \"maze\",\n  \"image\": \"tiles.png\",\n  \"imagewidth\": " << cols * T
      << ",\n  \"imageheight\": " << rows * T << ",\n  \"tilewidth\": " << T << ",\n  \"tileheight\": " << T
      << ",\n  \"tilecount\": " << cols * rows << ",\n  \"columns\": " << cols
      << ",\n  \"margin\": 0,\n  \"spacing\": 0,\n  \"tiles\": [";
    for (size_t i = 0; i < tiles.size(); ++i) {
        auto& t = tiles[i];
        // The kind is written without JSON escaping, so it must not contain quotes or backslashes.
        o << (i ? ",\n" : "\n") << "    {\"id\": " << t.id
          << ", \"properties\": [{\"name\": \"kind\", \"type\": \"string\", "
          << "\"value\": \"" << t.kind << "\"}";
        if (t.mask >= 0) o << ", {\"name\": \"mask\", \"type\": \"int\", \"value\": " << t.mask << "}";
        o << "]}";
    }
    o << "\n  ]\n}\n";
    // The folder has to exist by now, because std::ofstream creates files but no directories.
    if (R.write) std::ofstream(R.root + "/assets/MAZ/Levels/tiles.tsj") << o.str();

    // Keep the tile table for the docs.
    std::ostringstream d;
    d << "| id | kind | tile |\n|---|---|---|\n";
    for (auto& t : tiles)
        d << "| " << t.id << " | " << t.kind << " | " << t.note << " |\n";
    // Not a folder path like the note key in Ui.cpp; the # marks it as a separate entry.
    R.folderNotes["#tiles"] = d.str();
}

} // namespace art
