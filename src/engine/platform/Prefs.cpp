#include "engine/platform/Prefs.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/FileIo.hpp"
#include "engine/platform/Format.hpp"
#include "engine/platform/Log.hpp"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace maz {
namespace {

using Json = nlohmann::json;

struct Maps {
    std::map<std::string, int> ints;
    std::map<std::string, float> floats;
    std::map<std::string, std::string> strings;
};

// Parses the file's text. A text that is not a JSON object is unreadable as a whole (nullopt,
// with the reason in `why`). Within an object, every entry our own writer would not produce (an
// unknown section, a value of the wrong kind or out of range, a key in two sections) is dropped on
// its own and described in `dropped`; the rest loads.
std::optional<Maps> ParseStore(const std::string& text, std::string& why, std::vector<std::string>& dropped) {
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
            dropped.push_back("unknown section \"" + section + "\"");
            continue;
        }
        if (!values.is_object()) {
            dropped.push_back("section \"" + section + "\" is not an object");
            continue;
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
                    const double d = value.get<double>();
                    if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) {
                        maps.floats[key] = static_cast<float>(d);
                        ok = true;
                    }
                }
            } else if (value.is_string()) {
                maps.strings[key] = value.get<std::string>();
                ok = true;
            }
            if (!ok) dropped.push_back("bad " + section + " value for \"" + key + "\"");
        }
    }
    // A key has one type; our writer never puts one key in two sections. Neither is trusted.
    std::vector<std::string> twice;
    for (const auto& [key, _] : maps.ints)
        if (maps.floats.count(key) || maps.strings.count(key)) twice.push_back(key);
    for (const auto& [key, _] : maps.floats)
        if (maps.strings.count(key)) twice.push_back(key);
    for (const std::string& key : twice) {
        if (!maps.ints.erase(key) && !maps.floats.erase(key) && !maps.strings.erase(key)) continue;
        maps.ints.erase(key);
        maps.floats.erase(key);
        maps.strings.erase(key);
        dropped.push_back("key \"" + key + "\" has two types");
    }
    return maps;
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// Files kept aside are FILE.corrupt-<unix time>, then FILE.corrupt-<time>-1, -2, ... for more within
// the same second. Their order is (time, number); a name is never used twice, so a later file never
// replaces an earlier one, and only the newest kKeptAside are kept.
constexpr std::size_t kKeptAside = 5;

struct AsideFile {
    long long time = 0;
    long long n = 0;
    std::filesystem::path path;
};

std::vector<AsideFile> FilesAside(const std::string& path) {
    namespace fs = std::filesystem;
    std::vector<AsideFile> out;
    std::error_code ec;
    const fs::path p(path);
    const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
    const std::string prefix = p.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        char* end = nullptr;
        AsideFile f;
        f.time = std::strtoll(rest.c_str(), &end, 10);
        if (end == rest.c_str()) continue;
        if (*end == '-') f.n = std::strtoll(end + 1, nullptr, 10);
        f.path = entry.path();
        out.push_back(std::move(f));
    }
    std::sort(out.begin(), out.end(), [](const AsideFile& a, const AsideFile& b) {
        return std::tie(a.time, a.n) > std::tie(b.time, b.n);
    });
    return out;
}

