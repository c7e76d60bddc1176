/*
 * Passes a line from the level helpers through Write to stderr, then the open file, then the sink.
 * These outputs share one state, which the setters change for later lines.
 */
#include "engine/platform/Log.hpp"

#include <cstdio>
#include <fstream>
#include <memory>

namespace maz::Log {
namespace {
struct State {
    std::unique_ptr<std::ofstream> file;
    bool quiet = false;
    Sink sink;
};
// Built on the first call, so logging also works while other static objects are being initialised.
State& S() {
    static State s;
    return s;
}
const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "info";
}
} // namespace

void Write(LogLevel level, std::string_view line) {
    State& s = S();
    if (!s.quiet)
        std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    if (s.file) {
        *s.file << '[' << Prefix(level) << "] " << line << '\n';
        // Flushed per line so that lines already written survive a crash of the process.
        s.file->flush();
    }
    if (s.sink) s.sink(level, line);
}
void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

bool SetFile(const std::string& path) {
    State& s = S();
    // The old file closes first, so a failed open leaves file logging off.
    s.file.reset();
    if (path.empty()) return true;
    auto f = std::make_unique<std::ofstream>(path, std::ios::app);
    if (!*f) return false;
    s.file = std::move(f);
    return true;
}
void SetQuiet(bool quiet) {
    S().quiet = quiet;
}
void SetSink(Sink sink) {
    S().sink = std::move(sink);
}
} // namespace maz::Log
