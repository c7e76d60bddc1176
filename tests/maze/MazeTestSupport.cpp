/*
 * Walks the drawn grid once, filling two tile layers and an object list side by side, then wraps
 * them with an embedded tileset and dumps the result as JSON text. A tile's place comes only from
 * its position in the flat layer arrays, so both layers must receive exactly one entry per
 * character.
 */
#include "MazeTestSupport.hpp"

#include <nlohmann/json.hpp>

namespace maz::test {

// The grid needs at least one row, because the width is read from grid[0]. Rows must be equally
// long, or the later tiles shift sideways.
std::string MakeMapText(const std::vector<std::string>& grid, const Legend& legend) {
    using nlohmann::json;
    json floor = json::array(), hedges = json::array(), objects = json::array();
    int id = 1;
    for (size_t y = 0; y < grid.size(); ++y)
        for (size_t x = 0; x < grid[y].size(); ++x) {
            char c = grid[y][x];
            // With firstgid 1, a 1 means tile 0, a 2 means tile 1 and 0 leaves the cell empty. A
            // hedge cell has floor under it too.
            floor.push_back(c == ' ' ? 0 : 1);
            hedges.push_back(c == '#' ? 2 : 0);
            auto [a, b] = legend.equal_range(c);
            // Entries sharing a character keep their legend order, so their ids rise in that
            // order.
            for (auto it = a; it != b; ++it) {
                json props = json::array();
                std::string name = it->second.cls + "_" + std::to_string(id);
                for (auto& [k, v] : it->second.props)
                    if (k == "name")
                        name = v; // the object's name, not a field
                    else
                        props.push_back({{"name", k}, {"type", "string"}, {"value", v}});
                objects.push_back({{"id", id},
                                   {"name", name},
                                   {"type", it->second.cls},
                                   {"x", x * 64},
                                   {"y", y * 64},
                                   {"width", 64},
                                   {"height", 64},
                                   {"properties", props}});
                ++id;
            }
        }
    json tiles = json::array(
        {{{"id", 0}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "floor"}}}}},
         {{"id", 1}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "hedge"}}}}}});
    json map = {{"orientation", "orthogonal"},
                {"infinite", false},
                {"width", grid[0].size()},
                {"height", grid.size()},
                {"tilewidth", 64},
                {"tileheight", 64},
                {"properties", json::array({{{"name", "title"}, {"type", "string"}, {"value", "test"}}})},
                {"tilesets", {{{"firstgid", 1}, {"columns", 8}, {"tiles", tiles}}}},
                {"layers",
                 {{{"type", "tilelayer"}, {"name", "Floor"}, {"data", floor}},
                  {{"type", "tilelayer"}, {"name", "Hedges"}, {"data", hedges}},
                  {{"type", "objectgroup"}, {"name", "Pieces"}, {"objects", objects}}}}};
    return map.dump();
}

} // namespace maz::test
