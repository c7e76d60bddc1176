#include "engine/resources/Resources.hpp"

#include "engine/platform/Log.hpp"
#include "engine/resources/DecodeQueue.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <utility>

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
// At most this many bytes of pixels are decoded ahead and not yet taken: what a frame asks for
// beyond it decodes when it is drawn, one picture at a time as without workers.
constexpr size_t kPendingBudget = 16u << 20;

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
    uint32_t decodeFormat = 0;                         // SDL_PIXELFORMAT_*, 0: as decoded
    int decodeWorkers = -1;                            // -1: chosen from the processor count
    std::unique_ptr<DecodeQueue> decoder;              // made on the first prefetch
    std::vector<std::unique_ptr<DecodeQueue>> retired; // stopped; their queued jobs may still be asked for
    size_t pendingBytes = 0; // pixels asked for ahead and not taken yet (kPendingBudget)
    bool decodingStopped = false;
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

// Decoded pixels may be a surface lent the pixels of another (see InFormat): that one goes too.
void FreePixels(SDL_Surface* surface) {
    if (!surface) return;
    auto* owner = static_cast<SDL_Surface*>(surface->userdata);
    SDL_FreeSurface(surface);
    if (owner) SDL_FreeSurface(owner);
}

// The surface in `format`. The two 32-bit orders that differ only in where red and blue sit (what
// PNGs decode to, what the software target draws) are swapped in place: a 1080x1920 picture
// needs no second copy of its 8 MB. Others are converted, or kept as they are when that fails (the
// backend then converts them).
SDL_Surface* InFormat(SDL_Surface* surface, uint32_t format) {
    const uint32_t from = surface->format->format;
    const bool swap = (from == SDL_PIXELFORMAT_ABGR8888 && format == SDL_PIXELFORMAT_ARGB8888) ||
                      (from == SDL_PIXELFORMAT_ARGB8888 && format == SDL_PIXELFORMAT_ABGR8888);
    if (swap && !SDL_MUSTLOCK(surface)) {
        SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(surface->pixels, surface->w, surface->h, 32,
                                                               surface->pitch, format);
        if (view) {
            for (int y = 0; y < surface->h; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                        static_cast<size_t>(y) * surface->pitch);
                for (int x = 0; x < surface->w; ++x) {
                    const uint32_t p = row[x];
                    row[x] = (p & 0xff00ff00u) | ((p >> 16) & 0xffu) | ((p & 0xffu) << 16);
                }
            }
            view->userdata = surface; // freed with the view (FreePixels)
            return view;
        }
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    if (!converted) return surface;
    SDL_FreeSurface(surface);
    return converted;
}

// A file's pixels, decoded on whichever thread: in `format` when one is given, opacity read.
struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
    std::string error; // when there is no surface
    Decoded() = default;
    Decoded(Decoded&& o) noexcept
        : surface(std::exchange(o.surface, nullptr)), opaque(o.opaque), error(std::move(o.error)) {}
    Decoded& operator=(Decoded&& o) noexcept {
        std::swap(surface, o.surface);
        opaque = o.opaque;
        error = std::move(o.error);
        return *this;
    }
    ~Decoded() { FreePixels(surface); }
};

Decoded DecodeFile(const std::string& file, int width, int height, uint32_t format) {
    Decoded d;
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) {
        d.error = IMG_GetError();
        return d;
    }
    if (surface->w != width || surface->h != height) {
        SDL_FreeSurface(surface);
        d.error = "its size changed since it was loaded";
        return d;
    }
    if (format && surface->format->format != format) surface = InFormat(surface, format);
    d.surface = surface;
    d.opaque = IsOpaque(surface);
    return d;
}

} // namespace

struct PendingPixels {
    DecodeQueue* queue = nullptr; // never destroyed (State keeps retired queues)
    size_t bytes = 0;             // counted in State::pendingBytes
    DecodeQueue::JobPtr job;
    Decoded result; // written by the job, read once it is finished
};

