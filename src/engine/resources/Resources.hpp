#pragma once
// Resources by path, relative to the asset root: "MAZ/Images/Doors/img_gate-close_01" is
// <root>/MAZ/Images/Doors/img_gate-close_01.png. Loads are cached: the same path gives the same
// object while it is in use (data shared by identity). A missing resource gives nullptr / nullopt.
//
// A loaded sprite knows its size from the file's header; its pixels are decoded when it is first
// drawn, and dropped again once the backend has its texture (they are decoded anew should another
// backend need them). Art about to be drawn can be asked for ahead (PrefetchPixels): worker
// threads decode it meanwhile, and the first draw takes their result, waiting for it if it is not
// there yet. A sprite nobody holds any more goes, and its textures with it; the last few dozen
// sprites asked for are kept in any case, so a screen one goes back to is there at once.
#include "engine/core/Math.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace maz {

struct PendingPixels; // a decode running or queued off the main thread

struct Sprite {
    std::string path;
    int width = 0, height = 0;              // pixels
    float pixelsPerUnit = 100;              // from the sprite manifest
    Vec2 pivot{0.5f, 0.5f};                 // 0..1 from the bottom-left
    std::array<int, 4> border{0, 0, 0, 0};  // 9-slice: left, bottom, right, top (pixels)
    void* texture = nullptr;                // backend texture, created on first draw
    void* surface = nullptr;                // decoded pixels (SDL_Surface) while needed, see DecodePixels
    std::string file;                       // the file the pixels come from ("" made in memory: kept)
    uint64_t textureOwner = 0;              // id of the backend that made `texture` (0: none)
    uint64_t serial = 0;                    // unique per sprite object, never reused
    bool opaque = false;                    // every pixel fully opaque: may be drawn without blending (known
                                            // once decoded)
    std::shared_ptr<PendingPixels> pending; // asked for ahead and not taken yet (PrefetchPixels)
    Vec2 SizeUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
    bool HasBorder() const { return border[0] || border[1] || border[2] || border[3]; }
};
using SpritePtr = std::shared_ptr<Sprite>;

namespace Resources {
void SetRoot(const std::string& assetRoot); // default: MAZ_ASSET_DIR
// The sprite manifest's resource path below the root (default "sprites.json"); the game sets its own.
void SetManifestPath(const std::string& manifestPath);
const std::string& Root();
std::string FullPath(const std::string& resourcePath, const std::string& extension);
SpritePtr LoadSprite(const std::string& path); // nullptr when missing (no log spam: one line per path)
std::optional<std::string> LoadText(const std::string& path); // tries path, path.txt, path.csv, path.json
// A sprite made from RGBA pixels (row 0 at the top, 4 bytes per pixel, r g b a), not cached.
// For plain-colour quads, generated art and tests.
SpritePtr CreateSprite(const std::string& name, int width, int height, const uint8_t* rgba,
                       float pixelsPerUnit = 100, Vec2 pivot = {0.5f, 0.5f});
// The sprite's pixels in `surface`, decoding the file when they are not there; false (one log line
// per path) when the file cannot be decoded.
bool DecodePixels(Sprite& sprite);
// Frees the decoded pixels when they can be decoded again (a backend has made its texture).
void DropPixels(Sprite& sprite);
// Starts decoding the sprite's pixels on a worker thread unless they are there, on their way or
// already uploaded. DecodePixels takes the result (the same pixels as decoding on the spot).
void PrefetchPixels(Sprite& sprite);
// The SDL pixel format decoded pixels are converted to (0: as the file gives them), so the backend
// that uploads them need not convert them on the main thread.
void SetDecodeFormat(uint32_t sdlPixelFormat);
// Worker threads for PrefetchPixels (default: one per spare processor, at most 3; 0: ahead-of-time
// decoding is off). Jobs already queued are decoded when they are needed.
void SetDecodeWorkers(int workers);
// Ends the worker threads (at shutdown); pixels asked for are then decoded when they are needed.
void StopDecoding();
// Called with a sprite's serial when the sprite goes (backends free its textures); returns an id
// for RemoveReleaseListener.
int AddReleaseListener(std::function<void(uint64_t serial)> listener);
void RemoveReleaseListener(int id);
void Clear(); // drops the caches and the manifest (tests)
} // namespace Resources

} // namespace maz
