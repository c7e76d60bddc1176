// The SDL backends: a window with an accelerated renderer, or a software renderer on a surface.
// Our coordinates (origin bottom-left, y up; texture v from the bottom) are turned into SDL's here.
// Quads are collected into one vertex list per texture and sent with SDL_RenderGeometry when the
// texture, the clip or the frame changes.
#include "engine/render/Graphics.hpp"
#include "engine/render/TextCache.hpp"

#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace maz {

namespace {

// Draws 2D quads, tiles, lines and text through one SDL renderer, and keeps baked or scaled
// results as textures to avoid repeated work. A draw call finds its texture, then either copies a
// rectangle directly (software renderer) or adds to the pending batch. Since SDL queues direct
// copies itself, the batch must be flushed before one, as before a change of clip or target, or
// drawing order breaks. Calls belong between BeginFrame, which ages the kept textures and clears,
// and EndFrame, which shows the result. While a picture is baked, the target and its size are
// swapped, so the same drawing code works inside it. The two globals here hold the size that
// Screen reports.
int g_screenW = 1080, g_screenH = 1920;

// Ids start at 1 and are not reused during a run. A sprite remembers the id of the backend that
// filled its texture slot, so a pointer left behind by a destroyed backend is not taken for one of
// ours.
uint64_t NextBackendId() {
    static uint64_t id = 0;
    return ++id;
}

uint8_t ToByte(float v) {
    // Clamping comes first so that an out-of-range channel cannot wrap in the cast. Rounding is to
    // the nearest step: 0.5 gives 127.5 and so 128.
    return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

// A scaled copy kept at its size on screen (SdlGraphics::CopyThroughPicture).
struct PictureKey {
    uint64_t sprite = 0;
    // Each pair packs its first value into the high 16 bits and the second into the low 16, so a
    // source corner (16, 32) is 16 << 16 | 32. Alpha is missing from the look on purpose: it is
    // applied when the picture is drawn, so a fading sprite keeps one picture.
    uint32_t texel = 0, span = 0, size = 0, look = 0; // source corner and size; size on screen; tint, flips
    bool operator==(const PictureKey&) const = default;
};
// Mixes the five fields in a fixed order, so swapping two of them normally changes the hash.
// Collisions cost time only, as operator== settles the match. A field added to PictureKey should
// be mixed in here too.
struct PictureKeyHash {
    size_t operator()(const PictureKey& k) const {
        uint64_t v = k.sprite * 0x9E3779B97F4A7C15ull;
        for (uint64_t part :
             {static_cast<uint64_t>(k.texel) << 32 | k.span, static_cast<uint64_t>(k.size) << 32 | k.look})
            v ^= part + 0x7F4A7C15ull + (v << 6) + (v >> 2);
        return std::hash<uint64_t>()(v);
    }
};
struct Picture {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    // When true the whole picture can replace what is under it; core then spans all of it.
    bool opaque = false;
    SDL_Rect core{}; // copied without blending
    // Frame number of the last use. BeginFrame compares it with _frame to decide when the picture
    // is dropped.
    uint64_t lastDrawn = 0;
};

// Takes ownership of the window, renderer and surface it is given and frees them in its
// destructor. Textures made here belong to this renderer and cannot be used with another.
class SdlGraphics final : public Graphics {
public:
    SdlGraphics(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface, int w, int h)
        : _window(window), _renderer(renderer), _surface(surface), _w(w), _h(h), _text(renderer) {
        // Untextured quads and lines take their blending from the renderer, not from a texture, so
        // without this their alpha would be ignored.
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
        SDL_RendererInfo info{};
        _software = SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
        // Must come before TargetFormat is asked for below, since that answers with the target's
        // format once a target exists.
        if (_window) MakeTarget();
        // Pixels decoded for us come in the format we would convert them to (on the workers).
        if (_software) Resources::SetDecodeFormat(TargetFormat());
        Screen::SetSize(_w, _h);
        // The callback holds a bare `this`, so the listener must be removed before this object
        // goes; the destructor does that first.
        _releaseListener = Resources::AddReleaseListener([this](uint64_t serial) { ForgetTexture(serial); });
    }
    // The order matters: textures go before the renderer that owns them, and the renderer goes
    // before the surface or window it draws to. Destroying the renderer first would free its
    // textures and leave the loops with dangling pointers.
    ~SdlGraphics() override {
        Resources::RemoveReleaseListener(_releaseListener);
        _text.Clear();
        for (auto& [key, pic] : _cached)
            SDL_DestroyTexture(pic.tex);
        for (auto& [key, pic] : _pictures)
            SDL_DestroyTexture(pic.tex);
        for (auto& [serial, tex] : _spriteTextures)
            SDL_DestroyTexture(tex);
        if (_target) SDL_DestroyTexture(_target);
        SDL_DestroyRenderer(_renderer);
        if (_surface) SDL_FreeSurface(_surface);
        if (_window) SDL_DestroyWindow(_window);
    }
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    int Width() const override { return _w; }
    int Height() const override { return _h; }

    // Closes a bake that was left open and sends leftover quads before the frame number moves on.
    // Only then are old pictures dropped, the window size checked and the target cleared.
    void BeginFrame(Color clear) override {
        if (_baking) EndCached();
        Flush();
        ++_frame;
        std::erase_if(_cached, [&](auto& entry) {
            // A picture survives while its age is at most kCachedFrames. Were that 2, one last
            // used in frame 10 would be kept through frame 12 and destroyed at the start of frame
            // 13.
            if (_frame - entry.second.lastDrawn <= static_cast<uint64_t>(kCachedFrames)) return false;
            SDL_DestroyTexture(entry.second.tex);
            return true;
        });
        // What was asked for last frame becomes _askedBefore, and the older set is emptied for
        // reuse. CopyThroughPicture needs exactly this one-frame memory to tell a repeated size
        // from a passing one.
        std::swap(_askedBefore, _askedNow);
        _askedNow.clear();
        std::erase_if(_pictures, [&](auto& entry) {
            if (_frame - entry.second.lastDrawn <= static_cast<uint64_t>(kCachedFrames)) return false;
            // Must mirror the amount added when the picture was made, or the budget in
            // CopyThroughPicture drifts.
            _pictureBytes -= static_cast<size_t>(entry.second.w) * entry.second.h * 4;
            SDL_DestroyTexture(entry.second.tex);
            return true;
        });
        if (_window) {
            // The window has to be the target while its size is queried: with a texture bound, SDL
            // reports the size of that texture instead.
            SDL_SetRenderTarget(_renderer, nullptr);
            int w = 0, h = 0;
            // A failed query or a zero size keeps the previous size. Otherwise a change rebuilds
            // the target, so later y flips and Screen agree with the window.
            if (SDL_GetRendererOutputSize(_renderer, &w, &h) == 0 && w > 0 && h > 0 && (w != _w || h != _h)) {
                _w = w;
                _h = h;
                MakeTarget();
                Screen::SetSize(_w, _h);
            }
            if (_target) SDL_SetRenderTarget(_renderer, _target);
        }
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_Color c = ToSdl(clear);
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderClear(_renderer);
    }

    void EndFrame() override {
        if (_baking) EndCached();
        Flush();
        if (_window) {
            if (_target) {
                // The target texture cannot be copied onto itself, so the window is made the
                // target first. The texture keeps the frame afterwards, which lets screenshots and
                // pixel reads work after presenting.
                SDL_SetRenderTarget(_renderer, nullptr);
                SDL_RenderSetClipRect(_renderer, nullptr);
                SDL_RenderCopy(_renderer, _target, nullptr, nullptr);
            }
            SDL_RenderPresent(_renderer);
        } else {
            // There is nothing to present offscreen; running SDL's queue is what puts the pixels
            // into the surface.
            SDL_RenderFlush(_renderer);
        }
    }

    void SetClip(const Rect* r) override {
        // Quads collected so far belong to the old clip and must be drawn under it.
        Flush();
        _clipped = r != nullptr;
        if (!r) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            return;
        }
        // Edges are rounded outwards so a partly covered pixel stays visible: x 10.5 with width 5
        // becomes 10 to 16. The y axis is turned over too: on a 1920 high target, y 100 with
        // height 50 becomes rows 1770 to 1820.
        int x0 = static_cast<int>(std::floor(r->x)), x1 = static_cast<int>(std::ceil(r->x + r->w));
        int y0 = static_cast<int>(std::floor(_h - (r->y + r->h))),
            y1 = static_cast<int>(std::ceil(_h - r->y));
        SDL_Rect rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
        if (rect.w == 0 || rect.h == 0)
            rect = {-2, -2, 1, 1}; // nothing visible (an empty rect means "no clip")
        // Remembered because binding a texture as the target loses SDL's clip; EndCached and
        // MakePicture set it again from here.
        _clip = rect;
        SDL_RenderSetClipRect(_renderer, &rect);
    }

    // A picture of another size counts as missing, so the caller bakes it again. Asking does not
    // count as a use and does not keep the picture alive.
    bool HasCached(CacheKey key, int w, int h) const override {
        auto it = _cached.find(key);
        return it != _cached.end() && it->second.w == w && it->second.h == h;
    }

    // Redirects drawing into a kept picture until EndCached. On false nothing has been redirected
    // and the caller has to draw directly; bakes do not nest, so a second call during one also
    // returns false.
    bool BeginCached(CacheKey key, int w, int h) override {
        if (_baking || w <= 0 || h <= 0) return false;
        // Quads waiting for the screen must go out before the target changes, or they would land
        // in the picture.
        Flush();
        // This creates an empty entry when the key is new, which is why the failure paths below
        // erase it again.
        Cached& pic = _cached[key];
        if (pic.tex && (pic.w != w || pic.h != h)) {
            SDL_DestroyTexture(pic.tex);
            pic.tex = nullptr;
        }
        if (!pic.tex) {
            pic.tex = SDL_CreateTexture(_renderer, TargetFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
            if (!pic.tex) {
                Log::Warning(std::string("Graphics: cannot keep a picture, drawing directly: ") +
                             SDL_GetError());
                _cached.erase(key);
                return false;
            }
            SDL_SetTextureScaleMode(pic.tex, SDL_ScaleModeNearest);
            pic.w = w;
            pic.h = h;
        }
        if (SDL_SetRenderTarget(_renderer, pic.tex) != 0) {
            SDL_DestroyTexture(pic.tex);
            _cached.erase(key);
            return false;
        }
        // Counts baking as a use, so a fresh picture is not dropped at the next BeginFrame.
        pic.lastDrawn = _frame;
        // Starts from fully transparent, also when an existing texture is reused, so nothing of
        // the old content shows through.
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        _baking = true;
        _bakingKey = key;
        // The drawing methods turn y over with _h and cull against _w and _h. Swapping in the
        // picture's size makes them work in its own coordinates; EndCached puts the saved values
        // back.
        _screenW = _w;
        _screenH = _h;
        _w = w;
        _h = h;
        return true;
    }

    void EndCached() override {
        if (!_baking) return;
        // The last quads must reach the picture before its pixels are read and before the screen
        // becomes the target again.
        Flush();
        Cached& pic = _cached[_bakingKey];
        // A picture without a see-through pixel is copied without blending (several times faster
        // on the software renderer; a GPU blends for free, so it is not read back there).
        pic.opaque = false;
        if (_software) {
            std::vector<uint32_t> px(static_cast<size_t>(pic.w) * pic.h);
            // The read takes the current target, so it has to happen before the target is switched
            // back. If it fails, opaque stays false and the picture is blended: slower, but the
            // same image.
            if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), pic.w * 4) == 0)
                pic.opaque = std::all_of(px.begin(), px.end(), [](uint32_t p) { return (p >> 24) == 0xff; });
        }
        // The mode is stored on the texture here once, and DrawCached relies on it without setting
        // it again.
        SDL_SetTextureBlendMode(pic.tex, pic.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(_renderer, _window ? _target : nullptr);
        _w = _screenW;
        _h = _screenH;
        _baking = false;
        SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
    }

