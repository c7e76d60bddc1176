#pragma once
// The game's log: plain text lines, to stderr and optionally to a file (--log FILE).
#include <functional>
#include <string>
#include <string_view>

namespace maz {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
void Write(LogLevel level, std::string_view line);

// Also append every line to this file ("" stops it). Returns false when the file cannot be opened.
bool SetFile(const std::string& path);
// Mute stderr (tests); the file and the sink still get the lines.
void SetQuiet(bool quiet);
// A sink that sees every line (tests capture the log with it). Pass {} to remove.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);
} // namespace Log

} // namespace maz
