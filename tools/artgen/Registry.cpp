/*
 * Gathers the generated images in one shared registry and turns that record into a manifest,
 * contact sheets and a Markdown listing. Adding an image stores its size, purpose and a small
 * thumbnail, and writes the PNG at once if writing is on, so the full canvas is not needed later.
 * The write methods only read what has been gathered, so they belong after the last image has been
 * added. Both kinds of sheet share one layout routine, and the text helpers take their font from
 * under the registry's root, which must be set before they are used.
 */
#include "Registry.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace art {

// The instance is built on the first call and lives until the program ends, so every caller sees
// the same root, entries and metadata.
Registry& reg() {
    static Registry r;
    return r;
}

namespace {

// Longest side of a stored thumbnail in pixels. The sheet cells are sized from it, so the two
// change together.
constexpr int kThumb = 120;

// Only ever shrinks, because the factor is capped at 1. A 480x240 image becomes 120x60, while a
// very thin one such as 1000x2 would round to zero height and is held at 1 pixel.
Canvas thumbOf(const Canvas& c) {
    float s = std::min(1.0f, float(kThumb) / float(std::max(c.w(), c.h())));
    int tw = std::max(1, int(std::lround(float(c.w()) * s))),
        th = std::max(1, int(std::lround(float(c.h()) * s)));
    if (tw == c.w() && th == c.h()) return c;
    return c.scaled(tw, th);
}

// Keeps the trailing slash, so folderOf plus baseOf gives back the whole path. A path without a
// slash yields an empty folder.
std::string folderOf(const std::string& res) {
    auto p = res.rfind('/');
    return p == std::string::npos ? std::string() : res.substr(0, p + 1);
}

std::string baseOf(const std::string& res) {
    auto p = res.rfind('/');
    return p == std::string::npos ? res : res.substr(p + 1);
}

// %g drops trailing zeros, so 100 prints as "100" and 0.5 as "0.5".
std::string fmt(float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", double(v));
    return b;
}

// Draws text onto a canvas with SDL_ttf (blended, so anti-aliased).
void drawText(Canvas& c, TTF_Font* font, const std::string& text, int x, int y, Col col, int maxW) {
    // A font that failed to open only costs the text; the sheet around it is still drawn.
    if (!font || text.empty()) return;
    std::string t = text;
    int tw = 0, th = 0;
    TTF_SizeUTF8(font, t.c_str(), &tw, &th);
    // Each pass cuts four bytes and adds two dots, so the text gets two shorter and the old dots
    // go with the cut: "abcdefghij" becomes "abcdef..", then "abcd..". It stops at four bytes even
    // if that is still too wide.
    while (tw > maxW && t.size() > 4) {
        t = t.substr(0, t.size() - 4) + "..";
        TTF_SizeUTF8(font, t.c_str(), &tw, &th);
    }
    SDL_Color sc{uint8_t(col.r * 255), uint8_t(col.g * 255), uint8_t(col.b * 255), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, t.c_str(), sc);
    if (!s) return;
    // RGBA32 puts the bytes in memory as R, G, B, A on any machine, which the p[0] to p[3] reads
    // below depend on.
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return;
    Canvas tc(conv->w, conv->h);
    const auto* px = static_cast<const uint8_t*>(conv->pixels);
    for (int yy = 0; yy < conv->h; ++yy)
        for (int xx = 0; xx < conv->w; ++xx) {
            // Rows are stepped by pitch, not by width times 4, because SDL may pad them.
            const uint8_t* p = px + yy * conv->pitch + xx * 4;
            float a = float(p[3]) / 255.0f;
            tc.setPremul(
                xx, yy, Col{float(p[0]) / 255.0f * a, float(p[1]) / 255.0f * a, float(p[2]) / 255.0f * a, a});
        }
    SDL_FreeSurface(conv);
    // x is the centre of the text, while y is its top edge.
    int dx = x - tc.w() / 2;
    c.blit(tc, float(dx), float(y));
}

struct Sheet {
    int cols, cell, label;
};

// Works in two passes: the first only assigns positions, since the canvas height is not known
// until every row and header is placed, and the second draws. Entries keep the order of the list,
// so a folder whose entries are not adjacent gets a header for each run.
Canvas buildSheet(const std::vector<const Entry*>& list, TTF_Font* font, TTF_Font* head, int cols, float zoom,
                  const std::string& title) {
    // Gives 136 pixels at zoom 1 and 106 at zoom 0.75.
    const int cell = int(float(kThumb) * zoom) + 16;
    const int labelH = 30;
    // Layout by folder with a header line per folder.
    struct Item {
        const Entry* e;
        int x, y;
    };
    std::vector<Item> items;
    std::vector<std::pair<std::string, int>> heads;
    int y = 56;
    // No folder can equal "#", as folderOf returns either an empty string or one ending in a
    // slash. The first entry therefore opens a header even when it sits in the root.
    std::string cur = "#";
    int col = 0;
    for (const Entry* e : list) {
        std::string f = folderOf(e->res);
        if (f != cur) {
            // Closes a part-filled row before the new header. A row that was exactly full has
            // already moved y on and set col back to 0, so it is not counted twice.
            if (col != 0) y += cell + labelH;
            col = 0;
            heads.push_back({f, y});
            y += 30;
            cur = f;
        }
        items.push_back({e, col * cell, y});
        if (++col == cols) {
            col = 0;
            y += cell + labelH;
        }
    }
    // Makes room for a last, part-filled row. Ten entries of one folder in 8 columns at zoom 1
    // take y from 56 to 86 after the header, 252 after the full row and 418 here, so the sheet is
    // 428 high.
    if (col != 0) y += cell + labelH;
    Canvas sheet(cols * cell, y + 10);
    sheet.clear(hex(0xfbf3e4));
    drawText(sheet, head, title, sheet.w() / 2, 12, hex(0x5a3a2a), sheet.w());
    for (auto& h : heads) {
        sheet.fill(rrect(float(sheet.w()) / 2, float(h.second) + 13, float(sheet.w()) / 2 - 6, 13, 6),
                   hex(0xe9c894));
        drawText(sheet, font, h.first.empty() ? "(root)" : h.first, sheet.w() / 2, h.second + 4,
                 hex(0x4a2c20), sheet.w());
    }
    for (auto& it : items) {
        float cx = float(it.x) + float(cell) / 2, cy = float(it.y) + float(cell) / 2;
        float half = float(cell) / 2 - 4;
        // checker backdrop so transparency reads
        Shape tile = rrect(cx, cy, half, half, 8);
        sheet.fill(tile, hex(0xe4ddd2));
        // Each square is intersected with the rounded tile, so the pattern does not spill over its
        // corners.
        for (int k = 0; k < 8; ++k)
            for (int j = 0; j < 8; ++j)
                if ((k + j) % 2 == 0) {
                    float s = half * 2 / 8;
                    sheet.fill(tile & rrect(cx - half + s * (float(j) + 0.5f),
                                            cy - half + s * (float(k) + 0.5f), s / 2, s / 2, 0),
                               hex(0xf3eee6), 0.5f);
                }
        const Canvas& t = it.e->thumb;
        float s = zoom;
        float maxd = float(std::max(t.w(), t.h())) * s;
        // Too large a picture is shrunk to leave a 12 pixel margin. At zoom 1 and above, small
        // ones are enlarged up to twice: in a 136 pixel cell a 64 pixel thumbnail grows by 124/64
        // to 124 pixels, and a 32 pixel one doubles to 64.
        if (maxd > float(cell) - 12)
            s *= (float(cell) - 12) / maxd;
        else if (zoom >= 1.0f && maxd < float(cell) * 0.6f)
            s = std::min(2.0f, (float(cell) - 12) / float(std::max(t.w(), t.h())));
        sheet.blit(t, cx - float(t.w()) * s / 2, cy - float(t.h()) * s / 2, s, s);
        drawText(sheet, font, baseOf(it.e->res), int(cx), it.y + cell - 2, hex(0x3b2a35), cell - 4);
        // Shows the size of the full image from the entry, not that of the thumbnail.
        std::string dims = std::to_string(it.e->w) + "x" + std::to_string(it.e->h);
        drawText(sheet, font, dims, int(cx), it.y + cell + 11, hex(0x8a7a70), cell - 4);
    }
    return sheet;
}

} // namespace

