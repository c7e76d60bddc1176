/*
 * Checks the reading of level maps and the solver that decides whether a level can be finished.
 * Most tests draw a grid as text, turn it into map JSON with MakeMap, pass it through
 * ParseLevelMap and then look either at the errors or at what CheckLevel says of the parsed map.
 * Parsing and solving are separate steps: a map can be well formed and still be impossible to
 * finish, so solver tests first assert that the parse succeeded. Object ids follow the order of
 * the piece list, starting at 1, and many expected messages depend on that order. Two tests also
 * read the shipped level folder.
 */
#include "maze/level/LevelMap.hpp"
#include "maze/level/LevelChecker.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

using namespace maz;
using nlohmann::json;

namespace {

// One piece to place. Props are plain text pairs, and MakeMap writes each of them as a string
// property, numbers and booleans included.
struct Obj {
    int x, y; // cell, row 0 at the top as drawn
    std::string cls;
    std::vector<std::pair<std::string, std::string>> props;
};

// A map from an ASCII grid ('#' hedge, '.' floor) and pieces on it, with an embedded tileset.
std::string MakeMap(const std::vector<std::string>& grid, const std::vector<Obj>& objs) {
    // The width comes from the first row alone, so the grid must have at least one row and all
    // rows must be equally long.
    int h = static_cast<int>(grid.size()), w = static_cast<int>(grid[0].size());
    json floor = json::array(), hedges = json::array(), objects = json::array();
    for (auto& row : grid)
        for (char c : row) {
            // Floor lies under hedges too; only a space leaves the floor layer empty, as tile
            // number 0.
            floor.push_back(c == ' ' ? 0 : 1);
            // Tile numbers are firstgid plus the tile's id: with firstgid 1, id 0 (floor) is
            // written as 1 and id 1 (hedge) as 2.
            hedges.push_back(c == '#' ? 2 : 0);
        }
    // Ids count up from 1 in list order, so the fourth piece given is the "object 4" of the error
    // texts.
    int id = 1;
    for (auto& o : objs) {
        json props = json::array();
        for (auto& [k, v] : o.props)
            props.push_back({{"name", k}, {"type", "string"}, {"value", v}});
        // Positions are in map pixels from the top left, 64 to a cell: cell (3, 1) becomes x 192,
        // y 64.
        objects.push_back({{"id", id++},
                           {"type", o.cls},
                           {"x", o.x * 64},
                           {"y", o.y * 64},
                           {"width", 64},
                           {"height", 64},
                           {"properties", props}});
    }
    // The kind property is what tells floor from hedge, so the tileset has to carry it for both
    // tiles.
    json tiles = json::array(
        {{{"id", 0}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "floor"}}}}},
         {{"id", 1}, {"properties", {{{"name", "kind"}, {"type", "string"}, {"value", "hedge"}}}}}});
    // The layer order is relied on below: JSON pointers and indices take layer 0 as Floor, 1 as
    // Hedges and 2 as Pieces.
    json map = {{"orientation", "orthogonal"},
                {"infinite", false},
                {"width", w},
                {"height", h},
                {"tilewidth", 64},
                {"tileheight", 64},
                {"tilesets", {{{"firstgid", 1}, {"columns", 8}, {"tiles", tiles}}}},
                {"layers",
                 {{{"type", "tilelayer"}, {"name", "Floor"}, {"data", floor}},
                  {{"type", "tilelayer"}, {"name", "Hedges"}, {"data", hedges}},
                  {{"type", "objectgroup"}, {"name", "Pieces"}, {"objects", objects}}}}};
    return map.dump();
}

// Five floor cells in a single row, x 1 to 5, closed in by hedge.
const std::vector<std::string> kCorridor = {"#######", "#.....#", "#######"};

// The name "test.tmj" is no file on disk; it only has to come back at the front of the errors. The
// last argument is the folder where a tileset file is looked up, which the embedded tileset
// doesn't need.
LevelLoadResult Parse(const std::vector<std::string>& grid, const std::vector<Obj>& objs) {
    return ParseLevelMap(MakeMap(grid, objs), "test.tmj", ".");
}

