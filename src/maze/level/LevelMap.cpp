#include "maze/level/LevelMap.hpp"

#include "bank/CurrencyType.hpp"
#include "engine/resources/Resources.hpp"
#include "maze/MazeTypes.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace maz {

using nlohmann::json;

namespace {

std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

std::optional<float> ToFloat(const std::string& text) {
    std::string t = Trim(text);
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

std::optional<int> ToInt(const std::string& text) {
    std::string t = Trim(text);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    return v;
}

std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream ss(text);
    std::string item;
    while (std::getline(ss, item, ',')) {
        item = Trim(item);
        if (!item.empty()) out.push_back(item);
    }
    return out;
}

bool ReadFile(const std::string& path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    std::stringstream ss;
    ss << f.rdbuf();
    out = ss.str();
    return true;
}

PieceProperty P(std::string name, std::string kind, bool required, std::string def, std::string meaning) {
    return {std::move(name), std::move(kind), required, std::move(def), std::move(meaning)};
}

std::vector<PieceClass> BuildClasses() {
    const PieceProperty needs =
        P("needs", "keys", false, "", "key colours the lock needs, e.g. \"RED,GOLD\"");
    const PieceProperty receivers =
        P("receivers", "sends", false, "", "signals it answers to, e.g. \"BLUE:OPEN_DOOR,BLUE:CLOSE_DOOR\"");
    return {
        {"Player",
         "the hero's start",
         {P("speed", "float", false, "60", "walking speed, units per second"),
          P("health", "int", false, "100", "starting health"),
          P("maxHealth", "int", false, "100", "maximum health"),
          P("oxygen", "float", false, "", "starting oxygen; leave out for a level without oxygen")}},
        {"Coin", "a coin of one colour", {P("currencyType", "currency", true, "", "coin colour")}},
        {"Key", "a key the hero picks up", {P("keyColor", "key", true, "", "key colour")}},
        {"Door",
         "a hedge door",
         {P("orientation", "orientation", true, "",
            "HORIZONTAL (gap in a row) or VERTICAL (gap in a column)"),
          P("isOpen", "bool", false, "false", "starts open"),
          P("isActivated", "bool", false, "true", "opens on contact when unlocked"),
          P("isFinalDoor", "bool", false, "false", "the door in front of the exit (animated arrow)"),
          receivers, needs}},
        {"ExitDoor",
         "the gate in front of the exit",
         {P("isOpen", "bool", false, "false", "starts open"),
          P("isActivated", "bool", false, "true", "opens on contact when unlocked"), needs}},
        {"Exit", "touching it wins the level", {}},
        {"Lever",
         "a one-shot switch",
         {P("signalType", "signal", true, "", "lever colour"),
          P("sends", "sends", true, "", "signals sent when pulled, in order"), needs}},
        {"TriggerPlate",
         "a plate held down by the hero or a block",
         {P("signalType", "signal", true, "", "plate colour"),
          P("onSend", "send", true, "", "signal sent when pressed"),
          P("offSend", "send", true, "", "signal sent when released"), needs}},
        {"Portal",
         "one of a pair of portals of one colour",
         {P("signalType", "signal", true, "", "pair colour (exactly two portals per colour)"),
          P("isActive", "bool", false, "true", "accepts travellers at the start"), receivers, needs}},
        {"Water", "water that a block fills", {}},
        {"Block", "a block the hero carries", {}},
        {"Slider",
         "a hazard sweeping back and forth",
         {P("distance", "float", true, "", "local x the moving part travels to (units, may be negative)"),
          P("duration", "float", false, "1", "seconds per sweep"),
          P("delay", "float", false, "0", "seconds before the first sweep"),
          P("damage", "int", false, "10", "health taken per hit")}},
        {"OxygenPack",
         "adds oxygen",
         {P("size", "oxygen", true, "", "SMALL 1, MEDIUM 10, LARGE 100, EXTRALARGE 1000")}},
        {"HealthPack",
         "heals",
         {P("size", "health", true, "", "SMALL 5, MEDIUM 10, LARGE 100, EXTRALARGE 1000")}},
        {"ResetButton", "press twice to restart the level", {}},
        {"Sign", "a world-space label", {P("text", "string", true, "", "the label; \\n breaks lines")}},
    };
}

bool CheckValue(const PieceProperty& prop, const std::string& value, std::string& why) {
    const std::string& k = prop.kind;
    if (k == "bool") {
        if (value == "true" || value == "false") return true;
        why = "expected true or false";
        return false;
    }
    if (k == "float") {
        if (ToFloat(value)) return true;
        why = "expected a number";
        return false;
    }
    if (k == "int") {
        if (ToInt(value)) return true;
        why = "expected a whole number";
        return false;
    }
    if (k == "string") return true;
    auto one = [&](auto parsed, const std::string& choices) {
        if (parsed) return true;
        why = "expected one of " + choices;
        return false;
    };
    if (k == "currency") {
        std::string choices;
        for (auto n : kCurrencyTypeNames)
            choices += (choices.empty() ? "" : "|") + std::string(n);
        return one(ParseCurrencyType(value), choices);
    }
    if (k == "key") return one(ParseEnum<KeyType>(value), EnumChoices<KeyType>());
    if (k == "signal") return one(ParseEnum<SignalType>(value), EnumChoices<SignalType>());
    if (k == "orientation") return one(ParseEnum<DoorOrientation>(value), EnumChoices<DoorOrientation>());
    if (k == "oxygen") return one(ParseEnum<OxygenPackSize>(value), EnumChoices<OxygenPackSize>());
    if (k == "health") return one(ParseEnum<HealthPackSize>(value), EnumChoices<HealthPackSize>());
    if (k == "keys") {
        for (auto& item : SplitList(value))
            if (!ParseEnum<KeyType>(item)) {
                why = "\"" + item + "\" is not a key colour (" + EnumChoices<KeyType>() + ")";
                return false;
            }
        return true;
    }
    if (k == "send" || k == "sends") {
        auto items = SplitList(value);
        if (items.empty()) {
            why = "expected SIGNAL:TRIGGER, e.g. BLUE:OPEN_DOOR";
            return false;
        }
        if (k == "send" && items.size() != 1) {
            why = "expected exactly one SIGNAL:TRIGGER";
            return false;
        }
        for (auto& item : items)
            if (!ParseSignalPair(item)) {
                why = "\"" + item + "\" is not SIGNAL:TRIGGER (" + EnumChoices<SignalType>() + " : " +
                      EnumChoices<TriggerType>() + ")";
                return false;
            }
        return true;
    }
    return true;
}

std::string PropertyText(const json& p) {
    const json& v = p.contains("value") ? p["value"] : json();
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return v.get<bool>() ? "true" : "false";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) {
        std::ostringstream os;
        os << v.get<double>();
        return os.str();
    }
    return v.dump();
}

