/*
 * Spreads the loading of many sprites over several frames: SpritesUnder can gather the paths, each
 * Advance call loads the next batch, and the last call runs the activation callback.
 */
#include "ui/SpritePreloadOperation.hpp"

#include "engine/resources/Resources.hpp"

#include <algorithm>
#include <filesystem>

namespace maz {

// A batch size of zero or less becomes 1, since otherwise no call would ever move the loading
// forward.
SpritePreloadOperation::SpritePreloadOperation(std::vector<std::string> spritePaths,
                                               std::function<void()> activate, int spritesPerFrame)
    : _paths(std::move(spritePaths)), _activate(std::move(activate)),
      _perFrame(std::max(1, spritesPerFrame)) {}

std::vector<std::string> SpritePreloadOperation::SpritesUnder(const std::string& resourceFolder) {
    std::vector<std::string> out;
    namespace fs = std::filesystem;
    const fs::path root = fs::path(Resources::Root()) / resourceFolder;
    std::error_code ec;
    if (!fs::is_directory(root, ec)) return out;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".png") continue;
        fs::path rel = fs::relative(it->path(), Resources::Root(), ec);
        rel.replace_extension();
        out.push_back(rel.generic_string());
    }
    std::sort(out.begin(), out.end());
    return out;
}

void SpritePreloadOperation::Advance() {
    if (_done) return;
    for (int i = 0; i < _perFrame && _next < _paths.size(); ++i)
        Resources::LoadSprite(_paths[_next++]);
    // Checked after loading, so the last batch and the activation can share one call; until
    // activation is allowed, further calls load nothing.
    if (_next >= _paths.size() && allowSceneActivation) {
        _done = true;
        if (_activate) _activate();
    }
}

float SpritePreloadOperation::progress() const {
    if (_done) return 1.0f;
    // Avoids dividing zero by zero. With 30 of 60 sprites loaded, the line below gives 0.45.
    if (_paths.empty()) return 0.9f;
    return 0.9f * static_cast<float>(_next) / static_cast<float>(_paths.size());
}

} // namespace maz
