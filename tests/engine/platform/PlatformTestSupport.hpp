#pragma once
// Helpers for the platform and SDK tests: a scratch folder, the log as data, a pinned clock.
#include "engine/platform/Clock.hpp"
#include "engine/platform/Log.hpp"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace maz::test {

// A fresh folder under the system temp folder, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> counter{0};
        _path = std::filesystem::temp_directory_path() /
                ("maz-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    std::string File(const std::string& name) const { return (_path / name).string(); }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteFile(const std::string& path, const std::string& content) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Captures the log (and keeps it off stderr) for the life of the object.
class LogCapture {
public:
    LogCapture() {
        Log::SetQuiet(true);
        Log::SetSink(
            [this](LogLevel level, std::string_view line) { lines.emplace_back(level, std::string(line)); });
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture() {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    int Count(LogLevel level) const {
        int n = 0;
        for (const auto& line : lines)
            n += line.first == level;
        return n;
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

// Pins the clock (and optionally the local offset) for the life of the object.
class PinnedClock {
public:
    explicit PinnedClock(double utc) { Clock::SetUtc(utc); }
    PinnedClock(double utc, int localOffset) {
        Clock::SetUtc(utc);
        Clock::SetLocalOffset(localOffset);
    }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
    ~PinnedClock() { Clock::UseSystemClock(); }
};

} // namespace maz::test
