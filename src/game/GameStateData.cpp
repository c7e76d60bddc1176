/*
 * Turns the saved state into JSON text and back, repairing what it can while reading. ToJsonText
 * writes five records, each through its own ToJson overload. FromJsonText parses the text and
 * sends each record through ReadRecord to the matching FromJson, which fetches its values through
 * one shared Reader. The Reader checks kinds and ranges and puts its notes into Parsed, beside the
 * data and the names of the records that had to start anew. The key names occur in both halves and
 * must agree, or saved values read back as missing.
 */
#include "game/GameStateData.hpp"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace maz {

using Json = nlohmann::ordered_json;

namespace {

// --- writing: members in declaration order ---

Json ToJson(const DataProtectionSettingCollection& c) {
    // Starting from an explicit array makes an empty collection write [] and not null, which
    // ForEachObject would report as not being a list.
    Json settings = Json::array();
    for (const auto& s : c)
        settings.push_back({{"serviceId", static_cast<int>(s.serviceId)}, {"isChecked", s.isChecked}});
    return {{"settings", settings}};
}

Json ToJson(const WorldMapLevelCollection& c) {
    Json levels = Json::array();
    for (const auto& l : c)
        levels.push_back({{"level", l.level}, {"stars", l.stars}, {"unlocked", l.unlocked}});
    return {{"levels", levels}};
}

Json ToJson(const LoginBonusData& d) {
    // A braced list of name and value pairs becomes a JSON object, and the ordered JSON type keeps
    // the pairs in the order given here.
    return {{"timeLastCollected", d.timeLastCollected},
            {"timeCurrentLogin", d.timeCurrentLogin},
            {"timePreviousLogin", d.timePreviousLogin},
            {"numLogins", d.numLogins},
            {"notificationId", d.notificationId}};
}

Json ToJson(const CurrencyQuantityCollection& c) {
    Json list = Json::array();
    for (const auto& q : c)
        list.push_back({{"currencyId", q.currencyId}, {"amount", q.amount}});
    return {{"currencies", list}};
}

Json ToJson(const ItemQuantityCollection& c) {
    Json list = Json::array();
    for (const auto& q : c)
        list.push_back({{"itemId", q.itemId}, {"amount", q.amount}});
    return {{"items", list}};
}

// --- reading: every value is checked. A member that is missing keeps its default quietly; one
// of another kind keeps its default, and one out of range is brought into range, each with a note
// in `repairs` naming the field. An entry that cannot stand (an unknown level or service, a second
// entry with the same id) is dropped with a note.

constexpr int kMaxInt = std::numeric_limits<int>::max();
// The most stars a level gives, and the highest level number a save may name.
constexpr int kMaxStars = 3;
// Level 100000 is accepted, while 100001 drops its entry. Stars beyond their maximum are only
// clamped, since they do not identify the record.
constexpr int kMaxLevel = 100000;

// Holds just a reference to the list of notes, so the Parsed that owns the list must outlive it.
struct Reader {
    std::vector<std::string>& repairs;

    // A finished note reads like "worldMapLevels.levels[2].stars: 7 is out of range 0..3; set to
    // 3".
    void Note(const std::string& field, const std::string& what) { repairs.push_back(field + ": " + what); }

    // Reads an int in [lo, hi]; false when the member is there but unusable (the default stays).
    bool Int(const Json& object, const char* key, int& out, int lo, int hi, const std::string& field) {
        auto it = object.find(key);
        if (it == object.end()) return true;
        const std::string name = field + "." + key;
        // The number kinds meet in a double, which holds every 32-bit int exactly, so one range
        // check below serves them all.
        double value = 0;
        if (it->is_number_unsigned()) {
            const auto u = it->get<unsigned long long>();
            // Anything above INT_MAX becomes 2147483648.0, just past the largest possible hi, so
            // it still fails the range check: 3000000000 with hi at INT_MAX ends as 2147483647.
            value = u > static_cast<unsigned long long>(kMaxInt) ? static_cast<double>(kMaxInt) + 1.0
                                                                 : static_cast<double>(u);
        } else if (it->is_number_integer()) {
            value = static_cast<double>(it->get<long long>());
        } else if (it->is_number_float()) {
            // Cut toward zero: 2.7 stars become 2, with a note. A fraction outside the range, such
            // as 9.5 stars, goes on to the clamp below and gets that note instead.
            value = std::trunc(it->get<double>()); // JSON numbers are finite
            if (value >= lo && value <= hi) {
                Note(name, it->dump() + " is not a whole number; set to " +
                               std::to_string(static_cast<int>(value)));
                out = static_cast<int>(value);
                return true;
            }
        } else {
            // Text is not converted, so "5" in quotes also ends here.
            Note(name, Describe(*it) + " is not a number; kept " + std::to_string(out));
            return false;
        }
        if (value < lo || value > hi) {
            // The bound that was crossed becomes the value: an amount of -4 turns into 0.
            const int clamped = value < lo ? lo : hi;
            Note(name, Describe(*it) + " is out of range " + std::to_string(lo) + ".." + std::to_string(hi) +
                           "; set to " + std::to_string(clamped));
            out = clamped;
            return true;
        }
        out = static_cast<int>(value);
        return true;
    }

