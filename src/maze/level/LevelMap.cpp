/*
 * Turns the JSON text of a Tiled map into a checked LevelMap. Tile layers are folded into one grid
 * of cell kinds with its y axis turned upward, and objects become pieces with text properties. The
 * pieces are then held against a table of known classes, and after that the level is judged as a
 * whole. Problems are collected one line each, with an early return only where going on makes no
 * sense, and the map is handed over only when that list is empty. Piece accessors parse the stored
 * text on each call with the readers the checks use.
 */
#include "maze/level/LevelMap.hpp"

#include "bank/CurrencyType.hpp"
#include "engine/platform/AssetFiles.hpp"
#include "engine/resources/Resources.hpp"
#include "maze/MazeTypes.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <sstream>

namespace maz {

using nlohmann::json;

namespace {

// Cuts the front first, then the back: base() turns the reverse position of the last non-space
// into the place just after it, so "  RED " gives "RED". Text of spaces only is empty after the
// first cut, and the second then erases nothing. The unsigned char matters, as isspace is
// undefined for most negative values.
std::string Trim(std::string s) {
    auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Numbers a piece may carry: speeds, distances, seconds, health. Anything beyond these is a typo
// (or an attack), and would only overflow the physics and the timers.
constexpr float kLargestPieceNumber = 1.0e6f;
constexpr int kLargestPieceInt = 1'000'000;

// The whole trimmed text has to be the number: "1e3" gives 1000, while "12px" stops early and
// gives nullopt. from_chars ignores the system's locale, so the decimal sign is a point
// everywhere. It also accepts "inf" and "nan", hence the finite test.
std::optional<float> ToFloat(const std::string& text) {
    std::string t = Trim(text);
    float v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    if (!std::isfinite(v) || std::fabs(v) > kLargestPieceNumber) return std::nullopt;
    return v;
}

// "7" passes but "7.0" and "3.5" do not, since reading stops at the point before the end of the
// text. A number too large for int is refused through ec, one merely beyond kLargestPieceInt by
// the range test.
std::optional<int> ToInt(const std::string& text) {
    std::string t = Trim(text);
    int v = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || t.empty()) return std::nullopt;
    if (v < -kLargestPieceInt || v > kLargestPieceInt) return std::nullopt;
    return v;
}

// Empty items are dropped, so "RED, ,GOLD," gives RED and GOLD, and a text of only commas or
// spaces gives an empty list. Duplicates and order are kept.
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

// Maps and tilesets are small; a file that is not a regular one, or larger than this, is refused
// before it is read.
constexpr std::size_t kMaxLevelFileBytes = 4u << 20;

// On failure out is left as it was and only why is set; on success the content is moved out of the
// result, not copied.
bool ReadFile(const std::string& path, std::string& out, std::string& why) {
    FileIo::ReadResult read = AssetFiles::Read(path, kMaxLevelFileBytes); // packed on Android
    if (!read.content) {
        why = read.missing ? "no such file" : read.error;
        return false;
    }
    out = std::move(*read.content);
    return true;
}

// Typed reads of the members of a Tiled JSON object. A missing member gives the fallback; one of
// another kind, or out of range, gives the fallback too and adds one error naming the map, the
// place and the field. Nothing here throws.
class Fields {
public:
    // Keeps a reference to the caller's list, so that list must outlive this object. ParseLevelMap
    // passes the errors of its own result, so messages added here and those added directly there
    // stand in one list, in the order they were found.
    Fields(std::vector<std::string>& errors, std::string mapName)
        : _errors(errors), _mapName(std::move(mapName)) {}

    void Error(const std::string& where, const std::string& what) {
        _errors.push_back(_mapName + ": " + (where.empty() ? "" : where + ": ") + what);
    }
    // Callers compare it before and after a group of reads to learn whether any of them failed, as
    // the reads themselves return only a fallback.
    size_t Count() const { return _errors.size(); }

