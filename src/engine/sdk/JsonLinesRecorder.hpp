#pragma once
// Keeps SDK calls as JSON lines: in memory, and appended to a file when it has a path.
// The desktop stand-ins use it so a run (or a test) can see what the real SDK would have been told.
#include <string>
#include <vector>

namespace maz {

class JsonLinesRecorder {
public:
    explicit JsonLinesRecorder(std::string path, std::string what)
        : _path(std::move(path)), _what(std::move(what)) {}

    // LINE is one JSON value on one line. A file that cannot be written is logged once.
    void Record(std::string line);
    const std::vector<std::string>& Lines() const { return _lines; }
    const std::string& Path() const { return _path; }

private:
    std::string _path; // "" keeps the lines in memory only
    std::string _what; // names the SDK in log lines
    std::vector<std::string> _lines;
    bool _reportedFailure = false;
};

} // namespace maz
