#pragma once
// Small file helpers shared by the stores that keep state on disk (preferences, SDK stand-ins).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace maz::FileIo {

// The result of reading a whole file: either its bytes, or "missing", or an error text.
struct ReadResult {
    std::optional<std::string> content; // set when the file was read
    bool missing = false;               // the file does not exist (not an error)
    bool notRegular = false;            // a folder, FIFO, device or socket: refused, left alone
    std::string error;                  // why it could not be read otherwise
};

// Whatever the game reads from disk is small; anything larger is refused, not read.
inline constexpr std::size_t kMaxReadBytes = 16u << 20;

// Reads a regular file of at most maxBytes. A folder or a special file (a FIFO, /dev/zero) is
// refused without blocking or reading from it; a larger file is refused with an error.
ReadResult ReadWhole(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// "" when PATH is missing or a regular file; otherwise why it cannot be used as a file
// ("is a folder", "is not a regular file").
std::string CheckFileArgument(const std::string& path);

// Replaces PATH with CONTENT so that a crash at any point leaves either the old or the new file:
// writes PATH.tmp, flushes it to disk, renames it over PATH, then flushes the folder.
// On failure returns false with the reason in ERROR; PATH is then left as it was.
bool WriteAtomic(const std::string& path, std::string_view content, std::string& error);

// Appends one line (a newline is added) to PATH, creating the file. False with ERROR on failure.
bool AppendLine(const std::string& path, std::string_view line, std::string& error);

} // namespace maz::FileIo
