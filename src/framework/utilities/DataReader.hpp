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
    const void* Member(std::string_view key, bool required);
    std::string FieldPath(std::string_view key) const;

    std::string _path;
    std::string _problem;
    std::unique_ptr<Impl> _impl;
};

} // namespace maz
