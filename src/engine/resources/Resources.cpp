#include "engine/resources/Resources.hpp"

#include "engine/platform/Log.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>

#ifndef MAZ_ASSET_DIR
#define MAZ_ASSET_DIR "assets"
#endif

namespace maz {

namespace {

// Per-sprite settings from the sprite manifest. Each field is optional at every level; a sprite takes
// each field from its own entry, else from the longest folder prefix that sets it, else defaults.
struct SpriteFields {
    std::optional<float> ppu;
    std::optional<Vec2> pivot;
    std::optional<std::array<int, 4>> border;
};

struct Manifest {
    SpriteFields defaults;
    std::vector<std::pair<std::string, SpriteFields>> folders; // longest prefix first
    std::unordered_map<std::string, SpriteFields> sprites;
};

constexpr size_t kRecentSprites = 64; // kept alive after their last user went

struct State {
    std::string root = MAZ_ASSET_DIR;
    std::string manifestPath = "sprites.json";
    std::optional<Manifest> manifest; // loaded on first sprite load
    std::unordered_map<std::string, std::weak_ptr<Sprite>> sprites;
    std::deque<SpritePtr> recent;            // the last sprites asked for, oldest first
    std::unordered_set<std::string> missing; // paths already reported
    std::vector<std::pair<int, std::function<void(uint64_t)>>> releaseListeners;
    int nextListener = 0;
    bool imageInit = false;
};

State& S() {
    static State* s = new State; // never destroyed: sprites may outlive every other static
    return *s;
}

uint64_t NextSerial() {
    static uint64_t serial = 0;
    return ++serial;
}

// Whole-file read through SDL, so the same code reads the packaged assets on Android.
bool ReadFile(const std::string& path, std::string& out) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return false;
    out.clear();
    char buf[16384];
    size_t n;
    SDL_ClearError();
    while ((n = SDL_RWread(rw, buf, 1, sizeof buf)) > 0)
        out.append(buf, n);
    const bool failed = *SDL_GetError() != '\0'; // a folder opens but cannot be read
    SDL_RWclose(rw);
    return !failed;
}

SpriteFields ParseFields(const nlohmann::json& j) {
    SpriteFields f;
    if (!j.is_object()) return f;
    if (auto it = j.find("ppu"); it != j.end() && it->is_number()) {
        float ppu = it->get<float>();
        if (ppu > 0) f.ppu = ppu;
    }
    if (auto it = j.find("pivot");
        it != j.end() && it->is_array() && it->size() == 2 && (*it)[0].is_number() && (*it)[1].is_number())
        f.pivot = Vec2{(*it)[0].get<float>(), (*it)[1].get<float>()};
    if (auto it = j.find("border"); it != j.end() && it->is_array() && it->size() == 4) {
        std::array<int, 4> b{};
        bool ok = true;
        for (size_t i = 0; i < 4; ++i) {
            if (!(*it)[i].is_number())
                ok = false;
            else
                b[i] = std::max(0, (*it)[i].get<int>());
        }
        if (ok) f.border = b;
    }
    return f;
}

Manifest LoadManifest(const std::string& root, const std::string& manifestPath) {
    Manifest m;
    const std::string path = root + "/" + manifestPath;
    std::string text;
    if (!ReadFile(path, text)) return m; // no manifest: defaults everywhere
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Warning("Resources: " + path + " is not valid JSON; using default sprite settings");
        return m;
    }
    if (auto it = j.find("defaults"); it != j.end()) m.defaults = ParseFields(*it);
    if (auto it = j.find("folders"); it != j.end() && it->is_object())
        for (auto& [prefix, fields] : it->items())
            m.folders.emplace_back(prefix, ParseFields(fields));
    std::stable_sort(m.folders.begin(), m.folders.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    if (auto it = j.find("sprites"); it != j.end() && it->is_object())
        for (auto& [name, fields] : it->items())
            m.sprites.emplace(name, ParseFields(fields));
    return m;
}

const Manifest& CurrentManifest() {
    State& s = S();
    if (!s.manifest) s.manifest = LoadManifest(s.root, s.manifestPath);
    return *s.manifest;
}

template <class T>
T Pick(const std::string& path, std::optional<T> SpriteFields::*field, T fallback) {
    const Manifest& m = CurrentManifest();
    if (auto it = m.sprites.find(path); it != m.sprites.end() && (it->second.*field))
        return *(it->second.*field);
    for (const auto& [prefix, fields] : m.folders)
        if (path.compare(0, prefix.size(), prefix) == 0 && (fields.*field)) return *(fields.*field);
    if (m.defaults.*field) return *(m.defaults.*field);
    return fallback;
}

void ReportMissing(const std::string& path, const std::string& why) {
    if (S().missing.insert(path).second)
        Log::Warning("Resources: no sprite at \"" + path + "\" (" + why + ")");
}

// Every pixel fully opaque. 32-bit pixels are read as words against the alpha mask (one compare a
// pixel, stopping at the first see-through one); other formats go through SDL per pixel.
bool IsOpaque(SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (!SDL_ISPIXELFORMAT_ALPHA(f->format) && !f->palette) return true;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return false;
    bool opaque = true;
    const int bpp = f->BytesPerPixel;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const uint8_t* row =
            static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
        if (bpp == 4 && f->Amask) {
            const uint32_t mask = f->Amask;
            for (int x = 0; x < surface->w; ++x) {
                uint32_t px;
                std::memcpy(&px, row + static_cast<size_t>(x) * 4, 4);
                if ((px & mask) != mask) {
                    opaque = false;
                    break;
                }
            }
            continue;
        }
        for (int x = 0; x < surface->w; ++x) {
            uint32_t px = 0;
            std::memcpy(&px, row + x * bpp, static_cast<size_t>(std::min(bpp, 4)));
            uint8_t r, g, b, a;
            SDL_GetRGBA(px, surface->format, &r, &g, &b, &a);
            if (a != 255) {
                opaque = false;
                break;
            }
        }
    }
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return opaque;
}