namespace {

DecodeQueue* Decoder() {
    State& s = S();
    if (!s.decoder && !s.decodingStopped) {
        int workers = s.decodeWorkers;
        // MAZ_DECODE_WORKERS sets the count for a run (0 turns decoding ahead off: measuring).
        if (const char* env = SDL_getenv("MAZ_DECODE_WORKERS"); workers < 0 && env && *env)
            workers = std::clamp(SDL_atoi(env), 0, 8);
        if (workers < 0) workers = std::clamp(SDL_GetCPUCount() - 1, 0, 3);
        if (workers == 0) return nullptr;
        s.decoder = std::make_unique<DecodeQueue>(workers);
    }
    return s.decoder.get();
}

void CancelPending(Sprite& sprite) {
    S().pendingBytes -= sprite.pending->bytes;
    sprite.pending->queue->Cancel(*sprite.pending->job);
    sprite.pending.reset();
}

// The pending decode's result; it runs here if no worker has started it.
Decoded TakePending(Sprite& sprite) {
    std::shared_ptr<PendingPixels> p = std::move(sprite.pending);
    S().pendingBytes -= p->bytes;
    p->queue->Finish(*p->job);
    return std::move(p->result);
}

SpritePtr MakeSprite(SDL_Surface* surface, int width, int height) {
    auto* raw = new Sprite;
    raw->serial = NextSerial();
    raw->surface = surface;
    raw->width = width;
    raw->height = height;
    raw->opaque = surface && IsOpaque(surface);
    return SpritePtr(raw, [](Sprite* sp) {
        if (sp->pending) CancelPending(*sp);
        FreePixels(static_cast<SDL_Surface*>(sp->surface));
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
    if (sprite.file.empty() || s.missing.count(sprite.path)) {
        if (sprite.pending) CancelPending(sprite);
        return false;
    }
    Decoded d = sprite.pending ? TakePending(sprite)
                               : DecodeFile(sprite.file, sprite.width, sprite.height, s.decodeFormat);
    if (!d.surface) {
        if (s.missing.insert(sprite.path).second)
            Log::Warning("Resources: cannot decode the sprite \"" + sprite.path + "\" (" + d.error + ")");
        return false;
    }
    sprite.surface = std::exchange(d.surface, nullptr);
    sprite.opaque = d.opaque;
    return true;
}

void PrefetchPixels(Sprite& sprite) {
    if (sprite.surface || sprite.texture || sprite.pending || sprite.file.empty()) return;
    State& s = S();
    if (s.missing.count(sprite.path)) return;
    const size_t bytes = static_cast<size_t>(sprite.width) * static_cast<size_t>(sprite.height) * 4;
    if (s.pendingBytes + bytes > kPendingBudget) return;
    DecodeQueue* q = Decoder();
    if (!q) return;
    auto p = std::make_shared<PendingPixels>();
    p->queue = q;
    p->bytes = bytes;
    s.pendingBytes += bytes;
    // The job holds the record it fills (not the sprite, which may go first); it lets go of it
    // once it has run or been cancelled.
    p->job = q->Submit([p, file = sprite.file, w = sprite.width, h = sprite.height, format = s.decodeFormat] {
        p->result = DecodeFile(file, w, h, format);
    });
    sprite.pending = std::move(p);
}

void SetDecodeFormat(uint32_t sdlPixelFormat) {
    S().decodeFormat = sdlPixelFormat;
}

void SetDecodeWorkers(int workers) {
    State& s = S();
    s.decodeWorkers = workers;
    s.decodingStopped = false;
    if (!s.decoder) return;
    // A new queue takes new work; jobs still queued on the old one run when they are needed.
    s.decoder->Stop();
    s.retired.push_back(std::move(s.decoder));
}

void StopDecoding() {
    State& s = S();
    s.decodingStopped = true;
    if (s.decoder) s.decoder->Stop();
}

void DropPixels(Sprite& sprite) {
    if (!sprite.surface || sprite.file.empty()) return;
    FreePixels(static_cast<SDL_Surface*>(sprite.surface));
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