std::string AsideName(const std::string& path) {
    const long long now = Clock::UtcSeconds();
    const std::string base = path + ".corrupt-" + std::to_string(now);
    long long next = -1;
    for (const AsideFile& f : FilesAside(path))
        if (f.time == now) next = std::max(next, f.n);
    std::string name = next < 0 ? base : base + "-" + std::to_string(next + 1);
    for (long long n = next + 2; Exists(name); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

void PruneAside(const std::string& path) {
    const std::vector<AsideFile> files = FilesAside(path);
    std::error_code ec;
    for (std::size_t i = kKeptAside; i < files.size(); ++i)
        std::filesystem::remove(files[i].path, ec);
}

} // namespace

bool PreferenceStore::Open(const std::string& path) {
    _path = path;
    _ints.clear();
    _floats.clear();
    _strings.clear();
    _dirty = false;
    _saveRequested = false;

    FileIo::ReadResult file = FileIo::ReadWhole(path);
    if (file.missing) return true;
    if (file.notRegular) {
        // A folder or a device is not ours to move: leave it, and keep this run in memory.
        Log::Error("prefs: " + file.error + "; playing without saving");
        _path.clear();
        return false;
    }
    std::string why = file.error;
    if (file.content) {
        std::vector<std::string> dropped;
        if (std::optional<Maps> maps = ParseStore(*file.content, why, dropped)) {
            _ints = std::move(maps->ints);
            _floats = std::move(maps->floats);
            _strings = std::move(maps->strings);
            if (dropped.empty()) return true;
            // Some entries were bad: the rest loads, and the whole original is kept beside it
            // before the next save can replace it.
            const std::string aside = AsideName(path);
            std::string error;
            const bool kept = FileIo::WriteAtomic(aside, *file.content, error);
            constexpr std::size_t kShown = 8;
            for (std::size_t i = 0; i < dropped.size() && i < kShown; ++i)
                Log::Warning("prefs: " + path + ": dropped " + dropped[i]);
            if (dropped.size() > kShown)
                Log::Warning("prefs: " + path + ": dropped " + std::to_string(dropped.size() - kShown) +
                             " more bad entries");
            if (kept) {
                Log::Warning("prefs: kept the original of " + path + " as " + aside);
                PruneAside(path);
            } else {
                Log::Error("prefs: could not keep the original of " + path + " aside (" + error + ")");
            }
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
        PruneAside(path);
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

void PreferenceStore::Remove(const std::string& key) {
    if (_ints.erase(key) + _floats.erase(key) + _strings.erase(key) > 0) _dirty = true;
}

std::vector<std::string> PreferenceStore::KeysWithPrefix(const std::string& prefix) const {
    std::vector<std::string> keys;
    auto collect = [&](const auto& map) {
        for (auto it = map.lower_bound(prefix); it != map.end() && it->first.rfind(prefix, 0) == 0; ++it)
            keys.push_back(it->first);
    };
    collect(_ints);
    collect(_floats);
    collect(_strings);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::string PreferenceStore::ValueText(const std::string& key) const {
    if (auto it = _ints.find(key); it != _ints.end()) return std::to_string(it->second);
    if (auto it = _floats.find(key); it != _floats.end())
        return Json(Format::WidenShortest(it->second)).dump();
    if (auto it = _strings.find(key); it != _strings.end()) return it->second;
    return "";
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
    std::vector<std::string> dropped;
    std::optional<Maps> maps = ParseStore(text, why, dropped);
    if (!maps || !dropped.empty()) return false;
    _ints = std::move(maps->ints);
    _floats = std::move(maps->floats);
    _strings = std::move(maps->strings);
    _dirty = true;
    return true;
}

namespace {
std::string& SaveTracePath() {
    static std::string path;
    return path;
}

void Trace(const std::string& line) {
    if (SaveTracePath().empty()) return;
    std::string error;
    FileIo::AppendLine(SaveTracePath(), line, error);
}
} // namespace

void PreferenceStore::SetSaveTrace(const std::string& path) {
    SaveTracePath() = path;
}

std::string PreferenceStore::TextHash(const std::string& text) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(h));
    return out;
}

int PreferenceStore::AddWriter(std::function<void()> writer) {
    const int id = _nextWriter++;
    _writers.emplace(id, std::move(writer));
    return id;
}

void PreferenceStore::RemoveWriter(int id) {
    _writers.erase(id);
}

bool PreferenceStore::Save() {
    _saveRequested = false;
    // A writer may not add or remove writers; copy the list so that one doing so stays safe.
    const auto writers = _writers;
    for (const auto& [id, writer] : writers)
        writer();
    if (_path.empty()) return true;
    const std::string text = ToJsonText();
    const bool traced = !SaveTracePath().empty();
    const std::string hash = traced ? TextHash(text) : std::string();
    if (traced) Trace("saving " + hash);
    std::string error;
    if (!FileIo::WriteAtomic(_path, text, error)) {
        Log::Error("prefs: save failed, " + error + "; the previous file is unchanged");
        if (traced) Trace("failed " + hash);
        return false;
    }
    if (traced) Trace("saved " + hash);
    _dirty = false;
    return true;
}

PreferenceStore& PreferenceStore::Global() {
    static PreferenceStore store;
    return store;
}

} // namespace maz