TEST(LevelMap, ReadsCellsAndPiecesInWorldUnits) {
    auto r = Parse(kCorridor,
                   {{1, 1, "Player", {}}, {3, 1, "Coin", {{"currencyType", "GREEN"}}}, {5, 1, "Exit", {}}});
    // Asserted, not just expected, because the map is dereferenced next. The message guards
    // against an empty error list.
    ASSERT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
    const LevelMap& m = *r.map;
    EXPECT_EQ(m.width, 7);
    EXPECT_EQ(m.Cell(0, 0), CellKind::Hedge);
    EXPECT_EQ(m.Cell(1, 1), CellKind::Floor);
    const LevelPiece* coin = m.FindFirst("Coin");
    ASSERT_NE(coin, nullptr);
    // Cell (3, 1) from the top of a 3-row map is (3, 1) from the bottom too; centre in units of 20.
    EXPECT_EQ(coin->cellX, 3);
    // Rows are counted from the bottom after parsing: 3 rows - 1 - row 1 = 1.
    EXPECT_EQ(coin->cellY, 1);
    // The centre is (cell + 0.5) * 20, so x = 3.5 * 20 = 70 and y = 1.5 * 20 = 30.
    EXPECT_FLOAT_EQ(coin->center.x, 70);
    EXPECT_FLOAT_EQ(coin->center.y, 30);
    EXPECT_EQ(coin->Get("currencyType"), "GREEN");
}

TEST(LevelMap, BadMapsAreRefusedNamingTheObjectAndField) {
    // Player, exit and coin together make a valid map, so each case breaks one rule by adding,
    // changing or leaving out a piece. Listed first, they take ids 1 to 3 and an added piece
    // becomes object 4.
    const Obj player{1, 1, "Player", {}}, exit{5, 1, "Exit", {}},
        coin{3, 1, "Coin", {{"currencyType", "GOLD"}}};
    struct Case {
        const char* what;
        std::vector<Obj> objs;
        std::string expected;
    } cases[] = {
        {"unknown class", {player, exit, coin, {2, 1, "Dragon", {}}}, "object 4 (Dragon): unknown class"},
        {"missing field", {player, exit, {3, 1, "Coin", {}}}, "(Coin): field \"currencyType\" is missing"},
        {"bad enum",
         {player, exit, {3, 1, "Coin", {{"currencyType", "PINK"}}}},
         "\"currencyType\" = \"PINK\""},
        {"bad key list",
         {player, exit, coin, {4, 1, "ExitDoor", {{"needs", "RED,BLUE"}}}},
         "\"BLUE\" is not a key colour"},
        {"bad signal pair",
         {player, exit, coin, {2, 1, "Lever", {{"signalType", "RED"}, {"sends", "RED-OPEN"}}}},
         "is not SIGNAL:TRIGGER"},
        {"unknown field",
         {player, exit, coin, {2, 1, "Block", {{"weight", "3"}}}},
         "\"weight\" is not a field of Block"},
        {"no player", {exit, coin}, "exactly one \"Player\""},
        {"no exit", {player, coin}, "needs an \"Exit\""},
        {"no coin", {player, exit}, "at least one \"Coin\""},
        {"lonely portal", {player, exit, coin, {2, 1, "Portal", {{"signalType", "BLUE"}}}}, "come in pairs"},
        {"hero in a hedge", {{0, 0, "Player", {}}, exit, coin}, "does not stand on floor"},
    };
    for (const Case& c : cases) {
        auto r = Parse(kCorridor, c.objs);
        EXPECT_FALSE(r.ok()) << c.what;
        // All errors are joined, so a case passes wherever in the list its text appears.
        std::string all;
        for (auto& e : r.errors)
            all += e + "\n";
        EXPECT_NE(all.find(c.expected), std::string::npos) << c.what << ": " << all;
        EXPECT_NE(all.find("test.tmj"), std::string::npos) << "errors name the map";
    }
    // Text that isn't JSON must come back as a failed result, not as an exception.
    EXPECT_FALSE(ParseLevelMap("{not json", "broken.tmj", ".").ok());
}