struct Tileset {
    int firstGid = 1;
    int columns = 8;
    std::string image;
    std::map<int, CellKind> kinds;
};

bool LoadTileset(const json& ref, const std::string& baseDir, const std::string& mapName, Tileset& out,
                 std::vector<std::string>& errors) {
    out.firstGid = ref.value("firstgid", 1);
    json ts;
    std::string tsDir = baseDir;
    if (ref.contains("source")) {
        std::string src = ref["source"].get<std::string>();
        std::filesystem::path p = std::filesystem::path(baseDir) / src;
        std::string text;
        if (!ReadFile(p.string(), text)) {
            errors.push_back(mapName + ": tileset \"" + src + "\" cannot be read");
            return false;
        }
        ts = json::parse(text, nullptr, false);
        if (ts.is_discarded() || !ts.is_object()) {
            errors.push_back(mapName + ": tileset \"" + src + "\" is not valid JSON");
            return false;
        }
        tsDir = p.parent_path().string();
    } else {
        ts = ref;
    }
    out.columns = ts.value("columns", 8);
    std::string image = ts.value("image", "");
    if (!image.empty()) {
        // A resource path relative to the asset root ("MAZ/Levels/tiles") for the shipped tileset;
        // an absolute path (without ".png") for a tileset kept elsewhere.
        namespace fs = std::filesystem;
        fs::path ip = fs::weakly_canonical(fs::path(tsDir) / image).replace_extension();
        std::error_code ec;
        fs::path rel = fs::relative(ip, fs::weakly_canonical(fs::path(Resources::Root())), ec);
        const bool inside = !ec && !rel.empty() && rel.begin()->string() != "..";
        out.image = inside ? rel.generic_string() : fs::absolute(ip).generic_string();
    }
    if (ts.contains("tiles") && ts["tiles"].is_array()) {
        for (const json& t : ts["tiles"]) {
            int id = t.value("id", -1);
            if (!t.contains("properties")) continue;
            for (const json& p : t["properties"]) {
                if (p.value("name", "") != "kind") continue;
                std::string k = PropertyText(p);
                out.kinds[id] = k == "hedge"   ? CellKind::Hedge
                                : k == "water" ? CellKind::Water
                                               : CellKind::Floor;
            }
        }
    }
    return true;
}

} // namespace

