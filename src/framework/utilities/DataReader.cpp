/*
 * Parses the whole text on construction, then answers typed reads from the object on top of a
 * stack, which List and Object push and pop around their callbacks. The getters go through Member,
 * which finds nothing once a problem is recorded. A loader can thus read straight through without
 * checks and ask Finish at the end. An empty _problem is what marks the data as good.
 */
#include "framework/utilities/DataReader.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFiles.hpp"
#include "engine/platform/Log.hpp"
#include "engine/resources/EmbeddedAssets.hpp"

namespace maz {

using Json = nlohmann::json;

namespace {
// 4 shifted left by 20 bits is 4,194,304 bytes, or 4 MiB.
constexpr std::size_t kMaxDataBytes = 4u << 20;
// Designer numbers are positions, speeds, seconds: anything larger is a mistake.
constexpr double kLargestFloat = 1.0e9;
} // namespace

// Kept out of the header so that its users need not include the JSON library. The stack points
// into root, so root must not change once parsing is done. Both vectors grow and shrink together.
struct DataReader::Impl {
    Json root;
    // The objects we stepped into and the path text leading to each.
    std::vector<const Json*> stack;
    std::vector<std::string> paths;
};

DataReader::DataReader(std::string path) : _path(std::move(path)), _impl(std::make_unique<Impl>()) {
    // Designer data is small: a special file or one over the cap is refused unread.
    FileIo::ReadResult read = AssetFiles::Read(_path, kMaxDataBytes); // packed on Android
    if (!read.content) {
        // The stack stays empty after a failed read; that is harmless because Member tests Failed
        // before it looks at the top.
        _problem = read.missing ? "cannot be opened (no such file)" : "cannot be read (" + read.error + ")";
        return;
    }
    Parse(*read.content);
}

DataReader::DataReader(FromText, std::string name, std::string_view text)
    : _path(std::move(name)), _impl(std::make_unique<Impl>()) {
    Parse(text);
}

void DataReader::Parse(std::string_view text) {
    // With exceptions turned off, bad JSON comes back as a discarded value instead of a throw.
    _impl->root = Json::parse(text, nullptr, false);
    if (_impl->root.is_discarded()) {
        _problem = "is not valid JSON";
        return;
    }
    if (!_impl->root.is_object()) {
        _problem = "is not a JSON object";
        return;
    }
    // The root gets an empty path, so its fields are named without a leading dot.
    _impl->stack.push_back(&_impl->root);
    _impl->paths.emplace_back();
}

std::string_view BuiltInDataFile(std::string_view name) {
    return EmbeddedAsset("MAZ/Data/" + std::string(name));
}

DataReader::~DataReader() = default;

// Inside the second element of "placements", the key "placementKey" gives
// "placements[1].placementKey"; at the root the key stands alone.
std::string DataReader::FieldPath(std::string_view key) const {
    const std::string& base = _impl->paths.empty() ? std::string() : _impl->paths.back();
    return base.empty() ? std::string(key) : base + "." + std::string(key);
}

void DataReader::Fail(std::string_view key, std::string_view problem) {
    // The first problem stands, since later ones are often just its consequences.
    if (Failed()) return;
    _problem = "field \"" + FieldPath(key) + "\": " + std::string(problem);
}

// Returns an untyped pointer because the header does not name the JSON type. A JSON null counts as
// absent: a problem for a required member, the fallback for an optional one.
const void* DataReader::Member(std::string_view key, bool required) {
    if (Failed()) return nullptr;
    const Json& object = *_impl->stack.back();
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) {
        if (required) Fail(key, "missing");
        return nullptr;
    }
    return &*it;
}

namespace {
const Json* J(const void* p) {
    return static_cast<const Json*>(p);
}
} // namespace

// Checks presence only, then leaves type and range to the overload with a fallback. The 0 is
// returned only after a problem has been recorded.
int DataReader::Int(std::string_view key) {
    const Json* value = J(Member(key, true));
    return value ? Int(key, 0) : 0;
}