    // The fallback is returned unchecked and may lie outside lo..hi, as with the tile id -1 in
    // LoadTileset. A number written as 3.0 is stored as a floating one and is refused. hi must not
    // be negative, because it is also compared as unsigned.
    int Int(const json& o, const char* key, int fallback, int lo, int hi, const std::string& where) {
        const json* v = Find(o, key);
        if (!v) return fallback;
        long long n = 0;
        // The parser stores numbers without a minus as unsigned. One above hi becomes hi + 1
        // rather than being converted, since the largest would wrap to a negative: with hi = 256,
        // 18446744073709551615 becomes 257 and fails the range test below instead of turning into
        // -1.
        if (v->is_number_unsigned()) {
            const auto u = v->get<unsigned long long>();
            n = u > static_cast<unsigned long long>(hi) ? static_cast<long long>(hi) + 1
                                                        : static_cast<long long>(u);
        } else if (v->is_number_integer()) {
            n = v->get<long long>();
        } else {
            Bad(where, key, "expected a whole number");
            return fallback;
        }
        if (n < lo || n > hi) {
            Bad(where, key, "must be " + std::to_string(lo) + ".." + std::to_string(hi));
            return fallback;
        }
        return static_cast<int>(n);
    }

    float Number(const json& o, const char* key, float fallback, float limit, const std::string& where) {
        const json* v = Find(o, key);
        if (!v) return fallback;
        if (!v->is_number()) {
            Bad(where, key, "expected a number");
            return fallback;
        }
        // Tested as a double, before narrowing, so a value such as 1e300 is reported instead of
        // overflowing the float.
        const double d = v->get<double>();
        if (!std::isfinite(d) || std::fabs(d) > limit) {
            Bad(where, key, "must be within -" + Short(limit) + ".." + Short(limit));
            return fallback;
        }
        return static_cast<float>(d);
    }

    std::string String(const json& o, const char* key, const std::string& fallback,
                       const std::string& where) {
        const json* v = Find(o, key);
        if (!v) return fallback;
        if (!v->is_string()) {
            Bad(where, key, "expected a text");
            return fallback;
        }
        return v->get<std::string>();
    }

    bool Bool(const json& o, const char* key, bool fallback, const std::string& where) {
        const json* v = Find(o, key);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            Bad(where, key, "expected true or false");
            return fallback;
        }
        return v->get<bool>();
    }

    // The list `key`, or nullptr when it is missing (or not a list: an error).
    const json* Array(const json& o, const char* key, const std::string& where) {
        const json* v = Find(o, key);
        if (!v) return nullptr;
        if (!v->is_array()) {
            Bad(where, key, "expected a list");
            return nullptr;
        }
        return v;
    }

    // Whether element `i` of list `key` is an object; an error otherwise.
    bool IsObject(const json& element, const char* list, size_t i, const std::string& where) {
        if (element.is_object()) return true;
        Error(where, std::string(list) + "[" + std::to_string(i) + "] is not an object");
        return false;
    }

private:
    // A JSON null counts as missing, so it gives the fallback without an error. The pointer leads
    // into o and is good only while o lives unchanged.
    static const json* Find(const json& o, const char* key) {
        if (!o.is_object()) return nullptr;
        auto it = o.find(key);
        return it == o.end() || it->is_null() ? nullptr : &*it;
    }
    void Bad(const std::string& where, const char* key, const std::string& what) {
        Error(where, std::string("field \"") + key + "\" " + what);
    }
    // Stream output keeps the limit short, 1e+07 for the position limit, where std::to_string
    // would print 10000000.000000.
    static std::string Short(float v) {
        std::ostringstream os;
        os << v;
        return os.str();
    }

