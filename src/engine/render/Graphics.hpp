#pragma once
// The drawing backend: an SDL window renderer or an offscreen software surface. Coordinates are
// screen pixels with the origin at the bottom-left and y up. Draws are batched by SDL.
#include "engine/core/Math.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace maz {

struct Sprite;

enum class TextAlign { Left, Center, Right };

class Graphics {
public:
    virtual ~Graphics() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void BeginFrame(Color clear) = 0;
    virtual void EndFrame() = 0;                      // presents (window) / finishes (offscreen)
    virtual void SetClip(const Rect* screenRect) = 0; // nullptr: no clip
    // A textured quad: corners in screen pixels (bl, br, tr, tl) and texture coordinates 0..1
    // (v from the bottom). sprite nullptr draws a plain colour.
    virtual void DrawQuad(const Sprite* sprite, const Vec2 corners[4], const Vec2 uvs[4], Color tint) = 0;
    virtual void DrawLine(Vec2 a, Vec2 b, float width, Color color) = 0;
    // Text: fontSize in pixels; bold picks the bold face. Lines break at '\n'; maxWidth > 0 wraps
    // at spaces (a word longer than the width stays whole). The anchor is the vertical middle of
    // the block and, per align, its left edge, centre or right edge; rotation turns the block about
    // the anchor, counter-clockwise.
    virtual Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth = 0) = 0;
    virtual void DrawText(std::string_view text, Vec2 anchor, float fontSize, bool bold, Color color,
                          TextAlign align, float maxWidth = 0, float rotationDegrees = 0) = 0;
    // One tile of a tile sheet: the region uv (0..1, v from the bottom) onto the whole-pixel
    // rectangle `pixels` (x0 > x1 or y0 > y1 mirrors). Neighbouring tiles share their edges, so a
    // backend keeps each tile to its own texels: the software renderer copies them unfiltered, a GPU
    // samples half a texel inside the region. Default: a quad.
    virtual void DrawTile(const Sprite* sheet, Rect pixels, Rect uv, Color tint);

    // Pictures the backend keeps between frames (a baked floor), named by the caller: `owner` from
    // NewCacheOwner, `part` its own. A picture goes when it has not been drawn for kCachedFrames
    // frames, when its owner is forgotten, or with the backend. A backend that keeps none says
    // false to BeginCached; the caller then draws directly.
    struct CacheKey {
        uint64_t owner = 0;
        uint32_t part = 0;
        bool operator==(const CacheKey&) const = default;
    };
    static constexpr int kCachedFrames = 10;
    static uint64_t NewCacheOwner();
    // A kept picture of that size.
    virtual bool HasCached(CacheKey /*key*/, int /*w*/, int /*h*/) const { return false; }
    // Draws between BeginCached and EndCached go into the picture instead of the screen: w x h
    // pixels, origin bottom-left, cleared to transparent. Not nested.
    virtual bool BeginCached(CacheKey /*key*/, int /*w*/, int /*h*/) { return false; }
    virtual void EndCached() {}
    // The kept picture copied 1:1 with its bottom-left corner on the pixel (x, y); false when
    // there is none.
    virtual bool DrawCached(CacheKey /*key*/, int /*x*/, int /*y*/) { return false; }
    virtual void ForgetCached(uint64_t /*owner*/) {}
    virtual int CachedCount() const { return 0; } // pictures kept now
    virtual size_t CachedBytes() const { return 0; }

    // PNG of what was last drawn.
    virtual bool SaveScreenshot(const std::string& path) = 0;
    // One pixel of what was last drawn (origin bottom-left); transparent when out of range.
    virtual Color ReadPixel(int /*x*/, int /*y*/) { return Color::Clear(); }
    // The pixels of a rectangle of what was last drawn (x, y its bottom-left corner), row by row from
    // the bottom; transparent where out of range. Default: pixel by pixel.
    virtual std::vector<Color> ReadPixels(int x, int y, int w, int h);

    // Both set Screen to their size (and the window keeps it up to date when it is resized).
    // nullptr when SDL cannot make them (the reason is logged).
    static std::unique_ptr<Graphics> CreateWindow(const std::string& title, int width, int height);
    static std::unique_ptr<Graphics> CreateOffscreen(int width, int height);
};

// The screen the game draws to (size in pixels, 1080x1920 until set); set by the app and the
// backends, read by cameras and canvases.
namespace Screen {
int Width();
int Height();
void SetSize(int width, int height);
} // namespace Screen

} // namespace maz