// A door is drawn as a bar along its gap, so its orientation must match the gap it stands in.
TEST(LevelMap, ADoorMustFitItsGap) {
    // What counts is the door's neighbours, not its own cell: (4, 1) is drawn as hedge, yet a
    // VERTICAL door fits there because (4, 0) and (4, 2) are hedge. At (3, 2) the hedge is left
    // and right, so HORIZONTAL fits. At (3, 1) neither pair is complete, so no orientation does.
    const std::vector<std::string> grid = {
        "#########", //
        "#...#...#", // (4, 1): a gap in a column; (3, 1): a corner
        "###.###.#", // (3, 2): a gap in a row
        "#.......#", //
        "#########",
    };
    struct Case {
        int x, y;
        const char* orientation;
        // The whole message is given, since its ending changes with the place: it suggests the
        // other orientation where that one would fit and otherwise says there is no gap.
        std::string expected; // "" when the door fits
    } cases[] = {
        {3, 2, "HORIZONTAL", ""},
        {4, 1, "VERTICAL", ""},
        {3, 2, "VERTICAL",
         "object 4 (Door): orientation VERTICAL does not fit its gap (a VERTICAL door needs hedge above and "
         "below it; use HORIZONTAL here)"},
        {4, 1, "HORIZONTAL",
         "object 4 (Door): orientation HORIZONTAL does not fit its gap (a HORIZONTAL door needs hedge left "
         "and "
         "right of it; use VERTICAL here)"},
        {3, 1, "HORIZONTAL",
         "object 4 (Door): orientation HORIZONTAL does not fit its gap (a HORIZONTAL door needs hedge left "
         "and "
         "right of it; it stands in no gap of the hedge)"},
        {3, 1, "VERTICAL",
         "object 4 (Door): orientation VERTICAL does not fit its gap (a VERTICAL door needs hedge above and "
         "below it; it stands in no gap of the hedge)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orientation) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
        // The door comes last so that it is object 4, as the expected texts say.
        auto r = Parse(grid, {{1, 3, "Player", {}},
                              {7, 1, "Exit", {}},
                              {5, 3, "Coin", {{"currencyType", "GOLD"}}},
                              {c.x, c.y, "Door", {{"orientation", c.orientation}}}});
        if (c.expected.empty()) {
            EXPECT_TRUE(r.ok()) << (r.errors.empty() ? "" : r.errors[0]);
        } else {
            // Exactly one error: the misfit must not bring further complaints along with it.
            ASSERT_EQ(r.errors.size(), 1u);
            EXPECT_EQ(r.errors[0], "test.tmj: " + c.expected);
        }
    }
}

TEST(LevelMap, BrokenJsonAndMisSizedLayersSayWhereAndHowMuch) {
    // Takes the first error only. The second map below also lacks an exit and a coin, so the layer
    // size must be reported ahead of those.
    auto one = [](const LevelLoadResult& r) { return r.errors.empty() ? std::string() : r.errors[0]; };
    // Column 13 is the stray comma: two spaces, eight characters for the quoted name, the colon
    // and a space come before it.
    EXPECT_EQ(one(ParseLevelMap("{\n  \"width\": 7,\n  \"height\": ,\n}", "broken.tmj", ".")),
              "broken.tmj: not valid JSON (line 3, column 13)");
    json map = json::parse(MakeMap(kCorridor, {{1, 1, "Player", {}}}));
    // Dropping one entry leaves 20 of the 7 * 3 = 21 tiles the map's size calls for.
    map["layers"][0]["data"].erase(map["layers"][0]["data"].begin());
    EXPECT_EQ(one(ParseLevelMap(map.dump(), "short.tmj", ".")),
              "short.tmj: layer \"Floor\" has 20 tiles, expected 21 (7 x 3)");
}

TEST(LevelMap, WronglyTypedOrHugeFieldsAreRefusedNamingTheField) {
    const std::string good = MakeMap(
        kCorridor, {{1, 1, "Player", {}}, {3, 1, "Coin", {{"currencyType", "GOLD"}}}, {5, 1, "Exit", {}}});
    // Proves the starting map is good, so a refusal further down can only come from the one
    // changed member.
    ASSERT_TRUE(ParseLevelMap(good, "test.tmj", ".").ok());
    // Each case changes one member of the good map (a JSON pointer) and names what the error says.
    struct Case {
        // For example "/layers/2/objects/0/x" is the x of the first piece, the hero, in the third
        // layer.
        const char* pointer;
        // Held as JSON rather than text, so a case can put in a wrong type as well as a wrong
        // value.
        json value;
        std::string expected;
    } cases[] = {
        {"/width", "7", "field \"width\" expected a whole number"},
        {"/width", 1e30, "field \"width\" expected a whole number"},
        {"/height", -3, "field \"height\" must be 0..256"},
        {"/tilewidth", 2147483647, "field \"tilewidth\" must be 1..4096"},
        {"/orientation", 5, "field \"orientation\" expected a text"},
        {"/infinite", "no", "field \"infinite\" expected true or false"},
        {"/tilesets/0/source", 5, "field \"source\" expected a file name"},
        {"/tilesets/0/source", "/dev/zero", "is not a regular file"},
        {"/tilesets/0/source", "no_such.tsj", "no such file"},
        {"/tilesets/0/firstgid", "1", "field \"firstgid\""},
        {"/tilesets/0/tiles/0/properties", 5, "field \"properties\" expected a list"},
        {"/tilesets/0/tiles/0", 5, "tiles[0] is not an object"},
        {"/layers", 5, "field \"layers\" expected a list"},
        {"/layers/0", "floor", "layers[0] is not an object"},
        {"/layers/0/data", "1,2,3", "field \"data\" expected a list"},
        {"/layers/0/data/3", "1", "tile 3 is not a tile number"},
        {"/layers/0/data/3", 1e30, "tile 3 is not a tile number"},
        {"/layers/0/data/3", -1, "tile 3 is not a tile number"},
        {"/layers/0/encoding", 7, "field \"encoding\" expected a text"},
        {"/layers/2/objects", 5, "field \"objects\" expected a list"},
        {"/layers/2/objects/0", "hero", "objects[0] is not an object"},
        {"/layers/2/objects/0/x", "64", "field \"x\" expected a number"},
        {"/layers/2/objects/0/x", 1e30, "field \"x\" must be within"},
        {"/layers/2/objects/0/type", 3, "field \"type\" expected a text"},
        {"/layers/2/objects/0/properties", json::object(), "field \"properties\" expected a list"},
        {"/layers/2/objects/1/properties/0", 5, "properties[0] is not an object"},
        {"/layers/2/objects/1/properties/0/value", json::array({json::array({1})}),
         "has a list or an object"},
        {"/layers/2/objects/0/properties", json::array({{{"name", "speed"}, {"value", "1e30"}}}),
         "\"speed\" = \"1e30\": expected a number"},
        {"/layers/2/objects/0/properties", json::array({{{"name", "speed"}, {"value", "nan"}}}),
         "\"speed\" = \"nan\": expected a number"},
        {"/layers/2/objects/0/properties", json::array({{{"name", "health"}, {"value", 2147483647}}}),
         "\"health\" = \"2147483647\": expected a whole number"},
    };
    for (const Case& c : cases) {
        // A new copy for each case keeps one change from leaking into the next.
        json doc = json::parse(good);
        // Indexing with a pointer replaces the member or creates it if absent. That is how
        // "source" and "encoding", which MakeMap doesn't write, get into the map.
        doc[json::json_pointer(c.pointer)] = c.value;
        LevelLoadResult r = ParseLevelMap(doc.dump(), "test.tmj", ".");
        std::string all;
        for (auto& e : r.errors)
            all += e + "\n";
        EXPECT_FALSE(r.ok()) << c.pointer << " = " << c.value.dump();
        EXPECT_NE(all.find(c.expected), std::string::npos)
            << c.pointer << " = " << c.value.dump() << ": " << all;
        // Searching backwards from position 0 can only match at the very start, so this tests that
        // the text begins with the map's name.
        EXPECT_EQ(all.rfind("test.tmj: ", 0), 0u) << all;
    }
}

TEST(LevelChecker, FindsWhatTheHeroNeeds) {
    // A corridor one cell wide: anything placed between the hero at x 1 and the exit at x 7 can't
    // be walked around, so each case hangs on whether that piece can be opened, filled or passed.
    const std::vector<std::string> grid = {"#########", "#.......#", "#########"};
    const Obj hero{1, 1, "Player", {}}, exit{7, 1, "Exit", {}},
        coin{2, 1, "Coin", {{"currencyType", "GOLD"}}};
    struct Case {
        const char* what;
        std::vector<Obj> pieces;
        // Whether the exit can be reached. The parse must succeed either way.
        bool solvable;
    } cases[] = {
        {"open corridor", {}, true},
        {"locked gate without its key", {{5, 1, "ExitDoor", {{"needs", "RED"}}}}, false},
        {"locked gate with its key on the way",
         {{3, 1, "Key", {{"keyColor", "RED"}}}, {5, 1, "ExitDoor", {{"needs", "RED"}}}},
         true},
        {"door that only a signal opens",
         {{5, 1, "Door", {{"orientation", "VERTICAL"}, {"isActivated", "false"}}}},
         false},
        {"lever opening it",
         {{3, 1, "Lever", {{"signalType", "BLUE"}, {"sends", "BLUE:OPEN_DOOR"}}},
          {5,
           1,
           "Door",
           {{"orientation", "VERTICAL"}, {"isActivated", "false"}, {"receivers", "BLUE:OPEN_DOOR"}}}},
         true},
        {"lever of the wrong colour",
         {{3, 1, "Lever", {{"signalType", "RED"}, {"sends", "RED:OPEN_DOOR"}}},
          {5,
           1,
           "Door",
           {{"orientation", "VERTICAL"}, {"isActivated", "false"}, {"receivers", "BLUE:OPEN_DOOR"}}}},
         false},
        {"plate held by the hero alone closes behind him",
         {{4,
           1,
           "TriggerPlate",
           {{"signalType", "RED"}, {"onSend", "RED:OPEN_DOOR"}, {"offSend", "RED:CLOSE_DOOR"}}},
          {5,
           1,
           "Door",
           {{"orientation", "VERTICAL"},
            {"isActivated", "false"},
            {"receivers", "RED:OPEN_DOOR,RED:CLOSE_DOOR"}}}},
         false},
        {"plate held by a block",
         {{3, 1, "Block", {}},
          {4,
           1,
           "TriggerPlate",
           {{"signalType", "RED"}, {"onSend", "RED:OPEN_DOOR"}, {"offSend", "RED:CLOSE_DOOR"}}},
          {5,
           1,
           "Door",
           {{"orientation", "VERTICAL"},
            {"isActivated", "false"},
            {"receivers", "RED:OPEN_DOOR,RED:CLOSE_DOOR"}}}},
         true},
        {"water without a block", {{4, 1, "Water", {}}}, false},
        {"water filled by a block", {{3, 1, "Block", {}}, {4, 1, "Water", {}}}, true},
    };
    for (const Case& c : cases) {
        std::vector<Obj> objs{hero, exit, coin};
        // The extra pieces follow the three fixed ones, so their order within a case doesn't
        // disturb ids 1 to 3.
        objs.insert(objs.end(), c.pieces.begin(), c.pieces.end());
        auto r = Parse(grid, objs);
        // An unsolvable level is still a valid map; without this assert a parse error would mean
        // dereferencing a map that isn't there.
        ASSERT_TRUE(r.ok()) << c.what << ": " << (r.errors.empty() ? "" : r.errors[0]);
        EXPECT_EQ(CheckLevel(*r.map).exitReachable, c.solvable) << c.what;
    }
}

TEST(LevelChecker, PortalsCarryTheHeroAndCoinsBehindWallsAreReported) {
    // The hedge at x 4 splits the corridor: hero and first coin on the left, second coin and exit
    // on the right.
    const std::vector<std::string> grid = {"#########", "#...#...#", "#########"};
    std::vector<Obj> objs{{1, 1, "Player", {}},
                          {7, 1, "Exit", {}},
                          {2, 1, "Coin", {{"currencyType", "GOLD"}}},
                          {6, 1, "Coin", {{"currencyType", "RED"}}}};
    auto walled = Parse(grid, objs);
    ASSERT_TRUE(walled.ok());
    auto r1 = CheckLevel(*walled.map);
    EXPECT_FALSE(r1.exitReachable);
    // Coins are reported by object id, and the RED one is fourth in the list.
    EXPECT_EQ(r1.unreachableCoins, (std::vector<int>{4}));
    // Named as Tiled shows them: the name and the id.
    json named = json::parse(MakeMap(grid, objs));
    // Index 3 is the object with id 4, because ids start at 1.
    named["layers"][2]["objects"][3]["name"] = "Coin_far";
    auto r2 = CheckLevel(*ParseLevelMap(named.dump(), "test.tmj", ".").map);
    ASSERT_FALSE(r2.problems.empty());
    EXPECT_NE(std::find(r2.problems.begin(), r2.problems.end(),
                        "test.tmj: coin \"Coin_far\" (object 4) cannot be reached"),
              r2.problems.end());
    // One portal on each side of the wall, with the same signal, joins the halves. The far coin
    // and the exit then both come within reach and no problem remains.
    objs.push_back({3, 1, "Portal", {{"signalType", "GREEN"}}});
    objs.push_back({5, 1, "Portal", {{"signalType", "GREEN"}}});
    auto linked = Parse(grid, objs);
    ASSERT_TRUE(linked.ok());
    EXPECT_TRUE(CheckLevel(*linked.map).ok());
}

TEST(LevelChecker, EveryShippedLevelCanBeFinished) {
    namespace fs = std::filesystem;
    int levels = 0;
    // Walks the folder itself, so a newly added level is checked without being listed here.
    for (auto& entry : fs::directory_iterator(fs::path(MAZ_ASSET_DIR) / "MAZ" / "Levels")) {
        // The folder also holds the tileset file, which is not a map.
        if (entry.path().extension() != ".tmj") continue;
        ++levels;
        auto load = LoadLevelMap(entry.path().string());
        ASSERT_TRUE(load.ok()) << entry.path() << ": " << (load.errors.empty() ? "" : load.errors[0]);
        auto check = CheckLevel(*load.map);
        EXPECT_TRUE(check.ok()) << entry.path() << ": " << (check.problems.empty() ? "" : check.problems[0]);
    }
    // A wrong or nearly empty folder would otherwise pass with few levels checked, or none.
    EXPECT_GE(levels, 12);
}

} // namespace