    std::vector<std::string>& _errors;
    std::string _mapName;
};

PieceProperty P(std::string name, std::string kind, bool required, std::string def, std::string meaning) {
    return {std::move(name), std::move(kind), required, std::move(def), std::move(meaning)};
}

// The class names are compared as plain text elsewhere, as in CheckLevel, and the kinds are the
// words CheckValue branches on, so a rename has to reach both. The default column only describes:
// it is not written into a piece that lacks the field. Readers pass their own fallback, such as 60
// for the hero's speed in CheckLevel, and the two have to be kept equal.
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
        {"Enemy",
         "an enemy; walking into its ring starts a fight, and once beaten it is gone until the level is "
         "played again",
         {P("enemyId", "int", true, "", "which enemy: the number of Sections/Fightsystem/Enemies/Enemy_N"),
          P("radius", "float", false, "14", "radius of the ring that starts the fight, units")}},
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
        {"Marker", "an invisible named point a tutorial finds by its name (e.g. TutorialText/Text_1)", {}},
        {"Tutorial",
         "the script of a teaching level (one per level)",
         {P("script", "int", true, "", "which of the five teaching scripts: 1-5")}},
        {"TutorialZone",
         "an invisible zone that sends a tutorial signal (any rectangle)",
         {P("signalID", "int", true, "", "the signal sent to the tutorial"),
          P("target", "PLAYER|BLOCK", false, "PLAYER", "who sets it off: the hero or a dropped block"),
          P("maxTriggerEvents", "int", false, "1", "how many times it may fire")}},
        {"SpeedRun",
         "makes the level a timed run (one per level, with one SpeedRunStart and one SpeedRunStop)",
         {P("levelID", "int", true, "",
            "number of the record key SpeedRun_Level_N (give every timed level its own)"),
          P("defaultSeconds", "float", true, "", "countdown of the first run, seconds")}},
        {"SpeedRunStart", "zone whose leaving starts the countdown (any rectangle)", {}},
        {"SpeedRunStop", "zone whose entering finishes the run (any rectangle)", {}},
        {"NPC",
         "a figure that walks the maze; it changes nothing",
         {P("walkingSpeed", "float", false, "20", "units per second"),
          P("runningSpeed", "float", false, "45", "units per second"),
          P("randomWalk", "Walking|Running|Idle", false, "",
            "wander at random (Walking or Running) or stand (Idle); leave out to follow beacons"),
          P("minWaitTime", "float", false, "1", "shortest pause of a random walk, seconds"),
          P("maxWaitTime", "float", false, "3", "longest pause of a random walk, seconds"),
          P("figure", "int", false, "1", "which figure: 1 the gardener, 2 the runner")}},
        {"Beacon",
         "a waypoint of an NPC patrol; an NPC placed on one starts from it",
         {P("beacon", "int", true, "", "this beacon's number"),
          P("targetBeacon", "int", true, "", "the number of the beacon to go to next"),
          P("transitionDelay_min", "float", false, "0.5", "shortest pause here, seconds"),
          P("transitionDelay_max", "float", false, "1.5", "longest pause here, seconds"),
          P("transitionState", "Walking|Running|Idle", false, "Walking", "how to go on")}},
        {"Emitter",
         "a lamp that sends a light beam",
         {P("direction", "UP|RIGHT|DOWN|LEFT", false, "UP", "where the beam goes"),
          P("maxReflections", "int", false, "8", "how many mirrors the beam may bounce off")}},
        {"Mirror",
         "a mirror the beam bounces off (it does not block the hero)",
         {P("facing", "SLASH|BACKSLASH", true, "",
            "SLASH turns a beam going up to the right, BACKSLASH to the left")}},
        {"Receiver", "lights up while a beam reaches it", {}},
        {"Arrow",
         "a bobbing arrow that points the way",
         {P("points", "UP|RIGHT|DOWN|LEFT", false, "DOWN", "where it points"),
          P("direction", "Horizontal|Vertical", false, "Vertical", "the axis it swings along"),
          P("distance", "float", false, "6", "how far it swings, units")}},
        {"Weapon",
         "a weapon the hero finds and wears at once (found once per installation; never needed to win)",
         {P("itemId", "weapon", true, "", "weapon id 0-9 (Weapon_000 ... Weapon_009)")}},
        {"Armor",
         "an armour piece the hero finds and wears at once (found once per installation; never needed to "
         "win)",
         {P("itemId", "armor", true, "", "chest 100-109, helmet 200-209 or gloves 300-309")}},
    };
}

// Picks the test by the property's kind and writes why only when it returns false. Numbers go
// through the same readers as GetFloat and GetInt, so a number accepted here does not fall back
// there.
bool CheckValue(const PieceProperty& prop, const std::string& value, std::string& why) {
    const std::string& k = prop.kind;
    // Not trimmed, unlike the numbers: GetBool compares with exactly "true", so "true " must not
    // pass.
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
    if (k.find('|') != std::string::npos) { // one of a few words, "PLAYER|BLOCK"
        const std::string v = Trim(value);
        std::stringstream ss(k);
        for (std::string choice; std::getline(ss, choice, '|');)
            if (choice == v) return true;
        why = "expected one of " + k;
        return false;
    }
    // Generic, because each enum's parser returns a different optional type; the caller supplies
    // the words for the message.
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
    if (k == "weapon" || k == "armor") {
        auto id = ToInt(value);
        auto kind = id ? CharacterItemDefinitionCollection::KindOfId(*id) : std::nullopt;
        // Both sides must agree: for kind "armor" an armour id gives false == false and passes,
        // while a weapon id gives true == false and is refused. An id without a kind leaves the
        // optional empty and fails too.
        if (kind && (*kind == ItemType::Weapon) == (k == "weapon")) return true;
        why =
            k == "weapon" ? "expected a weapon id 0-9" : "expected an armour id 100-109, 200-209 or 300-309";
        return false;
    }
    if (k == "key") return one(ParseEnum<KeyType>(value), EnumChoices<KeyType>());
    if (k == "signal") return one(ParseEnum<SignalType>(value), EnumChoices<SignalType>());
    if (k == "orientation") return one(ParseEnum<DoorOrientation>(value), EnumChoices<DoorOrientation>());
    if (k == "oxygen") return one(ParseEnum<OxygenPackSize>(value), EnumChoices<OxygenPackSize>());
    if (k == "health") return one(ParseEnum<HealthPackSize>(value), EnumChoices<HealthPackSize>());
    // An empty list passes and means no key is needed; KeyMask turns it into 0.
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
        // CheckLevel keeps one pair for each direction of a plate and reads just the first entry,
        // so a second would be lost.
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
    // A kind that no branch above knows is accepted unchecked, so a new kind in the table needs
    // its own branch.
    return true;
}

