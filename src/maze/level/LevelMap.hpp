#pragma once
// Maze levels as designers write them: Tiled JSON maps (.tmj). Tile layers give the floor, hedges
// and water (each tile of the tileset carries a "kind" property); one object layer holds the pieces,
// whose class names the piece and whose custom properties carry its fields. See docs/levels.md.
#include "engine/core/Math.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace maz {

enum class CellKind : uint8_t { Empty, Floor, Hedge, Water };

struct LevelPiece {
    int id = 0;
    std::string className;
    std::string name;
    Vec2 center;   // world units
    Vec2 size;     // world units (0 for points)
    int cellX = 0; // grid cell of the centre, (0,0) at the bottom-left
    int cellY = 0;
    std::map<std::string, std::string> properties; // as text: "true", "12.5", "RED,GOLD"

    bool Has(const std::string& key) const { return properties.count(key) != 0; }
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    bool GetBool(const std::string& key, bool fallback) const;
    float GetFloat(const std::string& key, float fallback) const;
    int GetInt(const std::string& key, int fallback) const;
    std::vector<std::string> GetList(const std::string& key) const; // comma separated, trimmed
};

struct LevelMap {
    static constexpr float kTileUnits = 20.0f; // one tile is 20 world units

    std::string path;
    int width = 0, height = 0; // tiles
    int tilePixels = 64;
    std::vector<CellKind> cells; // width*height, row 0 at the bottom
    std::vector<int> floorTiles; // tileset-local id per cell of the lowest floor/water tile, -1 none
    std::vector<int> hedgeTiles; // tileset-local id of the hedge tile, -1 none
    std::string tilesetImage;    // resource path of the tileset picture, e.g. "MAZ/Levels/tiles"
    int tilesetColumns = 8;
    std::vector<LevelPiece> pieces;
    std::map<std::string, std::string> properties; // map-level custom properties

    bool InBounds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    CellKind Cell(int x, int y) const {
        return InBounds(x, y) ? cells[static_cast<size_t>(y * width + x)] : CellKind::Empty;
    }
    Vec2 CellCenter(int x, int y) const { return {(x + 0.5f) * kTileUnits, (y + 0.5f) * kTileUnits}; }
    const LevelPiece* FindFirst(const std::string& className) const;
    std::vector<const LevelPiece*> FindAll(const std::string& className) const;
};

struct LevelLoadResult {
    std::optional<LevelMap> map;     // set when the map was read and passed every check
    std::vector<std::string> errors; // each names the map, the object and the field
    bool ok() const { return map.has_value() && errors.empty(); }
};

// Reads a map file (and its tileset) and checks every piece.
LevelLoadResult LoadLevelMap(const std::string& path);
// The same from text; tilesets are read relative to baseDir.
LevelLoadResult ParseLevelMap(const std::string& jsonText, const std::string& path,
                              const std::string& baseDir);

// The piece classes a map may use, with their properties, for validation and docs.
struct PieceProperty {
    std::string name;
    std::string kind; // "bool", "float", "int", "keys", "signal", "trigger", "sends", "send", "currency", ...
    bool required = false;
    std::string defaultValue;
    std::string meaning;
};
struct PieceClass {
    std::string name;
    std::string meaning;
    std::vector<PieceProperty> properties;
};
const std::vector<PieceClass>& PieceClasses();
const PieceClass* FindPieceClass(const std::string& name);

// "BLUE:OPEN_DOOR" pairs of levers, plates and receivers.
struct SignalPair {
    int signal = 0;  // SignalType value
    int trigger = 0; // TriggerType value
};
std::optional<SignalPair> ParseSignalPair(const std::string& text);

} // namespace maz