    // False tells the caller that there is no picture to use. The one being baked is refused as
    // well, because a texture cannot be read while it is the target.
    bool DrawCached(CacheKey key, int x, int y) override {
        auto it = _cached.find(key);
        if (it == _cached.end() || (_baking && key == _bakingKey)) return false;
        Cached& pic = it->second;
        // Set before the off-screen test, so a picture that is asked for outside the screen still
        // stays alive.
        pic.lastDrawn = _frame;
        if (x >= _w || y >= _h || x + pic.w <= 0 || y + pic.h <= 0) return true; // off screen
        Flush();
        // Our y is the picture's bottom edge and SDL wants its top: y 100 and height 200 on a 1920
        // high target give 1620.
        const SDL_Rect dst{x, _h - y - pic.h, pic.w, pic.h};
        SDL_RenderCopy(_renderer, pic.tex, nullptr, &dst);
        return true;
    }

    void ForgetCached(uint64_t owner) override {
        // A bake for this owner is finished first, so the texture destroyed below is not the
        // current target.
        if (_baking && _bakingKey.owner == owner) EndCached();
        std::erase_if(_cached, [&](auto& entry) {
            if (entry.first.owner != owner) return false;
            SDL_DestroyTexture(entry.second.tex);
            return true;
        });
    }

    int CachedCount() const override { return static_cast<int>(_cached.size() + _pictures.size()); }
    // Counts four bytes per pixel, so a 100x50 picture adds 20000. Scaled pictures come from the
    // running total; baked ones are summed on each call. Sprite and text textures are not
    // included.
    size_t CachedBytes() const override {
        size_t n = _pictureBytes;
        for (const auto& [key, pic] : _cached)
            n += static_cast<size_t>(pic.w) * pic.h * 4;
        return n;
    }