// A custom property's value as text; nullopt for a list or an object (Tiled writes neither).
std::optional<std::string> PropertyText(const json& p) {
    auto it = p.find("value");
    // A property without a value becomes an empty text, which the class checks later judge like
    // any other.
    if (it == p.end() || it->is_null()) return std::string();
    const json& v = *it;
    if (v.is_string()) return v.get<std::string>();
    if (v.is_boolean()) return std::string(v.get<bool>() ? "true" : "false");
    // Unsigned is asked first because is_number_integer is true for it as well, and reading a very
    // large one as signed would wrap it.
    if (v.is_number_unsigned()) return std::to_string(v.get<unsigned long long>());
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) {
        // Six significant digits at most, so 0.5 stays "0.5" and 2500000.0 becomes "2.5e+06", a
        // form ToFloat can read but ToInt refuses.
        std::ostringstream os;
        os << v.get<double>();
        return os.str();
    }
    return std::nullopt;
}

// Reads a Tiled "properties" list into `out`.
void ReadProperties(Fields& f, const json& owner, const std::string& where,
                    std::map<std::string, std::string>& out) {
    const json* list = f.Array(owner, "properties", where);
    if (!list) return;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& p = (*list)[i];
        if (!f.IsObject(p, "properties", i, where)) continue;
        const std::string name = f.String(p, "name", "", where + " property " + std::to_string(i));
        std::optional<std::string> text = PropertyText(p);
        if (!text) {
            f.Error(where, "property \"" + name + "\" has a list or an object as its value");
            continue;
        }
        // When a name appears twice, the later entry wins.
        out[name] = std::move(*text);
    }
}

// Leads from the global tile numbers of a map to this set's own: tile number minus firstGid is the
// local id that kinds is keyed by. A tile absent from kinds is floor.
struct Tileset {
    int firstGid = 1;
    int columns = 8;
    std::string image;
    std::map<int, CellKind> kinds;
};

