/*
 * Turns strings into measured, wrapped lines and keeps recent results for reuse. Layout looks a
 * block up by text, rounded pixel size, weight and wrap width, or builds it and drops the least
 * recently used blocks beyond the capacity. LineTexture renders a line the first time it is asked
 * for. A block pointer from Layout lasts only until that block is evicted or Clear runs, and its
 * textures go with it.
 */
#include "engine/render/TextCache.hpp"

#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#ifndef MAZ_ASSET_DIR
#define MAZ_ASSET_DIR "assets"
#endif

namespace maz {

namespace {

constexpr int kMaxRenderSize = 256;

int MeasureWidth(TTF_Font* font, const std::string& s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    return TTF_SizeUTF8(font, s.c_str(), &w, &h) == 0 ? w : 0;
}

// Splits one paragraph (no '\n') into lines no wider than maxWidth, breaking at spaces.
void WrapParagraph(TTF_Font* font, std::string_view para, int maxWidth, std::vector<TextLine>& out) {
    if (maxWidth <= 0) {
        TextLine line;
        line.text = std::string(para);
        line.width = MeasureWidth(font, line.text);
        out.push_back(std::move(line));
        return;
    }
    std::string current;
    int currentWidth = 0;
    size_t pos = 0;
    bool any = false;
    while (pos <= para.size()) {
        size_t end = para.find(' ', pos);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(pos, end - pos);
        std::string candidate =
            current.empty() && !any ? std::string(word) : current + " " + std::string(word);
        int w = MeasureWidth(font, candidate);
        // The first word is accepted however wide it is, and a later word that is too wide gets a
        // line of its own, so a line can exceed maxWidth. With a limit of 50, "aa" at 30 stays and
        // "aa bb" at 65 pushes "aa" and starts again from "bb".
        if (w <= maxWidth || !any) {
            current = std::move(candidate);
            currentWidth = w;
        } else {
            out.push_back({current, currentWidth});
            current = std::string(word);
            currentWidth = MeasureWidth(font, current);
        }
        any = true;
        pos = end + 1;
    }
    // Runs for an empty paragraph too, so a blank line in the text keeps its place.
    out.push_back({current, currentWidth});
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, size_t capacity) : _renderer(renderer), _capacity(capacity) {}

TextCache::~TextCache() {
    // Destroys textures made with _renderer, so the renderer must still exist here. Fonts are
    // closed next, before TTF_Quit shuts the library down.
    Clear();
    for (auto& [key, font] : _fonts)
        TTF_CloseFont(font);
    _fonts.clear();
    if (_ttfInit) TTF_Quit();
}

int TextCache::RenderSize(float fontSize) {
    // Written as a negation so that NaN is rejected along with sizes below 1.
    if (!(fontSize >= 1.0f)) return 0;
    int s = static_cast<int>(std::lround(fontSize));
    if (s <= 32) return s;
    // Larger sizes share steps of 4, then 16, to limit the fonts and blocks kept: 50 becomes 52,
    // and 110 becomes 112.
    if (s <= 96) return (s + 2) / 4 * 4;
    return std::min((s + 8) / 16 * 16, kMaxRenderSize);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = _fonts.find(key); it != _fonts.end()) return it->second;
    if (!_ttfInit) {
        if (TTF_Init() != 0) {
            if (!_fontMissingLogged) Log::Error(std::string("Text: SDL_ttf failed: ") + TTF_GetError());
            // Shared by both failure paths, so one message is logged in total. A failed font is
            // not stored, and the next call tries again.
            _fontMissingLogged = true;
            return nullptr;
        }
        _ttfInit = true;
    }
    const std::string file = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
    TTF_Font* font = nullptr;
    for (const std::string& root : {Resources::Root(), std::string(MAZ_ASSET_DIR)}) {
        font = TTF_OpenFont((root + "/" + file).c_str(), pixelSize);
        if (font) break;
    }
    if (!font) {
        if (!_fontMissingLogged) Log::Error("Text: cannot open " + file + ": " + TTF_GetError());
        _fontMissingLogged = true;
        return nullptr;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    _fonts.emplace(key, font);
    return font;
}

TextBlock* TextCache::Layout(std::string_view text, float fontSize, bool bold, float maxWidth) {
    const int px = RenderSize(fontSize);
    if (px <= 0 || text.empty()) return nullptr;
    const float scale = fontSize / static_cast<float>(px);
    // Lines are measured in rendered pixels, so the limit is converted: at size 50 the scale is
    // 50/52, and a maxWidth of 100 becomes 104. The minimum of 1 keeps a tiny limit from turning
    // into 0, which means no wrapping.
    const int wrap = maxWidth > 0 ? std::max(1, static_cast<int>(std::lround(maxWidth / scale))) : 0;

    std::string key;
    key.reserve(text.size() + 16);
    key.append(text);
    // Separates the text from the size, so text ending in digits cannot run into it.
    key.push_back('\0');
    key += std::to_string(px);
    key.push_back(bold ? 'b' : 'r');
    key += std::to_string(wrap);
    if (auto it = _index.find(key); it != _index.end()) {
        // Moves the block to the front as most recently used; splice keeps list iterators valid,
        // so _index needs no update.
        _blocks.splice(_blocks.begin(), _blocks, it->second);
        TextBlock& b = it->second->second;
        // Sizes 50 and 51 both render at 52 and can share a block, so the scale follows the latest
        // request, also for holders of an earlier pointer.
        b.scale = scale;
        return &b;
    }

    TTF_Font* font = Font(px, bold);
    if (!font) return nullptr;
    TextBlock block;
    block.pixelSize = px;
    block.bold = bold;
    block.scale = scale;
    block.lineSkip = static_cast<float>(TTF_FontLineSkip(font));
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view para = text.substr(pos, end - pos);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        WrapParagraph(font, para, wrap, block.lines);
        pos = end + 1;
    }
    for (const TextLine& l : block.lines)
        block.width = std::max(block.width, static_cast<float>(l.width));
    // The loop above adds at least one line, so the subtraction cannot wrap around. Three lines
    // take two skips plus one full font height.
    block.height = block.lineSkip * static_cast<float>(block.lines.size() - 1) +
                   static_cast<float>(TTF_FontHeight(font));

    _blocks.emplace_front(key, std::move(block));
    _index[key] = _blocks.begin();
    while (_blocks.size() > _capacity) {
        Release(_blocks.back().second);
        // The index entry goes first because its key is read from the block about to be popped.
        _index.erase(_blocks.back().first);
        _blocks.pop_back();
    }
    return &_blocks.front().second;
}

SDL_Texture* TextCache::LineTexture(TextBlock& block, TextLine& line) {
    if (line.rendered) return line.texture;
    // Set before rendering, so a line that fails returns null from then on and is not tried again.
    line.rendered = true;
    if (line.text.empty()) return nullptr;
    TTF_Font* font = Font(block.pixelSize, block.bold);
    if (!font) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return nullptr;
    line.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    line.texW = surface->w;
    line.texH = surface->h;
    SDL_FreeSurface(surface);
    if (line.texture) {
        static uint64_t serial = uint64_t{1} << 62; // apart from the sprites' serials
        line.serial = ++serial;
        SDL_SetTextureBlendMode(line.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(line.texture, SDL_ScaleModeLinear);
    }
    return line.texture;
}

void TextCache::Release(TextBlock& block) {
    for (TextLine& l : block.lines)
        if (l.texture) SDL_DestroyTexture(l.texture);
    block.lines.clear();
}

void TextCache::Clear() {
    for (auto& [key, block] : _blocks)
        Release(block);
    _blocks.clear();
    _index.clear();
}

} // namespace maz