std::string LevelPiece::Get(const std::string& key, const std::string& fallback) const {
    auto it = properties.find(key);
    return it == properties.end() ? fallback : it->second;
}
bool LevelPiece::GetBool(const std::string& key, bool fallback) const {
    auto it = properties.find(key);
    if (it == properties.end()) return fallback;
    return it->second == "true";
}
float LevelPiece::GetFloat(const std::string& key, float fallback) const {
    auto it = properties.find(key);
    if (it == properties.end()) return fallback;
    return ToFloat(it->second).value_or(fallback);
}
int LevelPiece::GetInt(const std::string& key, int fallback) const {
    auto it = properties.find(key);
    if (it == properties.end()) return fallback;
    return ToInt(it->second).value_or(fallback);
}
std::vector<std::string> LevelPiece::GetList(const std::string& key) const {
    return SplitList(Get(key));
}

const LevelPiece* LevelMap::FindFirst(const std::string& className) const {
    for (auto& p : pieces)
        if (p.className == className) return &p;
    return nullptr;
}

std::vector<const LevelPiece*> LevelMap::FindAll(const std::string& className) const {
    std::vector<const LevelPiece*> out;
    for (auto& p : pieces)
        if (p.className == className) out.push_back(&p);
    return out;
}

const std::vector<PieceClass>& PieceClasses() {
    static const std::vector<PieceClass> classes = BuildClasses();
    return classes;
}

const PieceClass* FindPieceClass(const std::string& name) {
    for (auto& c : PieceClasses())
        if (c.name == name) return &c;
    return nullptr;
}

std::optional<SignalPair> ParseSignalPair(const std::string& text) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    auto s = ParseEnum<SignalType>(Trim(text.substr(0, colon)));
    auto t = ParseEnum<TriggerType>(Trim(text.substr(colon + 1)));
    if (!s || !t) return std::nullopt;
    return SignalPair{static_cast<int>(*s), static_cast<int>(*t)};
}

LevelLoadResult LoadLevelMap(const std::string& path) {
    LevelLoadResult r;
    std::string text;
    if (!ReadFile(path, text)) {
        r.errors.push_back(path + ": cannot be read");
        return r;
    }
    return ParseLevelMap(text, path, std::filesystem::path(path).parent_path().string());
}