    // Corners run bottom-left, bottom-right, top-right, top-left for an upright quad, with uvs in
    // step. A null sprite means plain colour, while a sprite whose texture cannot be made draws
    // nothing.
    void DrawQuad(const Sprite* sprite, const Vec2 corners[4], const Vec2 uvs[4], Color tint) override {
        if (tint.a <= 0) return;
        SDL_Texture* tex = nullptr;
        if (sprite) {
            tex = TextureFor(*sprite);
            if (!tex) return;
            // DrawTile may have left this texture unfiltered; ordinary sprites are drawn filtered.
            SetNearest(tex, false);
        }
        if (tex && _software &&
            TryCopy(tex, sprite->serial, sprite->width, sprite->height, sprite->opaque, corners, uvs, tint))
            return;
        PushQuad(tex, corners, uvs, ToSdl(tint));
    }

    void DrawTile(const Sprite* sheet, Rect px, Rect uv, Color tint) override {
        if (!sheet || tint.a <= 0) return;
        // The opacity grid has to be built before TextureFor, which drops the decoded pixels once
        // they are uploaded. A sheet that already has a texture gets no grid and is judged by its
        // own opaque flag alone.
        if (_software && !_sheets.count(sheet->serial) && !_spriteTextures.count(sheet->serial) &&
            Resources::DecodePixels(const_cast<Sprite&>(*sheet)))
            _sheets.emplace(sheet->serial, OpacityGrid(static_cast<SDL_Surface*>(sheet->surface)));
        SDL_Texture* tex = TextureFor(*sheet);
        if (!tex) return;
        const Vec2 corners[4] = {
            {px.x, px.y}, {px.x + px.w, px.y}, {px.x + px.w, px.y + px.h}, {px.x, px.y + px.h}};
        if (_software) {
            const Vec2 uvs[4] = {
                {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
            // Tiles are copied unfiltered so that neighbouring tiles in the sheet do not bleed in.
            // If the copy is refused, filtering is turned back on for the quad below.
            SetNearest(tex, true);
            bool opaque = sheet->opaque;
            if (auto it = _sheets.find(sheet->serial); it != _sheets.end() && !opaque)
                opaque = it->second.Opaque(uv, sheet->width, sheet->height);
            if (TryCopy(tex, sheet->serial, sheet->width, sheet->height, opaque, corners, uvs, tint)) return;
            SetNearest(tex, false);
        }
        // Half a texel is taken off each side, so filtering does not reach into the next tile. On
        // a 256 wide sheet a 32 pixel tile at u 0 to 0.125 is sampled from 0.00195 to 0.12305,
        // which is texel 0.5 to 31.5.
        const float iu = 0.5f / static_cast<float>(std::max(sheet->width, 1)),
                    iv = 0.5f / static_cast<float>(std::max(sheet->height, 1));
        const Vec2 uvs[4] = {{uv.x + iu, uv.y + iv},
                             {uv.x + uv.w - iu, uv.y + iv},
                             {uv.x + uv.w - iu, uv.y + uv.h - iv},
                             {uv.x + iu, uv.y + uv.h - iv}};
        PushQuad(tex, corners, uvs, ToSdl(tint));
    }

    void DrawLine(Vec2 a, Vec2 b, float width, Color color) override {
        Vec2 d = b - a;
        float len = d.Length();
        // A line of almost no length has no direction and would divide by nearly zero below.
        if (len <= 1e-6f || color.a <= 0) return;
        // The perpendicular, scaled to half the width, with widths under one pixel raised to one.
        // For a line from (0, 0) to (10, 0) of width 4 it is (0, 10) * 0.2 = (0, 2), so the quad
        // covers y from -2 to 2.
        Vec2 n = Vec2{-d.y, d.x} * (std::max(width, 1.0f) * 0.5f / len);
        const Vec2 corners[4] = {a - n, b - n, b + n, a + n};
        static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        PushQuad(nullptr, corners, uvs, ToSdl(color));
    }

    // Uses the same layout call as DrawText, and the same scale, so the measured size matches what
    // is drawn. Without a block the size is zero.
    Vec2 MeasureText(std::string_view text, float fontSize, bool bold, float maxWidth) override {
        const TextBlock* block = _text.Layout(text, fontSize, bold, maxWidth);
        return block ? Vec2{block->width * block->scale, block->height * block->scale} : Vec2{};
    }

    void DrawText(std::string_view text, Vec2 anchor, float fontSize, bool bold, Color color, TextAlign align,
                  float maxWidth, float rotationDegrees) override {
        if (color.a <= 0) return;
        TextBlock* block = _text.Layout(text, fontSize, bold, maxWidth);
        if (!block) return;
        const float s = block->scale;
        const float rad = rotationDegrees * kDegToRad;
        const float cs = std::cos(rad), sn = std::sin(rad);
        // Turns a point about the anchor, so the whole block rotates as one, not line by line.
        auto place = [&](Vec2 local) {
            return anchor + Vec2{local.x * cs - local.y * sn, local.x * sn + local.y * cs};
        };
        static const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const SDL_Color c = ToSdl(color);
        // Centres the block vertically on the anchor: a height of 40 at scale 0.5 starts 10 above
        // it.
        float top = block->height * s * 0.5f;
        for (TextLine& line : block->lines) {
            float lineTop = top;
            // Moves on before the texture check, so a line without a texture still takes up its
            // height.
            top -= block->lineSkip * s;
            SDL_Texture* tex = _text.LineTexture(*block, line);
            if (!tex) continue;
            float w = line.texW * s, h = line.texH * s;
            // Each line is aligned by its own width. For a width of 100 the left edge is at 0, -50
            // or -100 from the anchor for left, centre and right.
            float x = align == TextAlign::Left ? 0 : (align == TextAlign::Center ? -w * 0.5f : -w);
            const Vec2 corners[4] = {place({x, lineTop - h}), place({x + w, lineTop - h}),
                                     place({x + w, lineTop}), place({x, lineTop})};
            // Rotated text fails the edge test in TryCopy and is drawn as a quad instead. Glyph
            // edges are see-through, so the line is passed as not opaque.
            if (_software && TryCopy(tex, line.serial, line.texW, line.texH, false, corners, uvs, color))
                continue;
            PushQuad(tex, corners, uvs, c);
        }
    }

    bool SaveScreenshot(const std::string& path) override {
        SDL_Surface* shot = ReadBack();
        if (!shot) {
            Log::Error("Graphics: cannot read the frame back for the screenshot " + path + ": " +
                       SDL_GetError());
            return false;
        }
        // Written beside the target and read back before it replaces it: the PNG writer does not
        // notice a full disk, and a half-written picture must not pass for a screenshot.
        const std::string tmp = path + ".tmp";
        bool ok = IMG_SavePNG(shot, tmp.c_str()) == 0;
        // Copied at once, because later SDL_image calls can replace the error text.
        std::string why = ok ? std::string() : std::string(IMG_GetError());
        SDL_FreeSurface(shot);
        if (ok) {
            SDL_Surface* back = IMG_Load(tmp.c_str());
            // A cut-off file either fails to load or has the wrong size. Until the rename below,
            // whatever was at `path` is left alone.
            ok = back && back->w == _w && back->h == _h;
            if (!ok) why = "the written file does not read back whole (is the disk full?)";
            if (back) SDL_FreeSurface(back);
        }
        if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
            ok = false;
            why = std::string("cannot rename ") + tmp + ": " + std::strerror(errno);
        }
        if (!ok) {
            std::remove(tmp.c_str());
            Log::Error("Graphics: cannot write the screenshot " + path + ": " + why);
        }
        return ok;
    }

    // Returns w * h colours, rows from the bottom up. Parts outside the target, and everything
    // when the read fails, stay Color::Clear, so callers can index the result without checking the
    // bounds first.
    std::vector<Color> ReadPixels(int x, int y, int w, int h) override {
        std::vector<Color> out(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)),
                               Color::Clear());
        // The part of the request that lies on the target. With x -2 and w 5 it covers columns 0
        // to 2, and the first two entries of each result row stay clear.
        const int cx0 = std::max(x, 0), cy0 = std::max(y, 0), cx1 = std::min(x + w, _w),
                  cy1 = std::min(y + h, _h);
        if (cx1 <= cx0 || cy1 <= cy0) return out;
        Flush();
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        // After EndFrame the window is bound and its back buffer is no longer dependable, while
        // _target still holds the frame. The previous target is bound again after the read.
        if (_window && _target) SDL_SetRenderTarget(_renderer, _target);
        const int rw = cx1 - cx0, rh = cy1 - cy0;
        SDL_Rect r{cx0, _h - cy1, rw, rh};
        std::vector<uint32_t> px(static_cast<size_t>(rw) * static_cast<size_t>(rh));
        const int rc = SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, px.data(), rw * 4);
        if (_window) SDL_SetRenderTarget(_renderer, previous);
        if (rc != 0) return out;
        for (int row = 0; row < rh; ++row) // SDL's rows run down from the top
            for (int col = 0; col < rw; ++col) {
                // RGBA32 means the bytes lie as r, g, b, a in memory on any byte order, hence the
                // access by byte. Result row 0 takes the last row that SDL delivered.
                const auto* b =
                    reinterpret_cast<const uint8_t*>(&px[static_cast<size_t>(rh - 1 - row) * rw + col]);
                out[static_cast<size_t>(cy0 - y + row) * w + (cx0 - x + col)] = {
                    b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
            }
        return out;
    }

    // The one-pixel form of ReadPixels, with the same flip: y 0 is SDL's row _h - 1. Each call
    // flushes the batch and reads back from SDL, so for an area ReadPixels is much cheaper.
    Color ReadPixel(int x, int y) override {
        if (x < 0 || y < 0 || x >= _w || y >= _h) return Color::Clear();
        Flush();
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        if (_window && _target) SDL_SetRenderTarget(_renderer, _target);
        SDL_Rect r{x, _h - 1 - y, 1, 1};
        uint32_t px = 0;
        int rc = SDL_RenderReadPixels(_renderer, &r, SDL_PIXELFORMAT_RGBA32, &px, 4);
        if (_window) SDL_SetRenderTarget(_renderer, previous);
        if (rc != 0) return Color::Clear();
        const auto* b = reinterpret_cast<const uint8_t*>(&px);
        return {b[0] / 255.0f, b[1] / 255.0f, b[2] / 255.0f, b[3] / 255.0f};
    }

