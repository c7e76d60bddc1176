/*
 * Each call takes one of two routes: on Android, Packed() sends relative paths to SDL, and
 * everything else goes to FileIo or std::filesystem. The packed route of List reads the index with
 * ReadThroughSdl and filters it with FromIndex. Both routes of List return sorted paths that start
 * with the folder as it was passed, so a result can be handed straight to Read.
 */
#include "engine/platform/AssetFiles.hpp"

#include <SDL.h>

#include <algorithm>
#include <filesystem>

#ifndef MAZ_ASSET_DIR
#define MAZ_ASSET_DIR "assets"
#endif

namespace maz::AssetFiles {
namespace {

// "a" and "a/" both give "a/". An empty folder stays empty, so it does not turn into the root "/".
std::string WithSlash(const std::string& folder) {
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

#ifdef __ANDROID__
bool Packed(const std::string& path) {
    return !path.empty() && path.front() != '/';
}
#endif

} // namespace

FileIo::ReadResult ReadThroughSdl(const std::string& path, std::size_t maxBytes) {
    FileIo::ReadResult result;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        // SDL returns null for every failed open, so all of them are reported as missing, with no
        // error text.
        result.missing = true;
        return result;
    }
    std::string content;
    char buf[16384];
    size_t n;
    // SDL keeps its last message until it is cleared; a stale one would make a good read look
    // failed after the loop.
    SDL_ClearError();
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0) {
        // Checked before appending, so content never exceeds the cap; a file of exactly maxBytes
        // still passes.
        if (content.size() + n > maxBytes) {
            SDL_RWclose(rw);
            result.error = path + " is larger than " + std::to_string(maxBytes) + " bytes";
            return result;
        }
        content.append(buf, n);
    }
    // A folder opens on Linux but cannot be read: SDL says so, where a short read says nothing.
    const std::string error = SDL_GetError();
    // Closed only after the message was copied, because closing can change SDL's error.
    SDL_RWclose(rw);
    if (!error.empty()) {
        result.error = "cannot read " + path + ": " + error;
        return result;
    }
    result.content = std::move(content);
    return result;
}

FileIo::ReadResult Read(const std::string& path, std::size_t maxBytes) {
#ifdef __ANDROID__
    if (Packed(path)) return ReadThroughSdl(path, maxBytes);
#endif
    return FileIo::ReadWhole(path, maxBytes);
}

bool Exists(const std::string& path) {
#ifdef __ANDROID__
    if (Packed(path)) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw) SDL_RWclose(rw);
        return rw != nullptr;
    }
#endif
    // The error_code overload returns false for a path that cannot be inspected, where the other
    // one would throw.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::vector<std::string> FromIndex(std::string_view index, const std::string& folder) {
    const std::string prefix = WithSlash(folder);
    std::vector<std::string> out;
    while (!index.empty()) {
        const size_t end = index.find('\n');
        std::string_view line = index.substr(0, end);
        // A last line without a newline is still handled: find gives npos, substr takes the rest,
        // and the empty view ends the loop.
        index = end == std::string_view::npos ? std::string_view{} : index.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The slash in the prefix keeps folder "a/b" from matching "a/bc/x". The line must be
        // longer than the prefix, which drops the folder's own entry.
        if (line.size() > prefix.size() && line.substr(0, prefix.size()) == prefix && line.back() != '/')
            out.emplace_back(line);
    }
    std::sort(out.begin(), out.end());
    // unique removes only neighbouring duplicates, so the sort has to come first.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<std::string> List(const std::string& folder) {
#ifdef __ANDROID__
    if (Packed(folder)) {
        FileIo::ReadResult index = ReadThroughSdl(std::string(MAZ_ASSET_DIR) + "/" + kIndexFile);
        return index.content ? FromIndex(*index.content, folder) : std::vector<std::string>{};
    }
#endif
    namespace fs = std::filesystem;
    std::vector<std::string> out;
    std::error_code ec;
    const std::string prefix = WithSlash(folder);
    const fs::path root(folder);
    // A missing folder sets ec and gives an empty list. An error while advancing ends the walk,
    // and what was found so far is returned.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        out.push_back(prefix + fs::relative(it->path(), root, ec).generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace maz::AssetFiles