// Any failure returns a 1x1 canvas instead of an error, so callers can measure and blit the result
// without a check.
Canvas textImage(const std::string& text, int px, Col col) {
    static std::map<int, TTF_Font*> fonts;
    // The reference points into the cache, so the font opened next is stored under its size and
    // stays open for later calls. After a failed open the slot stays null and the next call tries
    // again.
    TTF_Font*& f = fonts[px];
    if (!f) f = TTF_OpenFont((reg().root + "/assets/fonts/DejaVuSans-Bold.ttf").c_str(), px);
    if (!f) return Canvas(1, 1);
    SDL_Color sc{uint8_t(col.r * 255), uint8_t(col.g * 255), uint8_t(col.b * 255), 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), sc);
    if (!s) return Canvas(1, 1);
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!conv) return Canvas(1, 1);
    Canvas tc(conv->w, conv->h);
    const auto* p8 = static_cast<const uint8_t*>(conv->pixels);
    for (int y = 0; y < conv->h; ++y)
        for (int x = 0; x < conv->w; ++x) {
            const uint8_t* p = p8 + y * conv->pitch + x * 4;
            float a = float(p[3]) / 255.0f;
            tc.setPremul(
                x, y, Col{float(p[0]) / 255.0f * a, float(p[1]) / 255.0f * a, float(p[2]) / 255.0f * a, a});
        }
    SDL_FreeSurface(conv);
    return tc;
}

