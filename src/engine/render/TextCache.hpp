#pragma once
// Text for the SDL backend (internal): fonts per pixel size and face, laid-out blocks and their
// line textures, kept in a small least-recently-used cache. Text is rendered white and tinted by
// the vertex colour when drawn, so a colour change costs no new texture.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace maz {

struct TextLine {
    std::string text;
    int width = 0; // pixels at the block's font size
    SDL_Texture* texture = nullptr;
    uint64_t serial = 0; // names the texture for the backend's pictures (never reused)
    int texW = 0, texH = 0;
    bool rendered = false;
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0, height = 0; // pixels at the font size the block was rendered at
    float lineSkip = 0;
    float scale = 1; // requested size / rendered size
    int pixelSize = 0;
    bool bold = false;
};

class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The laid-out block, or nullptr when there is nothing to draw (no font, size below a pixel).
    // The pointer stays valid until the next Layout call.
    TextBlock* Layout(std::string_view text, float fontSize, bool bold, float maxWidth);
    SDL_Texture* LineTexture(TextBlock& block, TextLine& line);
    void Clear();
    size_t size() const { return _blocks.size(); }

    // Sizes are rendered at a few steps so that zooming does not render every size.
    static int RenderSize(float fontSize);

private:
    _TTF_Font* Font(int pixelSize, bool bold);
    void Release(TextBlock& block);

    SDL_Renderer* _renderer;
    size_t _capacity;
    bool _ttfInit = false;
    bool _fontMissingLogged = false;
    std::map<std::pair<int, bool>, _TTF_Font*> _fonts;
    std::list<std::pair<std::string, TextBlock>> _blocks; // most recent first
    std::unordered_map<std::string, std::list<std::pair<std::string, TextBlock>>::iterator> _index;
};

} // namespace maz