SpritePtr MakeSprite(SDL_Surface* surface, int width, int height) {
    auto* raw = new Sprite;
    raw->serial = NextSerial();
    raw->surface = surface;
    raw->width = width;
    raw->height = height;
    raw->opaque = surface && IsOpaque(surface);
    return SpritePtr(raw, [](Sprite* sp) {
        if (sp->surface) SDL_FreeSurface(static_cast<SDL_Surface*>(sp->surface));
        for (auto& [id, listener] : S().releaseListeners)
            listener(sp->serial);
        delete sp;
    });
}

// Width and height from a PNG's header (signature, then the IHDR chunk); false when the file is
// missing or no PNG.
bool PngSize(const std::string& file, int& width, int& height, std::string& why) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) {
        why = SDL_GetError();
        return false;
    }
    uint8_t head[24];
    const size_t n = SDL_RWread(rw, head, 1, sizeof head);
    SDL_RWclose(rw);
    static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0) {
        why = "not a PNG file";
        return false;
    }
    auto be32 = [&](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 16384 || h > 16384) {
        why = "bad PNG size";
        return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

void KeepRecent(const SpritePtr& sprite) {
    State& s = S();
    s.recent.push_back(sprite);
    if (s.recent.size() > kRecentSprites) s.recent.pop_front();
}

} // namespace