// Layers the label from the back: a faint shadow, the outline, then the coloured text. The outline
// is made of twelve dark copies set 30 degrees apart (0.5236 radians) on a circle of radius
// outline, so a very large radius would show the separate copies.
void drawLabel(Canvas& c, const std::string& text, float cx, float cy, int px, Col col, float outline) {
    Canvas ink = textImage(text, px, hex(0x3b2a35));
    Canvas fg = textImage(text, px, col);
    float x = cx - float(fg.w()) / 2, y = cy - float(fg.h()) / 2;
    c.blit(ink, x + 1, y + outline + 1, 1, 1, 0.35f);
    for (int i = 0; i < 12; ++i) {
        float a = float(i) * 0.5236f;
        c.blit(ink, x + std::cos(a) * outline, y + std::sin(a) * outline);
    }
    c.blit(fg, x, y);
}

// With write off no file is touched, but the entry and its metadata are still recorded. A failed
// save is counted in failures and the entry is kept. Adding the same path twice makes two entries,
// while meta holds one record per path.
void Registry::add(const std::string& res, const Canvas& c, const std::string& purpose, SpriteMeta m) {
    Entry e;
    e.res = res;
    e.purpose = purpose;
    e.w = c.w();
    e.h = c.h();
    e.thumb = thumbOf(c);
    if (write) {
        std::string path = root + "/assets/" + res + ".png";
        if (!c.savePng(path)) {
            std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), IMG_GetError());
            ++failures;
        }
    }
    // Sprites with no field of their own stay out of meta, so the manifest lists only exceptions
    // to its defaults.
    if (m.pivot || m.border || m.ppu) meta[res] = m;
    entries.push_back(std::move(e));
}

// Records no metadata, so the image appears on the sheets and in the docs but not among the
// manifest's sprites.
void Registry::addFile(const std::string& relPath, const Canvas& c, const std::string& purpose) {
    Entry e;
    e.res = relPath;
    e.purpose = purpose;
    e.w = c.w();
    e.h = c.h();
    e.thumb = thumbOf(c);
    if (write) {
        std::string path = root + "/assets/" + relPath + ".png";
        if (!c.savePng(path)) ++failures;
    }
    entries.push_back(std::move(e));
}

// Builds the JSON by hand from two sorted maps, so the same input gives the same file whatever
// order the sprites were added in. Paths go in without escaping and must not contain quotes or
// backslashes.
void Registry::writeManifest() const {
    std::ostringstream o;
    o << "{\n  \"defaults\": {\"ppu\": 100, \"pivot\": [0.5, 0.5]},\n  \"folders\": {";
    bool first = true;
    for (auto& [f, p] : folderPpu) {
        o << (first ? "\n" : ",\n") << "    \"" << f << "\": {\"ppu\": " << fmt(p) << "}";
        first = false;
    }
    o << "\n  },\n  \"sprites\": {";
    first = true;
    for (auto& [res, m] : meta) {
        o << (first ? "\n" : ",\n") << "    \"" << res << "\": {";
        // Tracks the comma inside one sprite, as any of the three fields may be absent and
        // whichever comes first must not have one in front.
        bool f2 = true;
        if (m.ppu) {
            o << "\"ppu\": " << fmt(*m.ppu);
            f2 = false;
        }
        if (m.pivot) {
            o << (f2 ? "" : ", ") << "\"pivot\": [" << fmt((*m.pivot)[0]) << ", " << fmt((*m.pivot)[1])
              << "]";
            f2 = false;
        }
        if (m.border) {
            auto& b = *m.border;
            o << (f2 ? "" : ", ") << "\"border\": [" << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3]
              << "]";
        }
        o << "}";
        first = false;
    }
    o << "\n  }\n}\n";
    std::ofstream(root + "/assets/MAZ/sprites.json") << o.str();
}

// Puts every image on one sheet, 16 to a row, in the order they were added.
void Registry::writeSheet(const std::string& path, const std::string& fontPath) const {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 11);
    TTF_Font* head = TTF_OpenFont(fontPath.c_str(), 22);
    std::vector<const Entry*> list;
    for (auto& e : entries)
        list.push_back(&e);
    Canvas sheet =
        buildSheet(list, font, head, 16, 0.75f,
                   "MAZ art - " + std::to_string(entries.size()) + " images (generated by tools/artgen)");
    if (!sheet.savePng(path)) std::fprintf(stderr, "artgen: cannot write %s\n", path.c_str());
    if (font) TTF_CloseFont(font);
    if (head) TTF_CloseFont(head);
}

