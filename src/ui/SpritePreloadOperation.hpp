#pragma once
// Loads a list of sprites a few per frame (they stay in the resource cache), then, once
// activation is allowed, runs `activate` (which builds the loaded scene) and is done. Progress is
// 0.9 times the share of sprites loaded until then, and 1 after activation.
#include "ui/SceneLoadOperation.hpp"

#include <functional>
#include <string>
#include <vector>

namespace maz {

class SpritePreloadOperation : public SceneLoadOperation {
public:
    SpritePreloadOperation(std::vector<std::string> spritePaths, std::function<void()> activate,
                           int spritesPerFrame = 8);

    // Every PNG under a folder of the asset root, as resource paths ("MAZ/Images/UI" ->
    // "MAZ/Images/UI/btn_green", ...), sorted.
    static std::vector<std::string> SpritesUnder(const std::string& resourceFolder);

    void Advance() override;
    float progress() const override;
    bool isDone() const override { return _done; }

private:
    std::vector<std::string> _paths;
    std::function<void()> _activate;
    size_t _next = 0;
    int _perFrame;
    bool _done = false;
};

} // namespace maz
