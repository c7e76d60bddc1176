#pragma once
// Small file helpers shared by the stores that keep state on disk (preferences, SDK stand-ins).
#include <optional>
#include <string>
#include <string_view>

namespace maz::FileIo {

// The result of reading a whole file: either its bytes, or "missing", or an error text.
struct ReadResult {
    std::optional<std::string> content; // set when the file was read
    bool missing = false;               // the file does not exist (not an error)
    std::string error;                  // why it could not be read otherwise
};
ReadResult ReadWhole(const std::string& path);

// Replaces PATH with CONTENT so that a crash at any point leaves either the old or the new file:
// writes PATH.tmp, flushes it to disk, renames it over PATH, then flushes the folder.
// On failure returns false with the reason in ERROR; PATH is then left as it was.
bool WriteAtomic(const std::string& path, std::string_view content, std::string& error);

// Appends one line (a newline is added) to PATH, creating the file. False with ERROR on failure.
bool AppendLine(const std::string& path, std::string_view line, std::string& error);

} // namespace maz::FileIo