LevelLoadResult ParseLevelMap(const std::string& jsonText, const std::string& path,
                              const std::string& baseDir) {
    LevelLoadResult r;
    const std::string mapName = std::filesystem::path(path).filename().string();
    auto fail = [&](const std::string& why) {
        r.errors.push_back(mapName + ": " + why);
        return r;
    };
    json doc = json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not valid JSON");
    if (doc.value("orientation", "orthogonal") != "orthogonal")
        return fail("only orthogonal maps are supported");
    if (doc.value("infinite", false))
        return fail("infinite maps are not supported; untick \"Infinite\" in Tiled");

    LevelMap map;
    map.path = path;
    map.width = doc.value("width", 0);
    map.height = doc.value("height", 0);
    map.tilePixels = doc.value("tilewidth", 64);
    if (map.width <= 0 || map.height <= 0 || map.width > 256 || map.height > 256)
        return fail("width and height must be 1..256 tiles");
    if (map.tilePixels <= 0 || doc.value("tileheight", 64) != map.tilePixels)
        return fail("tiles must be square");
    if (doc.contains("properties") && doc["properties"].is_array())
        for (const json& p : doc["properties"])
            map.properties[p.value("name", "")] = PropertyText(p);

    std::vector<Tileset> tilesets;
    if (doc.contains("tilesets") && doc["tilesets"].is_array())
        for (const json& ref : doc["tilesets"]) {
            Tileset ts;
            if (LoadTileset(ref, baseDir, mapName, ts, r.errors)) tilesets.push_back(ts);
        }
    std::sort(tilesets.begin(), tilesets.end(), [](auto& a, auto& b) { return a.firstGid < b.firstGid; });
    if (!tilesets.empty()) {
        map.tilesetImage = tilesets.front().image;
        map.tilesetColumns = tilesets.front().columns;
    }
    auto resolve = [&](uint32_t gid, int& localId) -> CellKind {
        gid &= 0x1FFFFFFFu; // Tiled's flip flags
        localId = -1;
        if (gid == 0) return CellKind::Empty;
        const Tileset* best = nullptr;
        for (auto& ts : tilesets)
            if (static_cast<int>(gid) >= ts.firstGid) best = &ts;
        if (!best) return CellKind::Floor;
        localId = static_cast<int>(gid) - best->firstGid;
        auto it = best->kinds.find(localId);
        return it == best->kinds.end() ? CellKind::Floor : it->second;
    };

    const size_t n = static_cast<size_t>(map.width * map.height);
    map.cells.assign(n, CellKind::Empty);
    map.floorTiles.assign(n, -1);
    map.hedgeTiles.assign(n, -1);
    int objectLayers = 0;
    if (!doc.contains("layers") || !doc["layers"].is_array()) return fail("has no layers");
    for (const json& layer : doc["layers"]) {
        std::string type = layer.value("type", "");
        std::string lname = layer.value("name", "");
        if (type == "tilelayer") {
            if (layer.contains("encoding") && layer["encoding"] != "csv")
                return fail("layer \"" + lname + "\" must use CSV tile layer format (Map > Map Properties)");
            if (!layer.contains("data") || !layer["data"].is_array() || layer["data"].size() != n)
                return fail("layer \"" + lname + "\" has no tile data of the map's size");
            const json& data = layer["data"];
            for (int row = 0; row < map.height; ++row)
                for (int x = 0; x < map.width; ++x) {
                    // Tiled rows go top to bottom; ours bottom to top.
                    uint32_t gid = data[static_cast<size_t>(row * map.width + x)].get<uint32_t>();
                    int local = -1;
                    CellKind k = resolve(gid, local);
                    if (k == CellKind::Empty) continue;
                    size_t i = static_cast<size_t>((map.height - 1 - row) * map.width + x);
                    if (k == CellKind::Hedge) {
                        map.hedgeTiles[i] = local;
                        map.cells[i] = CellKind::Hedge;
                    } else {
                        if (map.floorTiles[i] < 0 || k == CellKind::Water) map.floorTiles[i] = local;
                        if (map.cells[i] != CellKind::Hedge) {
                            if (k == CellKind::Water || map.cells[i] != CellKind::Water) map.cells[i] = k;
                        }
                    }
                }
        } else if (type == "objectgroup") {
            ++objectLayers;
            if (!layer.contains("objects")) continue;
            const float heightPx = static_cast<float>(map.height * map.tilePixels);
            const float scale = LevelMap::kTileUnits / static_cast<float>(map.tilePixels);
            for (const json& o : layer["objects"]) {
                LevelPiece piece;
                piece.id = o.value("id", 0);
                piece.className = o.contains("class") ? o.value("class", "") : o.value("type", "");
                piece.name = o.value("name", "");
                float x = o.value("x", 0.0f), y = o.value("y", 0.0f);
                float w = o.value("width", 0.0f), h = o.value("height", 0.0f);
                float cx = x + w / 2, cy = y + h / 2;
                if (o.value("point", false)) {
                    cx = x;
                    cy = y;
                    w = h = 0;
                } else if (o.contains("gid")) {
                    cy = y - h / 2; // tile objects are anchored at their bottom-left
                }
                piece.center = {cx * scale, (heightPx - cy) * scale};
                piece.size = {w * scale, h * scale};
                piece.cellX = static_cast<int>(std::floor(cx / static_cast<float>(map.tilePixels)));
                piece.cellY =
                    static_cast<int>(std::floor((heightPx - cy) / static_cast<float>(map.tilePixels)));
                if (o.contains("properties") && o["properties"].is_array())
                    for (const json& p : o["properties"])
                        piece.properties[p.value("name", "")] = PropertyText(p);
                map.pieces.push_back(std::move(piece));
            }
        }
    }
    if (objectLayers == 0) r.errors.push_back(mapName + ": has no object layer with the pieces");

    // Every piece: a known class and well-formed properties.
    for (const LevelPiece& p : map.pieces) {
        std::string who = mapName + ": object " + std::to_string(p.id) +
                          (p.name.empty() ? "" : " \"" + p.name + "\"") + " (" +
                          (p.className.empty() ? "no class" : p.className) + ")";
        const PieceClass* cls = FindPieceClass(p.className);
        if (!cls) {
            std::string known;
            for (auto& c : PieceClasses())
                known += (known.empty() ? "" : ", ") + c.name;
            r.errors.push_back(who + ": unknown class; use one of " + known);
            continue;
        }
        if (!map.InBounds(p.cellX, p.cellY)) r.errors.push_back(who + ": lies outside the map");
        for (const PieceProperty& prop : cls->properties) {
            auto it = p.properties.find(prop.name);
            if (it == p.properties.end()) {
                if (prop.required)
                    r.errors.push_back(who + ": field \"" + prop.name + "\" is missing (" + prop.meaning +
                                       ")");
                continue;
            }
            std::string why;
            if (!CheckValue(prop, it->second, why))
                r.errors.push_back(who + ": field \"" + prop.name + "\" = \"" + it->second + "\": " + why);
        }
        for (const auto& entry : p.properties) {
            const std::string& key = entry.first;
            bool known = std::any_of(cls->properties.begin(), cls->properties.end(),
                                     [&](const PieceProperty& q) { return q.name == key; });
            if (!known) r.errors.push_back(who + ": field \"" + key + "\" is not a field of " + cls->name);
        }
    }

    // The level as a whole.
    auto count = [&](const char* cls) { return map.FindAll(cls).size(); };
    if (count("Player") != 1)
        r.errors.push_back(mapName + ": needs exactly one \"Player\" object (found " +
                           std::to_string(count("Player")) + ")");
    if (count("Exit") == 0) r.errors.push_back(mapName + ": needs an \"Exit\" object");
    if (count("Coin") == 0) r.errors.push_back(mapName + ": needs at least one \"Coin\"");
    std::map<std::string, int> portalColours;
    for (auto* p : map.FindAll("Portal"))
        ++portalColours[p->Get("signalType")];
    for (auto& [colour, k] : portalColours)
        if (k != 2 && !colour.empty())
            r.errors.push_back(mapName + ": portals of colour " + colour + " come in pairs (found " +
                               std::to_string(k) + ")");
    if (const LevelPiece* hero = map.FindFirst("Player"))
        if (map.Cell(hero->cellX, hero->cellY) != CellKind::Floor)
            r.errors.push_back(mapName + ": object " + std::to_string(hero->id) +
                               " (Player): does not stand on floor");

    if (r.errors.empty()) r.map = std::move(map);
    return r;
}

} // namespace maz