    // An id or a level number: an int as written, or nothing (the caller drops the entry).
    static std::optional<int> Id(const Json& object, const char* key) {
        // Nothing is clamped or rounded here, because an altered id would name a different record.
        // Even 7.0 is refused.
        auto it = object.find(key);
        if (it == object.end()) return std::nullopt;
        // The parser stores non-negative integers as unsigned and negative ones as signed, so each
        // kind gets its own limit check before the narrowing cast.
        if (it->is_number_unsigned()) {
            const auto u = it->get<unsigned long long>();
            if (u > static_cast<unsigned long long>(kMaxInt)) return std::nullopt;
            return static_cast<int>(u);
        }
        if (!it->is_number_integer()) return std::nullopt;
        const long long v = it->get<long long>();
        if (v < std::numeric_limits<int>::min() || v > kMaxInt) return std::nullopt;
        return static_cast<int>(v);
    }

    // A short text for a value in a message: never the whole of a long or deeply nested one.
    static std::string Describe(const Json& value) {
        if (value.is_array()) return "a list";
        if (value.is_object()) return "an object";
        // With the default error handler dump throws on text that is not valid UTF-8; replace
        // keeps a damaged string from ending the whole read.
        std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
        return text.size() > 40 ? text.substr(0, 40) + "..." : text;
    }
    static std::string Describe(const Json& object, const char* key) {
        auto it = object.find(key);
        return it == object.end() ? "none" : Describe(*it);
    }

    // Converts nothing: a 1 or a quoted "true" leaves the present value in place, with a note.
    void Bool(const Json& object, const char* key, bool& out, const std::string& field) {
        auto it = object.find(key);
        if (it == object.end()) return;
        if (it->is_boolean()) {
            out = it->get<bool>();
        } else {
            Note(field + "." + key,
                 Describe(*it) + " is not true or false; kept " + (out ? "true" : "false"));
        }
    }

    // Calls `each` for every object in the list `key`; a missing list is an empty one.
    template <class F>
    void ForEachObject(const Json& object, const char* key, const std::string& record, F&& each) {
        auto it = object.find(key);
        if (it == object.end()) return;
        const std::string list = record + "." + key;
        if (!it->is_array()) {
            Note(list, "is not a list; read as empty");
            return;
        }
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The index counts dropped entries too, so it gives the entry's position in the saved
            // text and not in the resulting collection.
            const std::string field = list + "[" + std::to_string(i) + "]";
            // A bad entry costs only itself; the loop goes on with the next one.
            if ((*it)[i].is_object()) {
                each((*it)[i], field);
            } else {
                Note(field, "is not an object; dropped");
            }
        }
    }
};

void FromJson(Reader& r, const Json& j, DataProtectionSettingCollection& c) {
    r.ForEachObject(j, "settings", "dataProtectionSettings", [&](const Json& e, const std::string& field) {
        DataProtectionSetting s;
        const std::optional<int> serviceId = Reader::Id(e, "serviceId");
        // The range is checked on the plain int, before the cast to the enum, so a number beyond
        // either end never becomes a setting.
        if (!serviceId || *serviceId < static_cast<int>(DataProtectionServiceId::CloudServices) ||
            *serviceId > static_cast<int>(DataProtectionServiceId::MusicOn)) {
            r.Note(field, "unknown serviceId " + Reader::Describe(e, "serviceId") + "; dropped");
            return;
        }
        r.Bool(e, "isChecked", s.isChecked, field);
        s.serviceId = static_cast<DataProtectionServiceId>(*serviceId);
        c.Append(s);
    });
}

void FromJson(Reader& r, const Json& j, WorldMapLevelCollection& c) {
    r.ForEachObject(j, "levels", "worldMapLevels", [&](const Json& e, const std::string& field) {
        WorldMapLevel l;
        const std::optional<int> level = Reader::Id(e, "level");
        if (!level || *level < 1 || *level > kMaxLevel) {
            r.Note(field, "level " + Reader::Describe(e, "level") + " is not a level 1.." +
                              std::to_string(kMaxLevel) + "; dropped");
            return;
        }
        l.level = *level;
        r.Int(e, "stars", l.stars, 0, kMaxStars, field);
        r.Bool(e, "unlocked", l.unlocked, field);
        // The first record of a level wins. The fields are read before this check, so a dropped
        // duplicate can also leave notes about its own stars or unlocked value.
        if (c.FindByLevel(l.level)) {
            r.Note(field, "a second record for level " + std::to_string(l.level) + "; dropped");
            return;
        }
        c.Add(l);
    });
}