void Registry::writeReview(const std::string& dir, const std::string& fontPath) const {
    TTF_Font* font = TTF_OpenFont(fontPath.c_str(), 12);
    TTF_Font* head = TTF_OpenFont(fontPath.c_str(), 20);
    // Grouping by folder first means each review sheet holds a single folder and has one header.
    std::map<std::string, std::vector<const Entry*>> byFolder;
    for (auto& e : entries)
        byFolder[folderOf(e.res)].push_back(&e);
    for (auto& [f, list] : byFolder) {
        std::string name = f;
        for (auto& ch : name)
            if (ch == '/') ch = '_';
        // Splits a folder into pages of 48, which is six rows of 8. Fifty images in
        // "MAZ/Images/Doors/" give MAZ_Images_Doors_0.png with 48 and MAZ_Images_Doors_1.png with
        // 2.
        for (size_t i = 0; i < list.size(); i += 48) {
            std::vector<const Entry*> part(list.begin() + long(i),
                                           list.begin() + long(std::min(list.size(), i + 48)));
            Canvas s = buildSheet(part, font, head, 8, 1.0f, f);
            s.savePng(dir + "/" + name + std::to_string(i / 48) + ".png");
        }
    }
    if (font) TTF_CloseFont(font);
    if (head) TTF_CloseFont(head);
}

void Registry::writeDocs(const std::string& path, const std::string& styleText) const {
    std::ostringstream o;
    o << styleText;
    o << "\n## Pixels per unit by folder (assets/MAZ/sprites.json)\n\n| Folder | ppu | Notes "
         "|\n|---|---|---|\n";
    for (auto& [f, p] : folderPpu) {
        // Keys starting with "#" are not folders; in folderNotes they carry whole sections of
        // text, such as "#tiles" below.
        if (f.empty() || f[0] == '#') continue;
        auto n = folderNotes.find(f);
        o << "| `" << f << "` | " << fmt(p) << " | " << (n == folderNotes.end() ? "" : n->second) << " |\n";
    }
    o << "\nEverything else uses the defaults: ppu 100, pivot (0.5, 0.5).\n";
    // A section is written only if its note was registered, so no bare heading appears.
    auto tt = folderNotes.find("#tiles");
    if (tt != folderNotes.end())
        o << "\n## Maze tileset (assets/MAZ/Levels/tiles.png, tiles.tsj)\n\n64x64 tiles, 8 columns. Each "
             "tile has the "
             "custom property `kind` (floor, hedge, water); hedge pieces also have `mask`, the neighbours "
             "they join "
             "(N=1, E=2, S=4, W=8), so a loader or a designer can pick the piece that fits the hedge around "
             "it.\n\n"
          << tt->second;
    auto wm = folderNotes.find("#worldmap");
    if (wm != folderNotes.end()) o << "\n## World-map path\n\n" << wm->second;
    o << "\n## Every file\n\nResource path (load it without `.png`), size in pixels, what it is for.\n";
    std::string cur = "#";
    std::vector<const Entry*> sorted;
    for (auto& e : entries)
        sorted.push_back(&e);
    // The loop below opens a heading whenever the folder changes, so entries must be grouped
    // first. The stable sort keeps the order of adding within each folder.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Entry* a, const Entry* b) { return folderOf(a->res) < folderOf(b->res); });
    for (const Entry* ep : sorted) {
        const Entry& e = *ep;
        std::string f = folderOf(e.res);
        if (f != cur) {
            o << "\n### " << f << "\n\n| Name | Size | Purpose |\n|---|---|---|\n";
            cur = f;
        }
        o << "| `" << baseOf(e.res) << "` | " << e.w << "x" << e.h << " | " << e.purpose;
        // Fields that differ from the defaults are appended to the purpose column, for example "
        // (ppu 64)".
        auto m = meta.find(e.res);
        if (m != meta.end()) {
            if (m->second.border) {
                auto& b = *m->second.border;
                o << " (9-slice border " << b[0] << "," << b[1] << "," << b[2] << "," << b[3] << ")";
            }
            if (m->second.pivot)
                o << " (pivot " << fmt((*m->second.pivot)[0]) << "," << fmt((*m->second.pivot)[1]) << ")";
            if (m->second.ppu) o << " (ppu " << fmt(*m->second.ppu) << ")";
        }
        o << " |\n";
    }
    std::ofstream(path) << o.str();
}

} // namespace art
