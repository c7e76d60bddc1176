// Review aid: a small maze put together from the tileset and the piece sprites,
// written next to the review sheets (artgen --review DIR).
#include "Draw.hpp"

#include <filesystem>

namespace art {

// Paints in three passes, floor, then hedges, then pieces, and the order matters because each pass
// covers the one before it. The result is saved as maze_preview.png in the out folder.
void writePreview(const std::string& root, const std::string& out) {
    const char* map[] = {
        "###########", "#P..1..k..#", "#.###.###.#", "#.#w..2.#.#", "#.#.B.#.L.#", "#...#=#...#",
        "#.#.#.#.#.#", "#.#3..o.#.#", "###.#####.#", "#r..s...|E#", "###########",
    };
    const int rows = 11, cols = 11, T = 64;
    std::string a = root + "/assets/MAZ/";
    Canvas tiles = Canvas::loadPng(a + "Levels/tiles.png");
    // Crops one tile by drawing the whole tileset shifted up and left onto a single-cell canvas.
    // With 8 tiles to a row, id 29 is column 5, row 3, so the shift is -320, -192.
    auto tile = [&](Canvas& dst, int id, int x, int y) {
        Canvas t(T, T);
        t.blit(tiles, -float((id % 8) * T), -float((id / 8) * T));
        dst.blit(t, float(x * T), float(y * T));
    };
    // Cells outside the map count as hedge, so the outer wall joins outwards and neighbour lookups
    // need no bounds check of their own.
    auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= cols || y >= rows) ? '#' : map[y][x]; };
    Canvas c(cols * T, rows * T);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x)
            tile(c, (x * 7 + y * 3) % 5 == 0 ? (x + y) % 2 ? 1 : 2 : ((x * 5 + y) % 7 == 0 ? 29 : 0), x, y);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            if (at(x, y) != '#') continue;
            // The bits for north 1, east 2, south 4 and west 8 pick one of the sixteen hedge tiles
            // from id 8 on. The hedge at x 2, y 2 has hedge to the east and south only, so m is 6
            // and the tile is 14.
            int m = (at(x, y - 1) == '#' ? 1 : 0) | (at(x + 1, y) == '#' ? 2 : 0) |
                    (at(x, y + 1) == '#' ? 4 : 0) | (at(x - 1, y) == '#' ? 8 : 0);
            tile(c, 8 + m, x, y);
        }
    // Centres a sprite on its cell. One larger than the cell gets a negative offset and overhangs
    // evenly, so a 96 pixel side starts 16 pixels early. A sprite with no file is skipped, so the
    // preview still comes out when only part of the art exists.
    auto put = [&](const std::string& res, int x, int y) {
        std::string p = a + res + ".png";
        if (!std::filesystem::exists(p)) return;
        Canvas s = Canvas::loadPng(p);
        c.blit(s, float(x * T) + float(T - s.w()) / 2, float(y * T) + float(T - s.h()) / 2);
    };
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols; ++x) {
            switch (at(x, y)) {
            case 'P':
                put("Images/Hero/hero_idle", x, y);
                break;
            case '1':
                put("Images/Pieces/coin_01", x, y);
                break;
            case '2':
                put("Images/Pieces/coin_05", x, y);
                break;
            case '3':
                put("Images/Pieces/coin_09", x, y);
                break;
            case 'k':
                put("Images/KeyRunes/img_key01_3", x, y);
                break;
            case 'w':
                put("Images/Pieces/water", x, y);
                break;
            case 'B':
                put("Images/Pieces/block", x, y);
                break;
            case 'L':
                put("Images/Interactable/img_ground-switch02_1", x, y);
                break;
            case '=':
                put("Images/Doors/img_hedge01_gate02_1", x, y);
                break;
            case '|':
                put("Images/Doors/img_hedge01_gate07_1", x, y);
                break;
            case 'o':
                put("Images/Pieces/portal_base_blue", x, y);
                break;
            case 'r':
                put("Images/Interactable/img_ground-btn03_1", x, y);
                break;
            case 's':
                put("Images/Pieces/slider", x, y);
                break;
            case 'E':
                put("Images/Doors/img_gate-close_01", x, y);
                break;
            // Floor and hedge characters end here, since the earlier passes have drawn them.
            default:
                break;
            }
        }
    c.savePng(out + "/maze_preview.png");
}

} // namespace art