// Returns false when any error was added on the way, found by comparing the error count. out may
// then be partly filled, and the caller keeps only sets that gave true.
bool LoadTileset(Fields& f, const json& ref, size_t index, const std::string& baseDir, Tileset& out) {
    const std::string where = "tileset " + std::to_string(index);
    const size_t before = f.Count();
    out.firstGid = f.Int(ref, "firstgid", 1, 1, 0x1FFFFFFF, where);
    json ts;
    std::string tsDir = baseDir;
    // A reference with a source names a file that holds the set; without one the set is written
    // into the map itself. firstgid is read from the reference in both cases, as it belongs to
    // this map.
    const json* source = ref.is_object() ? (ref.contains("source") ? &ref["source"] : nullptr) : nullptr;
    if (source) {
        if (!source->is_string()) {
            f.Error(where, "field \"source\" expected a file name");
            return false;
        }
        const std::string src = source->get<std::string>();
        std::filesystem::path p = std::filesystem::path(baseDir) / src;
        std::string text, why;
        if (!ReadFile(p.string(), text, why)) {
            f.Error("", "tileset \"" + src + "\" cannot be read (" + why + ")");
            return false;
        }
        // The false turns exceptions off: broken text comes back as a discarded value, which is
        // tested next.
        ts = json::parse(text, nullptr, false);
        if (ts.is_discarded() || !ts.is_object()) {
            f.Error("", "tileset \"" + src + "\" is not valid JSON");
            return false;
        }
        // The image is named relative to the tileset file, so the folder moves along with it.
        tsDir = p.parent_path().string();
    } else {
        ts = ref;
    }
    out.columns = f.Int(ts, "columns", 8, 1, 4096, where);
    std::string image = f.String(ts, "image", "", where);
    if (!image.empty()) {
        // A resource path relative to the asset root ("MAZ/Levels/tiles") for the shipped tileset;
        // an absolute path (without ".png") for a tileset kept elsewhere.
        namespace fs = std::filesystem;
        std::error_code ec;
        // Resolves ".." and links so that the comparison with the root is made on real places.
        // When that fails, the plain joined path is used instead.
        fs::path ip = fs::weakly_canonical(fs::path(tsDir) / image, ec);
        if (ec) ip = fs::path(tsDir) / image;
        ip.replace_extension();
        std::error_code rootEc;
        const fs::path root = fs::weakly_canonical(fs::path(Resources::Root()), rootEc);
        fs::path rel = fs::relative(ip, root, ec);
        // A path outside the root comes out of relative() starting with "..": with root /a/res,
        // /a/res/M/tiles gives M/tiles, and /a/other/tiles gives ../other/tiles. This has to be
        // worked out before absolute() below, which overwrites ec.
        const bool inside = !ec && !rootEc && !rel.empty() && rel.begin()->string() != "..";
        fs::path abs = fs::absolute(ip, ec);
        out.image = inside ? rel.generic_string() : (ec ? ip : abs).generic_string();
    }
    if (const json* tiles = f.Array(ts, "tiles", where)) {
        for (size_t i = 0; i < tiles->size(); ++i) {
            const json& t = (*tiles)[i];
            if (!f.IsObject(t, "tiles", i, where)) continue;
            const std::string tileWhere = where + " tile " + std::to_string(i);
            // A tile without an id is filed under -1, which is never looked up: once resolve has
            // found a tileset, its local ids start at 0.
            const int id = f.Int(t, "id", -1, 0, 0x1FFFFFFF, tileWhere);
            std::map<std::string, std::string> props;
            ReadProperties(f, t, tileWhere, props);
            auto kind = props.find("kind");
            if (kind == props.end()) continue;
            // A word other than these two counts as floor, the same as no kind at all.
            out.kinds[id] = kind->second == "hedge"   ? CellKind::Hedge
                            : kind->second == "water" ? CellKind::Water
                                                      : CellKind::Floor;
        }
    }
    return f.Count() == before;
}

} // namespace

std::string LevelPiece::Get(const std::string& key, const std::string& fallback) const {
    auto it = properties.find(key);
    return it == properties.end() ? fallback : it->second;
}
// The fallback is for a missing property only: one that is present with any text but "true" gives
// false.
bool LevelPiece::GetBool(const std::string& key, bool fallback) const {
    auto it = properties.find(key);
    if (it == properties.end()) return fallback;
    return it->second == "true";
}
// Here the fallback also stands in for text that is no number or lies beyond the limits, so the
// result is finite whenever the fallback is.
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

// Searches in file order, so the first one listed wins. The pointer leads into pieces and must not
// be used after that vector changes.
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

// Built on the first call and kept until the program ends, so pointers from FindPieceClass stay
// good.
const std::vector<PieceClass>& PieceClasses() {
    static const std::vector<PieceClass> classes = BuildClasses();
    return classes;
}

const PieceClass* FindPieceClass(const std::string& name) {
    for (auto& c : PieceClasses())
        if (c.name == name) return &c;
    return nullptr;
}

// Splits at the first colon and trims both halves, so "BLUE : OPEN_DOOR" is accepted. Both must
// name a known value; one bad half loses the whole pair.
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
    std::string text, why;
    if (!ReadFile(path, text, why)) {
        r.errors.push_back(path + ": cannot be read (" + why + ")");
        return r;
    }
    return ParseLevelMap(text, path, std::filesystem::path(path).parent_path().string());
}