namespace {
TEST(LevelMap, ATilesetKeptBesideADesignersOwnMapIsFoundThere) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "maz_own_level";
    // Succeeds as well when the folder is left over from a run that stopped at an assert before
    // the clean-up; the copy overwrites for the same reason.
    fs::create_directories(dir);
    const fs::path shipped = fs::path(MAZ_ASSET_DIR) / "MAZ" / "Levels";
    fs::copy_file(shipped / "tiles.tsj", dir / "tiles.tsj", fs::copy_options::overwrite_existing);
    json map = json::parse(MakeMap(
        kCorridor, {{1, 1, "Player", {}}, {3, 1, "Coin", {{"currencyType", "GOLD"}}}, {5, 1, "Exit", {}}}));
    // Swaps the embedded tileset for a reference to the file. Keeping firstgid at 1 keeps the tile
    // numbers already in the layers valid.
    map["tilesets"] = json::array({{{"firstgid", 1}, {"source", "tiles.tsj"}}});
    // Neither own.tmj nor x.tmj below is ever written: the text is passed in directly, and the
    // folder argument is what leads to tiles.tsj.
    auto own = ParseLevelMap(map.dump(), (dir / "own.tmj").string(), dir.string());
    ASSERT_TRUE(own.ok());
    // Outside the asset folder the image is named by its full path, without an extension. The
    // folder is made canonical first because a temporary path may run through a symbolic link.
    EXPECT_EQ(own.map->tilesetImage, (fs::weakly_canonical(dir) / "tiles").generic_string());
    auto inside = ParseLevelMap(map.dump(), (shipped / "x.tmj").string(), shipped.string());
    ASSERT_TRUE(inside.ok());
    // The same reference inside the asset folder gives a path relative to that folder.
    EXPECT_EQ(inside.map->tilesetImage, "MAZ/Levels/tiles");
    fs::remove_all(dir);
}
} // namespace

