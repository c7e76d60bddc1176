#pragma once
// The files shipped with the game (data, levels, sounds), read-only, wherever the build keeps
// them. On the desktop they are plain files (read with FileIo's checks: regular files only, a
// size cap). The Android package carries them packed: there a relative path
// ("assets/MAZ/Levels/level_01.tmj") names a packed asset, read through SDL's RWops, and an
// absolute path a plain file.
#include "engine/platform/FileIo.hpp"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace maz::AssetFiles {

// The whole file, as FileIo::ReadWhole reports it.
FileIo::ReadResult Read(const std::string& path, std::size_t maxBytes = FileIo::kMaxReadBytes);
// A file (not a folder) that can be opened.
bool Exists(const std::string& path);

// Every file below FOLDER (at any depth) as FOLDER/..., sorted. The desktop lists the folder; the
// Android package cannot list its packed assets, so there the packed index kIndexFile at the asset
// root names every packed file (android/pack-assets.cmake writes it when it packs the assets).
std::vector<std::string> List(const std::string& folder);
inline constexpr const char* kIndexFile = "asset-index.txt";
// The files below FOLDER among the lines of an index text (one path a line), sorted.
std::vector<std::string> FromIndex(std::string_view index, const std::string& folder);

// What the Android build reads packed assets with, exposed so the desktop tests run it on plain
// files: a whole file through SDL_RWFromFile, refused past maxBytes; a folder cannot be read.
FileIo::ReadResult ReadThroughSdl(const std::string& path, std::size_t maxBytes = FileIo::kMaxReadBytes);

} // namespace maz::AssetFiles