// Works in stages, and each relies on the one before: header, tilesets, layers, then the pieces,
// then the level as a whole. It returns early where errors so far would make the next stage
// meaningless. r.map is set at the very end and only without errors, so a caller has to look at
// the result before using the map.
LevelLoadResult ParseLevelMap(const std::string& jsonText, const std::string& path,
                              const std::string& baseDir) {
    LevelLoadResult r;
    const std::string mapName = std::filesystem::path(path).filename().string();
    // Adds one last error and returns the result with those found before it, for faults after
    // which nothing more can be read.
    auto fail = [&](const std::string& why) {
        r.errors.push_back(mapName + ": " + why);
        return r;
    };
    json doc;
    try {
        doc = json::parse(jsonText);
    } catch (const json::parse_error& e) {
        // Where it broke, as an editor counts: line and column of the byte the parser stopped at.
        const size_t at = std::min(static_cast<size_t>(e.byte > 0 ? e.byte - 1 : 0), jsonText.size());
        size_t line = 1, column = 1;
        for (size_t i = 0; i < at; ++i) {
            if (jsonText[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return fail("not valid JSON (line " + std::to_string(line) + ", column " + std::to_string(column) +
                    ")");
    }
    if (!doc.is_object()) return fail("not valid JSON (the file is not one JSON object)");
    Fields f(r.errors, mapName);
    if (f.String(doc, "orientation", "orthogonal", "") != "orthogonal")
        return fail("only orthogonal maps are supported");
    if (f.Bool(doc, "infinite", false, ""))
        return fail("infinite maps are not supported; untick \"Infinite\" in Tiled");

    LevelMap map;
    map.path = path;
    // A missing width or height gives 0, which raises no error here; the test below refuses it
    // with its own message. The upper bound keeps the grid at 65536 cells at most.
    map.width = f.Int(doc, "width", 0, 0, 256, "");
    map.height = f.Int(doc, "height", 0, 0, 256, "");
    map.tilePixels = f.Int(doc, "tilewidth", 64, 1, 4096, "");
    const int tileHeight = f.Int(doc, "tileheight", 64, 1, 4096, "");
    // A size that failed has been replaced by its fallback; going on would report layers and
    // pieces against a wrong grid.
    if (!r.errors.empty()) return r;
    if (map.width <= 0 || map.height <= 0) return fail("width and height must be 1..256 tiles");
    if (tileHeight != map.tilePixels) return fail("tiles must be square");
    ReadProperties(f, doc, "map", map.properties);

    std::vector<Tileset> tilesets;
    if (const json* refs = f.Array(doc, "tilesets", ""))
        for (size_t i = 0; i < refs->size(); ++i) {
            if (!f.IsObject((*refs)[i], "tilesets", i, "")) continue;
            Tileset ts;
            if (LoadTileset(f, (*refs)[i], i, baseDir, ts)) tilesets.push_back(ts);
        }
    // resolve keeps the last set whose firstGid fits, which is the right one only in rising order:
    // with sets starting at 1 and 65, tile 70 passes both and ends in the second with local id 5.
    std::sort(tilesets.begin(), tilesets.end(), [](auto& a, auto& b) { return a.firstGid < b.firstGid; });
    if (!tilesets.empty()) {
        map.tilesetImage = tilesets.front().image;
        map.tilesetColumns = tilesets.front().columns;
    }
    auto resolve = [&](uint32_t gid, int& localId) -> CellKind {
        // The mask drops the top three bits, so 0x80000005 is tile 5, and leaves a number that
        // fits an int.
        gid &= 0x1FFFFFFFu; // Tiled's flip flags
        localId = -1;
        if (gid == 0) return CellKind::Empty;
        const Tileset* best = nullptr;
        for (auto& ts : tilesets)
            if (static_cast<int>(gid) >= ts.firstGid) best = &ts;
        // A tile that belongs to no set is walkable floor with local id -1.
        if (!best) return CellKind::Floor;
        localId = static_cast<int>(gid) - best->firstGid;
        auto it = best->kinds.find(localId);
        return it == best->kinds.end() ? CellKind::Floor : it->second;
    };

    const size_t n = static_cast<size_t>(map.width) * static_cast<size_t>(map.height);
    map.cells.assign(n, CellKind::Empty);
    // -1 means no tile was recorded for that cell. The three grids share one index, y * width + x.
    map.floorTiles.assign(n, -1);
    map.hedgeTiles.assign(n, -1);
    int objectLayers = 0;
    const json* layers = f.Array(doc, "layers", "");
    // Array has already reported a member of the wrong type; only a missing one needs its own
    // message.
    if (!layers) return r.errors.empty() ? fail("has no layers") : r;
    for (size_t li = 0; li < layers->size(); ++li) {
        const json& layer = (*layers)[li];
        if (!f.IsObject(layer, "layers", li, "")) continue;
        const std::string lname = f.String(layer, "name", "", "layer " + std::to_string(li));
        const std::string where = "layer \"" + lname + "\"";
        const std::string type = f.String(layer, "type", "", where);
        if (type == "tilelayer") {
            if (f.String(layer, "encoding", "csv", where) != "csv")
                return fail(where + " must use CSV tile layer format (Map > Map Properties)");
            const json* data = f.Array(layer, "data", where);
            if (!data) return fail(where + " has no tile data");
            if (data->size() != n)
                return fail(where + " has " + std::to_string(data->size()) + " tiles, expected " +
                            std::to_string(n) + " (" + std::to_string(map.width) + " x " +
                            std::to_string(map.height) + ")");
            for (int row = 0; row < map.height; ++row)
                for (int x = 0; x < map.width; ++x) {
                    // Tiled rows go top to bottom; ours bottom to top.
                    const size_t at =
                        static_cast<size_t>(row) * static_cast<size_t>(map.width) + static_cast<size_t>(x);
                    const json& cell = (*data)[at];
                    // Checked before the cast, which would cut a larger number down to some other
                    // tile.
                    if (!cell.is_number_unsigned() || cell.get<unsigned long long>() > 0xFFFFFFFFull) {
                        return fail(where + ": tile " + std::to_string(at) +
                                    " is not a tile number (a whole number 0..4294967295)");
                    }
                    const auto gid = static_cast<uint32_t>(cell.get<unsigned long long>());
                    int local = -1;
                    CellKind k = resolve(gid, local);
                    // An empty tile leaves what earlier layers put into the cell.
                    if (k == CellKind::Empty) continue;
                    // In a map 10 high, row 0 becomes y 9 and row 9 becomes y 0.
                    size_t i = static_cast<size_t>((map.height - 1 - row) * map.width + x);
                    // Layers are merged by rank, not by order alone: hedge beats water, and water
                    // beats floor. Floor drawn over water leaves the cell water, and water drawn
                    // over hedge leaves it hedge. The floor picture is recorded even under a
                    // hedge, and the first one is kept unless water comes later.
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
            const json* objects = f.Array(layer, "objects", where);
            if (!objects) continue;
            const float heightPx = static_cast<float>(map.height * map.tilePixels);
            const float scale = LevelMap::kTileUnits / static_cast<float>(map.tilePixels);
            // Positions within a generous margin of any map; beyond it a piece is surely a typo.
            constexpr float kLimit = 1.0e7f;
            for (size_t oi = 0; oi < objects->size(); ++oi) {
                const json& o = (*objects)[oi];
                if (!f.IsObject(o, "objects", oi, where)) continue;
                const std::string ow = where + " object " + std::to_string(oi);
                const size_t before = f.Count();
                LevelPiece piece;
                piece.id =
                    f.Int(o, "id", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), ow);
                const std::string cls = f.String(o, "class", "", ow);
                // Either member may carry the class name; "class" wins when present, even if it is
                // empty.
                piece.className = o.contains("class") ? cls : f.String(o, "type", "", ow);
                piece.name = f.String(o, "name", "", ow);
                float x = f.Number(o, "x", 0.0f, kLimit, ow), y = f.Number(o, "y", 0.0f, kLimit, ow);
                float w = f.Number(o, "width", 0.0f, kLimit, ow), h = f.Number(o, "height", 0.0f, kLimit, ow);
                const bool point = f.Bool(o, "point", false, ow);
                ReadProperties(f, o, ow, piece.properties);
                if (f.Count() != before) continue; // reported; the map is refused
                // A rectangle's x and y are its top-left corner, so the centre is half a size to
                // the right and down. In a map 10 tiles high with 64-pixel tiles, x 128, y 64 and
                // size 64 x 64 give the centre 160, 96 and so cell 2, 8: (640 - 96) / 64 is 8.5.
                float cx = x + w / 2, cy = y + h / 2;
                if (point) {
                    cx = x;
                    cy = y;
                    w = h = 0;
                } else if (o.contains("gid")) {
                    cy = y - h / 2; // tile objects are anchored at their bottom-left
                }
                piece.center = {cx * scale, (heightPx - cy) * scale};
                piece.size = {w * scale, h * scale};
                // floor rather than a plain cast: x = -10 gives cell -1 and is reported as
                // outside, where a cast would round it to 0 and let it in.
                piece.cellX = static_cast<int>(std::floor(cx / static_cast<float>(map.tilePixels)));
                piece.cellY =
                    static_cast<int>(std::floor((heightPx - cy) / static_cast<float>(map.tilePixels)));
                map.pieces.push_back(std::move(piece));
            }
        }
    }
    // Stops before the piece checks: objects that failed to read were left out, so the counts
    // below could report them as missing too.
    if (!r.errors.empty()) return r;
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
        // CheckLevel turns the cell into an index without a test of its own, so it depends on this
        // one.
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
        // The other direction: the loop above finds missing and malformed fields, this one finds
        // names the class does not have, such as a misspelt optional field that would otherwise be
        // silently replaced by its fallback.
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
    // Counted by the colour's text. An empty one is passed over below because the piece checks
    // have reported it already; for the rest, CheckLevel links partners on the strength of there
    // being exactly two.
    std::map<std::string, int> portalColours;
    for (auto* p : map.FindAll("Portal"))
        ++portalColours[p->Get("signalType")];
    for (auto& [colour, k] : portalColours)
        if (k != 2 && !colour.empty())
            r.errors.push_back(mapName + ": portals of colour " + colour + " come in pairs (found " +
                               std::to_string(k) + ")");
    auto whole = [&](const std::string& what) { r.errors.push_back(mapName + ": " + what); };
    if (count("Tutorial") > 1) whole("has more than one \"Tutorial\"");
    if (count("SpeedRun") > 1) whole("has more than one \"SpeedRun\"");
    if (count("SpeedRun") == 1 && (count("SpeedRunStart") != 1 || count("SpeedRunStop") != 1))
        whole("a \"SpeedRun\" needs exactly one \"SpeedRunStart\" and one \"SpeedRunStop\"");
    if (count("SpeedRun") == 0 && (count("SpeedRunStart") + count("SpeedRunStop")) > 0)
        whole("its speed-run zones need a \"SpeedRun\" object");
    std::map<std::string, int> beacons;
    // Compared with exactly 2 so that a number used three times is reported once.
    for (auto* b : map.FindAll("Beacon"))
        if (++beacons[b->Get("beacon")] == 2) whole("two beacons are numbered " + b->Get("beacon"));
    // A second pass, since a beacon may point to one that comes later in the file.
    for (auto* b : map.FindAll("Beacon"))
        if (!beacons.count(b->Get("targetBeacon")))
            whole("object " + std::to_string(b->id) + " (Beacon): field \"targetBeacon\" = \"" +
                  b->Get("targetBeacon") + "\": no beacon has that number");
    // A door fills a gap in the hedge, drawn along the gap: a HORIZONTAL door is a bar in a row of
    // hedge (hedge left and right; the hero goes through it up or down), a VERTICAL one a bar in a
    // column (hedge above and below; through it left or right). The map's edge counts as hedge.
    auto hedge = [&](int x, int y) { return !map.InBounds(x, y) || map.Cell(x, y) == CellKind::Hedge; };
    for (const LevelPiece* d : map.FindAll("Door")) {
        const auto o = ParseEnum<DoorOrientation>(d->Get("orientation"));
        if (!o) continue; // reported above
        const int x = d->cellX, y = d->cellY;
        const bool inRow = hedge(x - 1, y) && hedge(x + 1, y), inColumn = hedge(x, y - 1) && hedge(x, y + 1);
        const bool horizontal = *o == DoorOrientation::HORIZONTAL;
        // With hedge at (3, 3) and (5, 3) only, a door at (4, 3) fits HORIZONTAL; marked VERTICAL
        // it fails here, and otherFits adds the hint to use HORIZONTAL. With hedge on all four
        // sides both orientations pass.
        if (horizontal ? inRow : inColumn) continue;
        const bool otherFits = horizontal ? inColumn : inRow;
        r.errors.push_back(mapName + ": object " + std::to_string(d->id) +
                           (d->name.empty() ? "" : " \"" + d->name + "\"") + " (Door): orientation " +
                           d->Get("orientation") + " does not fit its gap (" +
                           (horizontal ? "a HORIZONTAL door needs hedge left and right of it"
                                       : "a VERTICAL door needs hedge above and below it") +
                           (otherFits ? horizontal ? "; use VERTICAL here" : "; use HORIZONTAL here"
                                      : "; it stands in no gap of the hedge") +
                           ")");
    }
    if (const LevelPiece* hero = map.FindFirst("Player"))
        if (map.Cell(hero->cellX, hero->cellY) != CellKind::Floor)
            r.errors.push_back(mapName + ": object " + std::to_string(hero->id) +
                               " (Player): does not stand on floor");

    if (r.errors.empty()) r.map = std::move(map);
    return r;
}

} // namespace maz