namespace Resources {

void SetManifestPath(const std::string& manifestPath) {
    State& s = S();
    if (s.manifestPath == manifestPath) return;
    s.manifestPath = manifestPath;
    s.manifest.reset();
    s.sprites.clear();
}

void SetRoot(const std::string& assetRoot) {
    State& s = S();
    if (s.root == assetRoot) return;
    s.root = assetRoot;
    s.manifest.reset();
    s.sprites.clear();
    s.recent.clear();
    s.missing.clear();
}

const std::string& Root() {
    return S().root;
}

std::string FullPath(const std::string& resourcePath, const std::string& extension) {
    // An absolute path names a file outside the asset folder (a designer's own map and tileset).
    if (!resourcePath.empty() && resourcePath.front() == '/') return resourcePath + extension;
    return S().root + "/" + resourcePath + extension;
}

SpritePtr LoadSprite(const std::string& path) {
    State& s = S();
    if (auto it = s.sprites.find(path); it != s.sprites.end()) {
        if (SpritePtr alive = it->second.lock()) {
            KeepRecent(alive);
            return alive;
        }
        s.sprites.erase(it);
    }
    if (s.missing.count(path)) return nullptr;
    if (path.empty() || path.back() == '/') {
        ReportMissing(path, "a folder, not a sprite");
        return nullptr;
    }
    if (!s.imageInit) {
        IMG_Init(IMG_INIT_PNG);
        s.imageInit = true;
    }
    const std::string file = FullPath(path, ".png");
    int width = 0, height = 0;
    std::string why;
    if (!PngSize(file, width, height, why)) {
        ReportMissing(path, why);
        return nullptr;
    }
    SpritePtr sprite = MakeSprite(nullptr, width, height);
    sprite->path = path;
    sprite->file = file;
    sprite->pixelsPerUnit = Pick<float>(path, &SpriteFields::ppu, 100.0f);
    sprite->pivot = Pick<Vec2>(path, &SpriteFields::pivot, Vec2{0.5f, 0.5f});
    sprite->border = Pick<std::array<int, 4>>(path, &SpriteFields::border, {0, 0, 0, 0});
    s.sprites[path] = sprite;
    KeepRecent(sprite);
    return sprite;
}

bool DecodePixels(Sprite& sprite) {
    if (sprite.surface) return true;
    State& s = S();
    if (sprite.file.empty() || s.missing.count(sprite.path)) return false;
    SDL_Surface* surface = IMG_Load(sprite.file.c_str());
    if (surface && (surface->w != sprite.width || surface->h != sprite.height)) {
        SDL_FreeSurface(surface);
        surface = nullptr;
        SDL_SetError("its size changed since it was loaded");
    }
    if (!surface) {
        if (s.missing.insert(sprite.path).second)
            Log::Warning("Resources: cannot decode the sprite \"" + sprite.path + "\" (" + IMG_GetError() +
                         ")");
        return false;
    }
    sprite.surface = surface;
    sprite.opaque = IsOpaque(surface);
    return true;
}

void DropPixels(Sprite& sprite) {
    if (!sprite.surface || sprite.file.empty()) return;
    SDL_FreeSurface(static_cast<SDL_Surface*>(sprite.surface));
    sprite.surface = nullptr;
}

int AddReleaseListener(std::function<void(uint64_t)> listener) {
    State& s = S();
    s.releaseListeners.emplace_back(++s.nextListener, std::move(listener));
    return s.nextListener;
}

void RemoveReleaseListener(int id) {
    std::erase_if(S().releaseListeners, [id](const auto& l) { return l.first == id; });
}

SpritePtr CreateSprite(const std::string& name, int width, int height, const uint8_t* rgba,
                       float pixelsPerUnit, Vec2 pivot) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    if (rgba) {
        for (int y = 0; y < height; ++y)
            std::copy_n(rgba + static_cast<size_t>(y) * width * 4, static_cast<size_t>(width) * 4,
                        static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
    } else {
        SDL_FillRect(surface, nullptr, 0xffffffffu);
    }
    SpritePtr sprite = MakeSprite(surface, width, height);
    sprite->path = name;
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    sprite->pivot = pivot;
    return sprite;
}

std::optional<std::string> LoadText(const std::string& path) {
    static const char* const kExtensions[] = {"", ".txt", ".csv", ".json"};
    if (path.empty()) return std::nullopt;
    std::string content;
    for (const char* ext : kExtensions)
        if (ReadFile(FullPath(path, ext), content)) return content;
    return std::nullopt;
}

void Clear() {
    State& s = S();
    s.manifest.reset();
    s.sprites.clear();
    s.recent.clear();
    s.missing.clear();
}

} // namespace Resources

} // namespace maz