private:
    // Replaces the target with one of the current _w and _h; the old content is lost. If creation
    // fails, _target is null and drawing goes straight to the window, so users of _target must
    // allow for null.
    void MakeTarget() {
        if (_target) SDL_DestroyTexture(_target);
        _target = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_TARGET, _w, _h);
        if (!_target)
            Log::Warning(std::string("Graphics: no render target, screenshots read the window: ") +
                         SDL_GetError());
    }

    // Copies the frame into a new surface, which the caller must free. Returns null on failure,
    // with the previous target bound again.
    SDL_Surface* ReadBack() {
        Flush();
        SDL_RenderFlush(_renderer);
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, _w, _h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!shot) return nullptr;
        SDL_Texture* previous = SDL_GetRenderTarget(_renderer);
        if (_window && _target) SDL_SetRenderTarget(_renderer, _target);
        int rc = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
        if (_window) SDL_SetRenderTarget(_renderer, previous);
        if (rc != 0) {
            Log::Error(std::string("Graphics: cannot read the frame back: ") + SDL_GetError());
            SDL_FreeSurface(shot);
            return nullptr;
        }
        return shot;
    }

    SDL_Texture* TextureFor(const Sprite& sprite) {
        // The fast path: the slot on the sprite is valid only if this backend filled it.
        if (sprite.textureOwner == _id && sprite.texture) return static_cast<SDL_Texture*>(sprite.texture);
        auto& mut = const_cast<Sprite&>(sprite); // the texture slot is a cache
        SDL_Texture* tex = nullptr;
        // The slot holds one backend's texture at a time, so another backend may have overwritten
        // it. The map still finds ours by serial, without a second upload.
        if (auto it = _spriteTextures.find(sprite.serial); it != _spriteTextures.end()) {
            tex = it->second;
        } else {
            // A failed upload is not tried or logged again until ForgetTexture clears the serial.
            // A failed decode is not recorded and is tried at the next draw.
            if (_failedUploads.count(sprite.serial) || !Resources::DecodePixels(mut)) return nullptr;
            auto* pixels = static_cast<SDL_Surface*>(sprite.surface);
            // The software renderer copies and blends fastest between equal pixel formats (a
            // scaled copy between different ones goes pixel by pixel through the generic blitter).
            SDL_Surface* converted = nullptr;
            if (_software && pixels->format->format != TargetFormat())
                converted = SDL_ConvertSurfaceFormat(pixels, TargetFormat(), 0);
            // If the conversion failed, the original pixels are uploaded instead; the picture is
            // the same, only its copies are slower.
            tex = SDL_CreateTextureFromSurface(_renderer, converted ? converted : pixels);
            if (converted) SDL_FreeSurface(converted);
            if (!tex) {
                Log::Error("Graphics: cannot upload " + sprite.path + ": " + SDL_GetError());
                _failedUploads.insert(sprite.serial);
                return nullptr;
            }
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
            _spriteTextures.emplace(sprite.serial, tex);
            Resources::DropPixels(mut); // the texture holds them now
        }
        mut.texture = tex;
        mut.textureOwner = _id;
        return tex;
    }

    void PushQuad(SDL_Texture* tex, const Vec2 corners[4], const Vec2 uvs[4], SDL_Color c) {
        // One batch has one texture, with nullptr standing for plain colour. The limit of 16384
        // vertices is 4096 quads and is tested before adding, so a quad is not split between
        // batches.
        if (tex != _batchTexture || _vertices.size() >= kMaxBatchVertices) {
            Flush();
            _batchTexture = tex;
        }
        // Read after the possible flush, because indices count from the start of the current
        // batch.
        const int base = static_cast<int>(_vertices.size());
        const float h = static_cast<float>(_h);
        // Both axes turn over here: y 100 on a 1920 high target becomes 1820, and v 0 becomes 1.
        // The flip uses _h at the time of the call, so the target size must not change while quads
        // wait.
        for (int i = 0; i < 4; ++i)
            _vertices.push_back(SDL_Vertex{{corners[i].x, h - corners[i].y}, c, {uvs[i].x, 1.0f - uvs[i].y}});
        // Two triangles sharing the diagonal from corner 0 to corner 2.
        for (int i : {0, 1, 2, 0, 2, 3})
            _indices.push_back(base + i);
    }

    // The software renderer rasterises triangles several times slower than it copies rectangles,
    // so unrotated quads go through SDL_RenderCopyEx there (flips included).
    // `serial` names the sprite the texture belongs to (0: none, no picture is kept for it).
    bool TryCopy(SDL_Texture* tex, uint64_t serial, int texW, int texH, bool opaque, const Vec2 c[4],
                 const Vec2 uv[4], Color tint) {
        // False means the caller must draw the quad as triangles. True means it is dealt with,
        // which includes cases where nothing would be visible. Both the corners and the uvs must
        // form upright rectangles to go on.
        constexpr float eps = 1e-3f;
        auto same = [](float a, float b) { return std::fabs(a - b) <= eps; };
        if (!same(c[0].y, c[1].y) || !same(c[2].y, c[3].y) || !same(c[0].x, c[3].x) || !same(c[1].x, c[2].x))
            return false;
        if (!same(uv[0].x, uv[3].x) || !same(uv[1].x, uv[2].x) || !same(uv[0].y, uv[1].y) ||
            !same(uv[2].y, uv[3].y))
            return false;
        // Texel edges in the texture, with v turned to run from the top: v 0.75 to 1 in a texture
        // 64 high gives rows 0 to 16.
        const float u0 = std::min(uv[0].x, uv[1].x) * texW, u1 = std::max(uv[0].x, uv[1].x) * texW;
        const float v0 = (1 - std::max(uv[0].y, uv[3].y)) * texH,
                    v1 = (1 - std::min(uv[0].y, uv[3].y)) * texH;
        auto whole = [](float v) { return std::fabs(v - std::round(v)) <= 0.01f; };
        // SDL takes its source rectangle in whole texels, so a part that starts or ends between
        // texels is left to the triangles.
        if (!whole(u0) || !whole(u1) || !whole(v0) || !whole(v1)) return false;
        const float x0 = std::min(c[0].x, c[1].x), x1 = std::max(c[0].x, c[1].x);
        const float y0 = std::min(c[0].y, c[3].y), y1 = std::max(c[0].y, c[3].y);
        if (u1 - u0 < 0.5f || v1 - v0 < 0.5f || x1 - x0 <= 0 || y1 - y0 <= 0) return true; // nothing to see
        int flip = SDL_FLIP_NONE;
        // The image is mirrored when corners and uvs run in opposite directions along an axis. If
        // both are reversed the product is positive and no flip is needed.
        if ((c[1].x - c[0].x) * (uv[1].x - uv[0].x) < 0) flip |= SDL_FLIP_HORIZONTAL;
        if ((c[3].y - c[0].y) * (uv[3].y - uv[0].y) < 0) flip |= SDL_FLIP_VERTICAL;
        // SDL's rows run down from the top.
        float dx0 = x0, dx1 = x1, dy0 = static_cast<float>(_h) - y1, dy1 = static_cast<float>(_h) - y0;
        float su0 = u0, su1 = u1, sv0 = v0, sv1 = v1;
        const float w = static_cast<float>(_w), h = static_cast<float>(_h);
        if (dx1 <= 0 || dy1 <= 0 || dx0 >= w || dy0 >= h) return true; // off screen
        // No picture is made during a bake: MakePicture ends by binding the screen's target, which
        // would send the rest of the bake there.
        if (serial && !_baking) {
            // The whole copy as SDL places it (it truncates), cut by SDL's 1:1 copy, which is exact.
            const SDL_Rect from{static_cast<int>(std::lround(u0)), static_cast<int>(std::lround(v0)),
                                static_cast<int>(std::lround(u1 - u0)),
                                static_cast<int>(std::lround(v1 - v0))};
            const SDL_Rect to{static_cast<int>(dx0), static_cast<int>(dy0), static_cast<int>(dx1 - dx0),
                              static_cast<int>(dy1 - dy0)};
            // A copy that is already 1:1 gains nothing from a picture and goes straight on.
            if ((from.w != to.w || from.h != to.h) &&
                CopyThroughPicture(tex, serial, from, to, flip, ToSdl(tint), opaque))
                return true;
        }
        // Cut what lies off screen, texels included: a scaled copy reaching past the target makes SDL
        // scale the whole rectangle into a temporary surface first (hundreds of megabytes for a
        // picture seen through a badly sized camera). The cut texel edge is rounded to a whole
        // texel, which stretches the visible part by at most half a texel.
        ClipSpan(dx0, dx1, w, su0, su1, (flip & SDL_FLIP_HORIZONTAL) != 0);
        ClipSpan(dy0, dy1, h, sv0, sv1, (flip & SDL_FLIP_VERTICAL) != 0);
        const SDL_Rect src{static_cast<int>(std::lround(su0)), static_cast<int>(std::lround(sv0)),
                           static_cast<int>(std::lround(su1 - su0)),
                           static_cast<int>(std::lround(sv1 - sv0))};
        if (src.w <= 0 || src.h <= 0 || dx1 - dx0 <= 0 || dy1 - dy0 <= 0) return true;
        const SDL_FRect dst{dx0, dy0, dx1 - dx0, dy1 - dy0};
        // Must come before the colour and blend settings: Flush draws waiting quads and resets
        // these settings on the batch's texture, which may be this one.
        Flush();
        const SDL_Color col = ToSdl(tint);
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        // Blending is skipped only if the texels are opaque and the tint does not fade them.
        SDL_SetTextureBlendMode(tex, opaque && col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_RenderCopyExF(_renderer, tex, &src, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        return true;
    }

    // A scaled copy made once into a picture of its size on screen and copied 1:1 from then on: a
    // 1:1 copy is several times faster than a scaled one on the software renderer (a blended scaled
    // copy even scales into a temporary surface first), and a frame mostly draws the same things at
    // the same sizes as the last (hedge tiles, the UI). The picture holds the scaled texels as they
    // are (copied, not blended), so blending it gives what the scaled copy gives; its opaque middle
    // is copied without blending. A copy gets its picture the second frame in a row it is asked
    // for (or at once when the target's edge cuts it), so what changes size every frame (a zoom on
    // the move, a pulsing button) mostly stays direct;
    // pictures go as kept pictures do, and past a target's worth of bytes copies stay direct.
    bool CopyThroughPicture(SDL_Texture* tex, uint64_t serial, const SDL_Rect& src, const SDL_Rect& dst,
                            int flip, SDL_Color col, bool opaque) {
        // False sends the copy back to TryCopy, which draws it directly. At most 65536 pixels get
        // a picture: 300x200 is 60000 and fits, 300x300 is 90000 and does not.
        if (dst.w <= 0 || dst.h <= 0 || static_cast<size_t>(dst.w) * dst.h > kPicturePixels) return false;
        // Filtered and unfiltered scaling give different pixels, so the mode is part of the key.
        const bool nearest = _nearestTexture == tex;
        const PictureKey key{serial, static_cast<uint32_t>(src.x) << 16 | static_cast<uint32_t>(src.y),
                             static_cast<uint32_t>(src.w) << 16 | static_cast<uint32_t>(src.h),
                             static_cast<uint32_t>(dst.w) << 16 | static_cast<uint32_t>(dst.h),
                             static_cast<uint32_t>(col.r) << 24 | static_cast<uint32_t>(col.g) << 16 |
                                 static_cast<uint32_t>(col.b) << 8 | static_cast<uint32_t>(flip) << 1 |
                                 (nearest ? 1u : 0u)};
        auto it = _pictures.find(key);
        if (it == _pictures.end()) {
            // A copy cut by the target's edge gets its picture at once: cut directly, its texels
            // would be rounded to whole ones (SDL takes no fractional source).
            const bool cut = dst.x < 0 || dst.y < 0 || dst.x + dst.w > _w || dst.y + dst.h > _h;
            // In the first frame the key is only noted in _askedNow. BeginFrame moves it to
            // _askedBefore, so the same request in the next frame finds it and gets its picture.
            const bool again = cut || _askedBefore.count(key) > 0;
            _askedNow.insert(key);
            const size_t bytes = static_cast<size_t>(dst.w) * dst.h * 4;
            // As many bytes of pictures as the target has (8 MB at 1080x1920).
            const size_t budget = static_cast<size_t>(_w) * _h * 4;
            // Over budget, the copy is drawn directly until BeginFrame or ForgetTexture frees
            // enough bytes.
            if (!again || _pictureBytes + bytes > budget) return false;
            Picture pic = MakePicture(tex, src, dst.w, dst.h, flip, col, opaque);
            if (!pic.tex) return false;
            _pictureBytes += bytes;
            it = _pictures.emplace(key, pic).first;
        }
        Picture& pic = it->second;
        pic.lastDrawn = _frame;
        Flush();
        // The tint's colour is already in the picture's pixels; only its alpha is applied here.
        SDL_SetTextureAlphaMod(pic.tex, col.a);
        const bool solid = col.a == 255;
        // A faded picture has to be blended all over, and one without an opaque core has nothing
        // to copy faster, so both go out as one copy.
        if (!solid || pic.core.w <= 0 || pic.core.h <= 0) {
            SDL_SetTextureBlendMode(pic.tex, pic.opaque && solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_RenderCopy(_renderer, pic.tex, nullptr, &dst);
            return true;
        }
        auto part = [&](SDL_Rect r) {
            if (r.w <= 0 || r.h <= 0) return;
            const SDL_Rect to{dst.x + r.x, dst.y + r.y, r.w, r.h};
            SDL_RenderCopy(_renderer, pic.tex, &r, &to);
        };
        const SDL_Rect& c = pic.core;
        SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_NONE);
        part(c);
        // The rest is a frame of four strips that do not overlap, so no pixel is blended twice.
        // For a 100x40 picture with core {10, 5, 80, 30}: top and bottom are 100x5, left and right
        // 10x30. part() leaves out empty strips.
        if (!pic.opaque) {
            SDL_SetTextureBlendMode(pic.tex, SDL_BLENDMODE_BLEND);
            part({0, 0, pic.w, c.y});
            part({0, c.y + c.h, pic.w, pic.h - c.y - c.h});
            part({0, c.y, c.x, c.h});
            part({c.x + c.w, c.y, pic.w - c.x - c.w, c.h});
        }
        return true;
    }

    // Renders the scaled, flipped and coloured copy into its own texture. On failure the result
    // has a null tex, which the caller must check. Must not run during a bake, because the
    // screen's target is bound at the end.
    Picture MakePicture(SDL_Texture* tex, const SDL_Rect& src, int w, int h, int flip, SDL_Color col,
                        bool opaque) {
        Picture pic;
        pic.tex = SDL_CreateTexture(_renderer, TargetFormat(), SDL_TEXTUREACCESS_TARGET, w, h);
        if (!pic.tex) return pic;
        pic.w = w;
        pic.h = h;
        pic.lastDrawn = _frame;
        Flush();
        if (SDL_SetRenderTarget(_renderer, pic.tex) != 0) {
            SDL_DestroyTexture(pic.tex);
            pic.tex = nullptr;
            return pic;
        }
        SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
        SDL_RenderClear(_renderer);
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        // Full alpha and no blending, so the source's own alpha is stored unchanged and is applied
        // once, when the picture is drawn.
        SDL_SetTextureAlphaMod(tex, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
        const SDL_Rect all{0, 0, w, h};
        SDL_RenderCopyEx(_renderer, tex, &src, &all, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
        std::vector<uint32_t> px;
        if (!opaque) {
            px.resize(static_cast<size_t>(w) * h);
            // Reads the new picture while it is still the target. A failed read leaves px empty,
            // so core stays empty and the whole picture is blended.
            if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0)
                px.clear();
        } else {
            SDL_RenderFlush(_renderer);
        }
        // The source texture is shared with other draws, so its colour and blending go back to
        // neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetRenderTarget(_renderer, _window ? _target : nullptr);
        SDL_RenderSetClipRect(_renderer, _clipped ? &_clip : nullptr);
        pic.opaque = opaque;
        if (opaque) {
            pic.core = all;
        } else if (!px.empty()) {
            pic.core = OpaqueMiddle(px, w, h);
            pic.opaque = pic.core.w == w && pic.core.h == h;
        }
        return pic;
    }

    // A rectangle of opaque pixels about the middle of a picture (ARGB rows from the top): the
    // opaque runs through the middle row and column, shrunk until its edges hold no see-through
    // pixel; empty when there is none or it has see-through holes.
    static SDL_Rect OpaqueMiddle(const std::vector<uint32_t>& px, int w, int h) {
        auto solid = [&](int x, int y) { return (px[static_cast<size_t>(y) * w + x] >> 24) == 0xff; };
        const int mx = w / 2, my = h / 2;
        if (!solid(mx, my)) return {};
        // The bounds are half-open: x1 and y1 are one past the last pixel. They start as the
        // single middle pixel and grow along its row and column.
        int x0 = mx, x1 = mx + 1, y0 = my, y1 = my + 1;
        while (x0 > 0 && solid(x0 - 1, my))
            --x0;
        while (x1 < w && solid(x1, my))
            ++x1;
        while (y0 > 0 && solid(mx, y0 - 1))
            --y0;
        while (y1 < h && solid(mx, y1))
            ++y1;
        // Each pass takes at most one line off each side and ends when no side needs it. If only
        // the four corner pixels of a 10x10 picture are see-through, the first pass drops rows 0
        // and 9, the second changes nothing, and the result is {0, 1, 10, 8}.
        for (bool changed = true; changed && x0 < x1 && y0 < y1;) {
            changed = false;
            auto rowClear = [&](int y) {
                for (int x = x0; x < x1; ++x)
                    if (!solid(x, y)) return false;
                return true;
            };
            auto colClear = [&](int x) {
                for (int y = y0; y < y1; ++y)
                    if (!solid(x, y)) return false;
                return true;
            };
            if (!rowClear(y0)) ++y0, changed = true;
            if (y0 < y1 && !rowClear(y1 - 1)) --y1, changed = true;
            if (y0 < y1 && !colClear(x0)) ++x0, changed = true;
            if (y0 < y1 && x0 < x1 && !colClear(x1 - 1)) --x1, changed = true;
        }
        if (x0 >= x1 || y0 >= y1) return {};
        // The loop above looked at the edges only, so a hole further inside would go unnoticed
        // without this full check.
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (!solid(x, y)) return {};
        return {x0, y0, x1 - x0, y1 - y0};
    }

    // Which blocks of a tile sheet are fully opaque: an opaque tile (most floor tiles) is copied
    // without blending, several times faster than a blended copy.
    struct OpacityGrid {
        static constexpr int kBlock = 8;
        int cols = 0, rows = 0;
        std::vector<uint8_t> opaque; // per block, rows from the top
        OpacityGrid() = default;
        explicit OpacityGrid(SDL_Surface* s) {
            if (!s || s->format->BytesPerPixel != 4 || !s->format->Amask) return; // no grid: blend
            // Rounds up so a partial block at the edge has its own entry: a width of 20 gives 3
            // columns.
            cols = (s->w + kBlock - 1) / kBlock;
            rows = (s->h + kBlock - 1) / kBlock;
            opaque.assign(static_cast<size_t>(cols) * rows, 1);
            const uint32_t mask = s->format->Amask;
            for (int y = 0; y < s->h; ++y) {
                const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
                for (int x = 0; x < s->w; ++x) {
                    uint32_t px;
                    std::memcpy(&px, row + static_cast<size_t>(x) * 4, 4);
                    // One pixel that is not fully opaque marks its whole block, so the grid can
                    // err only towards blending.
                    if ((px & mask) != mask) opaque[static_cast<size_t>(y / kBlock) * cols + x / kBlock] = 0;
                }
            }
        }
        // The texels of uv (0..1, v from the bottom) all opaque.
        bool Opaque(Rect uv, int w, int h) const {
            if (opaque.empty()) return false;
            // Turns uv into block numbers, both ends included; the 0.01 absorbs float error at
            // tile edges. On a 64x64 sheet, uv {0.25, 0.5, 0.25, 0.25} covers pixels 16 to 31 both
            // ways, so blocks 2 to 3. A tile not aligned to blocks may be blended because of a
            // neighbour's pixels.
            const int x0 = static_cast<int>(std::floor(uv.x * w + 0.01f)) / kBlock;
            const int x1 = (static_cast<int>(std::ceil((uv.x + uv.w) * w - 0.01f)) - 1) / kBlock;
            const int y0 = static_cast<int>(std::floor((1 - uv.y - uv.h) * h + 0.01f)) / kBlock;
            const int y1 = (static_cast<int>(std::ceil((1 - uv.y) * h - 0.01f)) - 1) / kBlock;
            if (x0 < 0 || y0 < 0 || x1 >= cols || y1 >= rows) return false;
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (!opaque[static_cast<size_t>(y) * cols + x]) return false;
            return true;
        }
    };

    // The pixel format the renderer draws into.
    uint32_t TargetFormat() const {
        // Offscreen, the surface decides. With a window the target texture comes first, since
        // drawing goes there, and the window's own format counts only if no target could be made.
        if (_surface) return _surface->format->format;
        if (_target) return SDL_PIXELFORMAT_RGBA8888;
        return _window ? SDL_GetWindowPixelFormat(_window) : static_cast<uint32_t>(SDL_PIXELFORMAT_ARGB8888);
    }

    // A sprite went: so does its texture.
    void ForgetTexture(uint64_t serial) {
        // Forgetting the failure lets this serial be tried again.
        _failedUploads.erase(serial);
        _sheets.erase(serial);
        std::erase_if(_pictures, [&](auto& entry) {
            if (entry.first.sprite != serial) return false;
            _pictureBytes -= static_cast<size_t>(entry.second.w) * entry.second.h * 4;
            SDL_DestroyTexture(entry.second.tex);
            return true;
        });
        auto it = _spriteTextures.find(serial);
        if (it == _spriteTextures.end()) return;
        // Waiting quads still refer to this texture and must be drawn before it is destroyed.
        if (it->second == _batchTexture) Flush();
        // A kept pointer would be dangling, and a new texture at the same address would be taken
        // as already unfiltered.
        if (it->second == _nearestTexture) _nearestTexture = nullptr;
        SDL_DestroyTexture(it->second);
        _spriteTextures.erase(it);
    }

    // Tiles are copied unfiltered; one texture at a time is switched to that (SDL reads the mode
    // when it runs the queued copies, so the queue is run first).
    void SetNearest(SDL_Texture* tex, bool nearest) {
        // Nothing to do if the texture is already in the wanted mode; this avoids running SDL's
        // queue for each tile of the same sheet.
        if ((_nearestTexture == tex) == nearest) return;
        SDL_RenderFlush(_renderer);
        if (nearest) {
            // Keeps at most one texture unfiltered, so a single pointer is enough to know what to
            // undo.
            if (_nearestTexture) SDL_SetTextureScaleMode(_nearestTexture, SDL_ScaleModeLinear);
            _nearestTexture = tex;
        } else {
            _nearestTexture = nullptr;
        }
        SDL_SetTextureScaleMode(tex, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    }

    // Cuts the span [d0, d1] of target pixels to [0, size] and its texels [s0, s1] with it (mirrored
    // when flipped), rounding the texel ends that were cut to whole texels.
    static void ClipSpan(float& d0, float& d1, float size, float& s0, float& s1, bool flipped) {
        if (d0 >= 0 && d1 <= size) return;
        // Texels per target pixel. A span of -50 to 150 on a target 200 wide with texels 0 to 100
        // has k 0.5 and loses 25 texels at the low end, leaving 25 to 100. When flipped, the low
        // end shows the high texels, so 0 to 75 remains.
        const float k = (s1 - s0) / (d1 - d0);
        const float cutLow = std::max(0.0f, -d0) * k, cutHigh = std::max(0.0f, d1 - size) * k;
        d0 = std::max(d0, 0.0f);
        d1 = std::min(d1, size);
        if (flipped) {
            if (cutHigh > 0) s0 = std::round(s0 + cutHigh);
            if (cutLow > 0) s1 = std::round(s1 - cutLow);
        } else {
            if (cutLow > 0) s0 = std::round(s0 + cutLow);
            if (cutHigh > 0) s1 = std::round(s1 - cutHigh);
        }
    }

    // Sends the batch in one call and leaves it empty. It is cheap when nothing waits, so the
    // other methods call it freely before they touch SDL directly.
    void Flush() {
        if (_batchTexture && _software) { // undo what a copy may have left on the texture
            SDL_SetTextureColorMod(_batchTexture, 255, 255, 255);
            SDL_SetTextureAlphaMod(_batchTexture, 255);
            SDL_SetTextureBlendMode(_batchTexture, SDL_BLENDMODE_BLEND);
        }
        if (!_indices.empty())
            SDL_RenderGeometry(_renderer, _batchTexture, _vertices.data(), static_cast<int>(_vertices.size()),
                               _indices.data(), static_cast<int>(_indices.size()));
        _vertices.clear();
        _indices.clear();
        _batchTexture = nullptr;
    }

    static constexpr size_t kMaxBatchVertices = 4 * 4096;

    struct Cached {
        SDL_Texture* tex = nullptr;
        int w = 0, h = 0;
        bool opaque = false;
        uint64_t lastDrawn = 0; // frame
    };
    // Big copies (backgrounds, the world map's art) stay direct: a picture of them would cost
    // memory for little time.
    static constexpr size_t kPicturePixels = 256 * 256;
    // The multiplication spreads the owner over the whole word before part is mixed in. A plain
    // xor would give owner 1 with part 2 the same value as owner 2 with part 1.
    struct CacheKeyHash {
        size_t operator()(const CacheKey& k) const {
            return std::hash<uint64_t>()(k.owner * 0x9E3779B97F4A7C15ull ^ k.part);
        }
    };

    // Null for an offscreen backend, which has _surface instead. Code that tests _window is
    // choosing between the two.
    SDL_Window* _window;
    SDL_Renderer* _renderer;
    SDL_Surface* _surface;
    SDL_Texture* _target = nullptr;
    // Size of what is being drawn into: the screen, or the picture during a bake.
    int _w, _h;
    uint64_t _id = NextBackendId();
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // Null either when the batch is empty or when it holds plain coloured quads; _indices tells
    // which.
    SDL_Texture* _batchTexture = nullptr;
    SDL_Texture* _nearestTexture = nullptr; // the texture switched to unfiltered copies
    bool _software = false;
    std::unordered_map<uint64_t, SDL_Texture*> _spriteTextures;
    std::unordered_set<uint64_t> _failedUploads;       // reported once
    std::unordered_map<uint64_t, OpacityGrid> _sheets; // tile sheets' opaque blocks
    int _releaseListener = 0;
    TextCache _text;
    std::unordered_map<CacheKey, Cached, CacheKeyHash> _cached;
    std::unordered_map<PictureKey, Picture, PictureKeyHash> _pictures;
    std::unordered_set<PictureKey, PictureKeyHash> _askedNow, _askedBefore; // copies without a picture
    // Total for _pictures only, raised when one is made and lowered wherever one is dropped.
    size_t _pictureBytes = 0;
    uint64_t _frame = 0;
    bool _baking = false; // drawing into _cached[_bakingKey]
    CacheKey _bakingKey;
    int _screenW = 0, _screenH = 0; // the target's size while baking
    bool _clipped = false;
    SDL_Rect _clip{};
};

} // namespace

std::unique_ptr<Graphics> Graphics::CreateWindow(const std::string& title, int width, int height) {
    // SDL reads this hint when a renderer is created, so it has to be set first.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("Graphics: no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_SHOWN);
    if (!window) {
        Log::Error(std::string("Graphics: cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    // The accelerated renderer waits for the display's refresh; the software one is tried if it
    // cannot be had. Both are asked to support texture targets, which the frame target and the
    // kept pictures need.
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        Log::Error(std::string("Graphics: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The requested size is the fallback if the query fails; otherwise the size the renderer
    // really draws at is used.
    int w = width, h = height;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return std::make_unique<SdlGraphics>(window, renderer, nullptr, w, h);
}

// Returns null for a size that is not positive or when SDL fails. It needs no window, so it does
// not start SDL's video part.
std::unique_ptr<Graphics> Graphics::CreateOffscreen(int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Error(std::string("Graphics: cannot allocate the offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    // The renderer draws into this surface without owning it, so both are handed on together and
    // freed by the backend, or the surface is freed here on failure.
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error(std::string("Graphics: cannot create the software renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<SdlGraphics>(nullptr, renderer, surface, width, height);
}

// Owners start at 1 and each call gives a new one, so keys built with different owners do not meet
// in the cache.
uint64_t Graphics::NewCacheOwner() {
    static uint64_t owner = 0;
    return ++owner;
}

// The plain version for backends without a tile path of their own: an upright quad with uv used as
// given, without the half-texel inset.
void Graphics::DrawTile(const Sprite* sheet, Rect px, Rect uv, Color tint) {
    const Vec2 corners[4] = {
        {px.x, px.y}, {px.x + px.w, px.y}, {px.x + px.w, px.y + px.h}, {px.x, px.y + px.h}};
    const Vec2 uvs[4] = {{uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}, {uv.x, uv.y + uv.h}};
    DrawQuad(sheet, corners, uvs, tint);
}

// The fallback for backends that do not read areas: one ReadPixel per entry, rows from the bottom,
// x running fastest. A width or height that is not positive gives an empty result.
std::vector<Color> Graphics::ReadPixels(int x, int y, int w, int h) {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)));
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            out.push_back(ReadPixel(x + col, y + row));
    return out;
}

namespace Screen {
int Width() {
    return g_screenW;
}
int Height() {
    return g_screenH;
}
// Each side is checked on its own, and one that is not positive keeps its old value: SetSize(0,
// 800) changes the height only.
void SetSize(int width, int height) {
    if (width > 0) g_screenW = width;
    if (height > 0) g_screenH = height;
}
} // namespace Screen

} // namespace maz
