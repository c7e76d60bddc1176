#pragma once
// Reads one designer data file (JSON). Reads are relative to the current object; List and Object
// step into a member and back. The first problem found (unreadable file, missing member, wrong
// type, a value a loader refuses) is remembered with the path of its field; later reads then
// answer their fallbacks, and Finish writes one log line naming the file and the field.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/utilities/Float3.hpp"

namespace maz {

class DataReader {
public:
    explicit DataReader(std::string path);
    // Reads TEXT, named NAME in messages (the built-in copy of a file).
    struct FromText {};
    DataReader(FromText, std::string name, std::string_view text);
    ~DataReader();
    DataReader(const DataReader&) = delete;
    DataReader& operator=(const DataReader&) = delete;

    // Required members: a missing or mistyped one is a problem.
    int Int(std::string_view key);
    float Float(std::string_view key);
    std::string String(std::string_view key);
    // Optional members: missing gives the fallback; present but mistyped is a problem.
    int Int(std::string_view key, int fallback);
    float Float(std::string_view key, float fallback);
    std::string String(std::string_view key, const std::string& fallback);
    bool Bool(std::string_view key, bool fallback);
    Float3 Vector3(std::string_view key, Float3 fallback); // [x, y, z]

    // Steps into each element (an object) of the required list `key` in turn.
    void List(std::string_view key, const std::function<void(int index)>& each);
    // Steps into the required object `key`.
    void Object(std::string_view key, const std::function<void()>& inside);

    // Reports a problem with member `key` of the current object (a loader's own check).
    void Fail(std::string_view key, std::string_view problem);
    bool Failed() const { return !_problem.empty(); }

    // True when the file was good; otherwise logs the one line and returns false.
    bool Finish();

private:
    struct Impl;
    void Parse(std::string_view text);
    const void* Member(std::string_view key, bool required);
    std::string FieldPath(std::string_view key) const;

    std::string _path;
    std::string _problem;
    std::unique_ptr<Impl> _impl;
};

// The built-in copy of a designer data file, by its name below "MAZ/Data/" ("worldmap.json").
std::string_view BuiltInDataFile(std::string_view name);

// Loads designer data with READ (a function of a DataReader returning T) from PATH. A missing or
// bad file (one log line) falls back to the copy of BUILT_IN_NAME that shipped with the program,
// and only should that fail too, to DEFAULTS().
template <class T, class Read, class Defaults>
T LoadDesignerData(const std::string& path, std::string_view builtInName, Read&& read, Defaults&& defaults) {
    {
        DataReader reader(path);
        T value = read(reader);
        if (reader.Finish()) return value;
    }
    const std::string_view text = BuiltInDataFile(builtInName);
    if (!text.empty()) {
        DataReader reader(DataReader::FromText{}, "the built-in " + std::string(builtInName), text);
        T value = read(reader);
        if (reader.Finish()) return value;
    }
    return defaults();
}

} // namespace maz