// Each member is read on its own, so one bad value does not disturb the others. Times and the
// login count start at 0, while the notification id may be any int, negative ones included.
void FromJson(Reader& r, const Json& j, LoginBonusData& d) {
    const std::string field = "loginBonusData";
    r.Int(j, "timeLastCollected", d.timeLastCollected, 0, kMaxInt, field);
    r.Int(j, "timeCurrentLogin", d.timeCurrentLogin, 0, kMaxInt, field);
    r.Int(j, "timePreviousLogin", d.timePreviousLogin, 0, kMaxInt, field);
    r.Int(j, "numLogins", d.numLogins, 0, kMaxInt, field);
    r.Int(j, "notificationId", d.notificationId, std::numeric_limits<int>::min(), kMaxInt, field);
}

// Balances and counts: 0 .. INT32_MAX.
template <class Collection, class Record>
void ReadAmounts(Reader& r, const Json& j, Collection& c, const char* record, const char* list,
                 const char* idKey, int Record::*id) {
    // Currencies and items share this code and differ in their id field. The member pointer says
    // which field to fill, and Record is deduced from it.
    r.ForEachObject(j, list, record, [&](const Json& e, const std::string& field) {
        Record q;
        const std::optional<int> recordId = Reader::Id(e, idKey);
        if (!recordId) {
            r.Note(field,
                   std::string("no usable ") + idKey + " (" + Reader::Describe(e, idKey) + "); dropped");
            return;
        }
        q.*id = *recordId;
        r.Int(e, "amount", q.amount, 0, kMaxInt, field);
        // The amounts of duplicates are not summed: entries of 50 and then 20 for the same id
        // leave 50.
        if (!c.Add(q))
            r.Note(field,
                   std::string("a second entry for ") + idKey + " " + std::to_string(q.*id) + "; dropped");
    });
}

void FromJson(Reader& r, const Json& j, CurrencyQuantityCollection& c) {
    ReadAmounts(r, j, c, "currencies", "currencies", "currencyId", &CurrencyQuantity::currencyId);
}

void FromJson(Reader& r, const Json& j, ItemQuantityCollection& c) {
    ReadAmounts(r, j, c, "items", "items", "itemId", &ItemQuantity::itemId);
}

// Reads record `key` into `record`, or notes that it had to be made new.
template <class T>
void ReadRecord(Reader& r, const Json& root, const char* key, T& record, std::vector<std::string>& repaired) {
    auto it = root.find(key);
    // A missing record is listed in repaired without a note, and one of the wrong kind gets both.
    // Either way it keeps its defaults.
    if (it == root.end() || !it->is_object()) {
        if (it != root.end()) r.Note(key, "is not an object; started anew");
        repaired.emplace_back(key);
        return;
    }
    // Faults found inside the record from here on appear as notes only; its name does not go into
    // repaired.
    FromJson(r, *it, record);
}

} // namespace

std::string GameStateData::ToJsonText() const {
    Json root;
    root["dataProtectionSettings"] = ToJson(dataProtectionSettings);
    root["worldMapLevels"] = ToJson(worldMapLevels);
    root["loginBonusData"] = ToJson(loginBonusData);
    root["currencies"] = ToJson(currencies);
    root["items"] = ToJson(items);
    // Without an indent argument the text is compact, on one line.
    return root.dump();
}

// An empty result means the text as a whole is unusable: not JSON, or JSON whose top level is not
// an object. A bare {} does count as usable and gives the defaults, with all five record names in
// repaired.
std::optional<GameStateData::Parsed> GameStateData::FromJsonText(const std::string& text) {
    // The false turns exceptions off, so broken text comes back as a discarded value that the next
    // line tests.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    Parsed parsed;
    Reader r{parsed.repairs};
    ReadRecord(r, root, "dataProtectionSettings", parsed.data.dataProtectionSettings, parsed.repaired);
    ReadRecord(r, root, "worldMapLevels", parsed.data.worldMapLevels, parsed.repaired);
    ReadRecord(r, root, "loginBonusData", parsed.data.loginBonusData, parsed.repaired);
    ReadRecord(r, root, "currencies", parsed.data.currencies, parsed.repaired);
    ReadRecord(r, root, "items", parsed.data.items, parsed.repaired);
    return parsed;
}

} // namespace maz
