#include "engine/platform/Prefs.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>

namespace maz {
namespace {

using Json = nlohmann::json;

struct Maps {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

// Parses the file's text. Anything our own writer would not produce counts as unreadable: the
// caller keeps such a file aside rather than guessing what it meant.
std::optional<Maps> ParseStore(const std::string& text, std::string& why) {
    Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        why = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        why = "not a JSON object";
        return std::nullopt;
    }
    Maps maps;
    for (auto& [section, values] : doc.items()) {
        if (section != "int" && section != "float" && section != "string") {
            why = "unknown section \"" + section + "\"";
            return std::nullopt;
        }
        if (!values.is_object()) {
            why = "section \"" + section + "\" is not an object";
            return std::nullopt;
        }
        for (auto& [key, value] : values.items()) {
            bool ok = false;
            if (section == "int") {
                constexpr long long lo = std::numeric_limits<int>::min();
                constexpr long long hi = std::numeric_limits<int>::max();
                if (value.is_number_unsigned()) {
                    ok = value.get<unsigned long long>() <= static_cast<unsigned long long>(hi);
                } else if (value.is_number_integer()) {
                    ok = value.get<long long>() >= lo && value.get<long long>() <= hi;
                }
                if (ok) maps.ints[key] = static_cast<int>(value.get<long long>());
            } else if (section == "float") {
                if (value.is_number()) {
                    const auto f = static_cast<float>(value.get<double>());
                    if (std::isfinite(f)) {
                        maps.floats[key] = f;
                        ok = true;
                    }
                }
            } else if (value.is_string()) {
                maps.strings[key] = value.get<std::string>();
                ok = true;
            }
            if (!ok) {
                why = "bad " + section + " value for \"" + key + "\"";
                return std::nullopt;
            }
        }
    }
    // A key has one type; our writer never puts one key in two sections.
    for (const auto& [key, _] : maps.ints) {
        if (maps.floats.count(key) || maps.strings.count(key)) {
            why = "key \"" + key + "\" has two types";
            return std::nullopt;
        }
    }
    for (const auto& [key, _] : maps.floats) {
        if (maps.strings.count(key)) {
            why = "key \"" + key + "\" has two types";
            return std::nullopt;
        }
    }
    return maps;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// FILE.corrupt-<time>; a second bad file within the same second must not replace the first.
std::string AsideName(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(Clock::UtcSeconds());
    std::string name = base;
    for (int n = 1; Exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

} // namespace

bool PreferenceStore::Open(const std::string& path) {
    _path = path;
    _ints.clear();
    _floats.clear();
    _strings.clear();
    _dirty = false;

    FileIo::ReadResult file = FileIo::ReadWhole(path);
    if (file.missing) return true;
    std::string why = file.error;
    if (file.content) {
        if (std::optional<Maps> maps = ParseStore(*file.content, why)) {
            _ints = std::move(maps->ints);
            _floats = std::move(maps->floats);
            _strings = std::move(maps->strings);
            return true;
        }
    }
    // Keep the unreadable file before anything can overwrite it; the game starts as on a first
    // launch. A leftover PATH.tmp from an interrupted save is never read: it is only ever renamed
    // over PATH once it is complete.
    const std::string aside = AsideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        Log::Warning("prefs: " + path + " is unreadable (" + why + "); kept it as " + aside +
                     " and started with empty preferences");
    } else {
        Log::Error("prefs: " + path + " is unreadable (" + why + ") and could not be kept aside (" +
                   std::strerror(errno) + "); started with empty preferences");
    }
    return false;
}

bool PreferenceStore::HasKey(const std::string& key) const {
    return _ints.count(key) || _floats.count(key) || _strings.count(key);
}

int PreferenceStore::GetInt(const std::string& key, int fallback) const {
    auto it = _ints.find(key);
    return it == _ints.end() ? fallback : it->second;
}

float PreferenceStore::GetFloat(const std::string& key, float fallback) const {
    auto it = _floats.find(key);
    return it == _floats.end() ? fallback : it->second;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& fallback) const {
    auto it = _strings.find(key);
    return it == _strings.end() ? fallback : it->second;
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    _floats.erase(key);
    _strings.erase(key);
    _ints[key] = value;
    _dirty = true;
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; store what a reader can load back.
    if (!std::isfinite(value)) {
        Log::Warning("prefs: " + key + " set to a non-finite float; stored as " +
                     (std::isnan(value) ? std::string("0") : std::string("the largest float")));
        value = std::isnan(value) ? 0.0f : std::copysign(FLT_MAX, value);
    }
    _ints.erase(key);
    _strings.erase(key);
    _floats[key] = value;
    _dirty = true;
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    _ints.erase(key);
    _floats.erase(key);
    _strings[key] = value;
    _dirty = true;
}

void PreferenceStore::Clear() {
    _ints.clear();
    _floats.clear();
    _strings.clear();
    _dirty = true;
}

std::string PreferenceStore::ToJsonText() const {
    // Each section is a plain (key-sorted) json object, the same order as our maps; the three
    // sections are joined by hand to keep the file's documented order int, float, string.
    Json ints = Json::object();
    Json floats = Json::object();
    Json strings = Json::object();
    for (const auto& [key, value] : _ints)
        ints.emplace(key, value);
    for (const auto& [key, value] : _floats)
        floats.emplace(key, Format::WidenShortest(value));
    for (const auto& [key, value] : _strings)
        strings.emplace(key, value);
    // Replace invalid UTF-8 rather than throw: a save must never fail on a string's bytes.
    const auto dump = [](const Json& section) {
        return section.dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    std::string text = "{\"int\":";
    text += dump(ints);
    text += ",\"float\":";
    text += dump(floats);
    text += ",\"string\":";
    text += dump(strings);
    text += '}';
    return text;
}

bool PreferenceStore::FromJsonText(const std::string& text) {
    std::string why;
    std::optional<Maps> maps = ParseStore(text, why);
    if (!maps) return false;
    _ints = std::move(maps->ints);
    _floats = std::move(maps->floats);
    _strings = std::move(maps->strings);
    _dirty = true;
    return true;
}

bool PreferenceStore::Save() {
    if (_path.empty()) return true;
    std::string error;
    if (!FileIo::WriteAtomic(_path, ToJsonText(), error)) {
        Log::Error("prefs: save failed, " + error + "; the previous file is unchanged");
        return false;
    }
    _dirty = false;
    return true;
}

PreferenceStore& PreferenceStore::Global() {
    static PreferenceStore store;
    return store;
}

} // namespace maz