int DataReader::Int(std::string_view key, int fallback) {
    const Json* value = J(Member(key, false));
    if (!value) return fallback;
    if (!value->is_number_integer()) {
        Fail(key, "not an integer");
        return fallback;
    }
    // Large unsigned values are caught before the signed conversion: 18446744073709551615 would
    // turn into -1 and pass the range test below.
    if (value->is_number_unsigned() && value->get<unsigned long long>() > INT32_MAX) {
        Fail(key, "out of range");
        return fallback;
    }
    const auto n = value->get<long long>();
    if (n < INT32_MIN || n > INT32_MAX) {
        Fail(key, "out of range");
        return fallback;
    }
    return static_cast<int>(n);
}

float DataReader::Float(std::string_view key) {
    const Json* value = J(Member(key, true));
    return value ? Float(key, 0.0f) : 0.0f;
}

float DataReader::Float(std::string_view key, float fallback) {
    const Json* value = J(Member(key, false));
    if (!value) return fallback;
    if (!value->is_number()) {
        Fail(key, "not a number");
        return fallback;
    }
    const double d = value->get<double>();
    // Tested as a double, before narrowing. The limit itself is accepted, in either sign.
    if (!std::isfinite(d) || std::fabs(d) > kLargestFloat) {
        Fail(key, "out of range");
        return fallback;
    }
    return static_cast<float>(d);
}

std::string DataReader::String(std::string_view key) {
    const Json* value = J(Member(key, true));
    return value ? String(key, "") : std::string();
}

std::string DataReader::String(std::string_view key, const std::string& fallback) {
    const Json* value = J(Member(key, false));
    if (!value) return fallback;
    if (!value->is_string()) {
        Fail(key, "not a string");
        return fallback;
    }
    return value->get<std::string>();
}

bool DataReader::Bool(std::string_view key, bool fallback) {
    const Json* value = J(Member(key, false));
    if (!value) return fallback;
    if (!value->is_boolean()) {
        Fail(key, "not true or false");
        return fallback;
    }
    return value->get<bool>();
}

Float3 DataReader::Vector3(std::string_view key, Float3 fallback) {
    const Json* value = J(Member(key, false));
    if (!value) return fallback;
    auto usable = [](const Json& n) {
        return n.is_number() && std::isfinite(n.get<double>()) && std::fabs(n.get<double>()) <= kLargestFloat;
    };
    // Exactly three usable numbers are needed, so [0, 1] is refused. A wrong type, a wrong length
    // and an oversized number share one message, which names the whole vector.
    if (!value->is_array() || value->size() != 3 || !usable((*value)[0]) || !usable((*value)[1]) ||
        !usable((*value)[2])) {
        Fail(key, "not a list of three numbers");
        return fallback;
    }
    return {(*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>()};
}

void DataReader::List(std::string_view key, const std::function<void(int index)>& each) {
    const Json* value = J(Member(key, true));
    if (!value) return;
    if (!value->is_array()) {
        Fail(key, "not a list");
        return;
    }
    // Taken before any element is pushed, while the enclosing object's path is still on top.
    const std::string base = FieldPath(key);
    // An empty list is valid and makes no calls. A problem recorded by the callback ends the loop,
    // so later elements are not visited.
    for (std::size_t i = 0; i < value->size() && !Failed(); ++i) {
        const Json& element = (*value)[i];
        const std::string path = base + "[" + std::to_string(i) + "]";
        if (!element.is_object()) {
            // Set directly because the path is already complete; in a nested object Fail would put
            // the enclosing path in front a second time.
            _problem = "field \"" + path + "\": not an object";
            return;
        }
        _impl->stack.push_back(&element);
        _impl->paths.push_back(path);
        each(static_cast<int>(i));
        _impl->stack.pop_back();
        _impl->paths.pop_back();
    }
}

void DataReader::Object(std::string_view key, const std::function<void()>& inside) {
    const Json* value = J(Member(key, true));
    if (!value) return;
    if (!value->is_object()) {
        Fail(key, "not an object");
        return;
    }
    _impl->stack.push_back(value);
    // FieldPath still sees the enclosing object here, as its path is the last one until this push.
    _impl->paths.push_back(FieldPath(key));
    inside();
    _impl->stack.pop_back();
    _impl->paths.pop_back();
}

// Each call after a failure logs again, so call it once per reader, after the last read.
bool DataReader::Finish() {
    if (!Failed()) return true;
    Log::Error(_path + ": " + _problem + "; using the built-in data");
    return false;
}

} // namespace maz
