// Collects every sprite the generator draws: writes the PNG at its resource
// path, remembers a thumbnail for the contact sheet and a line for docs/art.md,
// and any per-sprite manifest fields (pivot, 9-slice border, ppu).
#pragma once

#include "Canvas.hpp"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct SpriteMeta {
    std::optional<std::array<float, 2>> pivot;
    std::optional<std::array<int, 4>> border; // left, bottom, right, top
    std::optional<float> ppu;
};

struct Entry {
    std::string res; // resource path without extension, e.g. "MAZ/Images/Doors/img_gate-close_01"
    std::string purpose;
    int w = 0, h = 0;
    Canvas thumb;
};

class Registry {
public:
    std::string root;  // repository root
    bool write = true; // false: draw only (used by --check)
    int failures = 0;
    std::vector<Entry> entries;
    std::map<std::string, SpriteMeta> meta;
    std::map<std::string, float> folderPpu;
    std::map<std::string, std::string> folderNotes;

    void add(const std::string& res, const Canvas& c, const std::string& purpose, SpriteMeta m = {});
    // A file that is not a sprite (tileset image) but should be on the sheet and in the docs.
    void addFile(const std::string& relPath, const Canvas& c, const std::string& purpose);
    void writeManifest() const;
    void writeSheet(const std::string& path, const std::string& fontPath) const;
    void writeDocs(const std::string& path, const std::string& styleText) const;
    void writeReview(const std::string& dir, const std::string& fontPath) const;
};

Registry& reg();

// Text rendered with the game's bold font, tinted `col` (empty canvas when the font is missing).
Canvas textImage(const std::string& text, int px, Col col);
// Text with a soft dark outline and a drop shadow, centred at (cx, cy).
void drawLabel(Canvas& c, const std::string& text, float cx, float cy, int px, Col col, float outline = 3.0f);

} // namespace art