namespace maz {
namespace {

// A timed level must be finishable within its first countdown at the hero's speed; tutorial zones,
// markers and the decor stand in nobody's way; the speed-run and beacon pieces must fit together.
TEST(LevelChecker, TimedRunsFitTheirCountdownAndDecorIsPassable) {
    const std::vector<std::string> grid = {"#########", "#.......#", "#########"};
    // Builds the same run each time, varying only the countdown and the hero's speed; both are
    // text, as all props are.
    auto timed = [](const char* seconds, const char* speed) {
        return std::vector<Obj>{{1, 1, "Player", {{"speed", speed}}},
                                {7, 1, "Exit", {}},
                                {2, 1, "Coin", {{"currencyType", "GOLD"}}},
                                {1, 1, "SpeedRun", {{"levelID", "1"}, {"defaultSeconds", seconds}}},
                                {1, 1, "SpeedRunStart", {}},
                                {6, 1, "SpeedRunStop", {}}};
    };
    // Cells are 20 units wide, so speed 60 covers three a second and six cells take 2 s, which
    // fits 3 s but not 1.5 s. At speed 30 those six take 4 s, too long for the same 3 s.
    struct Case {
        const char* what;
        std::vector<Obj> objs;
        bool ok;
    } cases[] = {
        {"six tiles in 2 s of 3", timed("3", "60"), true},
        {"six tiles in 2 s of 1.5", timed("1.5", "60"), false},
        {"a slower hero needs 4 s of 3", timed("3", "30"), false},
        {"decor on the way",
         {{1, 1, "Player", {}},
          {7, 1, "Exit", {}},
          {2, 1, "Coin", {{"currencyType", "GOLD"}}},
          {3, 1, "NPC", {}},
          {3, 1, "Beacon", {{"beacon", "1"}, {"targetBeacon", "1"}}},
          {4, 1, "Mirror", {{"facing", "SLASH"}}},
          {4, 1, "Emitter", {{"direction", "LEFT"}}},
          {5, 1, "Receiver", {}},
          {5, 1, "TutorialZone", {{"signalID", "1"}}},
          {6, 1, "Arrow", {{"points", "RIGHT"}}},
          {6, 1, "Marker", {}}},
         true},
    };
    // The decor case fills cells 3 to 6 of a corridor with no way round, so a single blocking
    // piece would make it fail. Its beacon targets itself, which the parser accepts.
    for (const Case& c : cases) {
        auto r = Parse(grid, c.objs);
        ASSERT_TRUE(r.ok()) << c.what << ": " << (r.errors.empty() ? "" : r.errors[0]);
        LevelCheckResult check = CheckLevel(*r.map);
        // Compares the overall verdict, which includes the countdown and the coins, not just the
        // way to the exit.
        EXPECT_EQ(check.ok(), c.ok) << c.what << (check.problems.empty() ? "" : ": " + check.problems[0]);
    }
}

TEST(LevelMap, SpeedRunAndBeaconPiecesMustFitTogether) {
    const std::vector<std::string> grid = {"#######", "#.....#", "#######"};
    // Valid on its own, so the one error expected in each case comes from the added pieces.
    const std::vector<Obj> base{
        {1, 1, "Player", {}}, {5, 1, "Exit", {}}, {2, 1, "Coin", {{"currencyType", "GOLD"}}}};
    struct Case {
        const char* what;
        std::vector<Obj> extra;
        // Only a telling part of the message, so the rest of its wording may change freely.
        const char* mentions;
    } cases[] = {
        {"zones without a run", {{3, 1, "SpeedRunStop", {}}}, "need a \"SpeedRun\""},
        {"a run without its stop zone",
         {{3, 1, "SpeedRun", {{"levelID", "2"}, {"defaultSeconds", "9"}}}, {1, 1, "SpeedRunStart", {}}},
         "exactly one \"SpeedRunStart\" and one \"SpeedRunStop\""},
        {"a beacon leading nowhere",
         {{3, 1, "Beacon", {{"beacon", "1"}, {"targetBeacon", "4"}}}},
         "no beacon"},
        {"a zone for a stranger",
         {{3, 1, "TutorialZone", {{"signalID", "1"}, {"target", "NPC"}}}},
         "PLAYER|BLOCK"},
    };
    for (const Case& c : cases) {
        std::vector<Obj> objs = base;
        objs.insert(objs.end(), c.extra.begin(), c.extra.end());
        auto r = Parse(grid, objs);
        ASSERT_FALSE(r.ok()) << c.what;
        // One mistake must give one error, even where several pieces are involved, as with a run
        // that has a start zone but no stop.
        ASSERT_EQ(r.errors.size(), 1u) << c.what;
        EXPECT_NE(r.errors[0].find(c.mentions), std::string::npos) << r.errors[0];
    }
}

} // namespace
} // namespace maz
