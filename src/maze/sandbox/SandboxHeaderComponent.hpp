#pragma once
// A plain maze header for the sandbox (tag "MatchHeaderPanel"): the level's title and the coins
// collected out of the level's coins. The game's own header panel takes its place in a match.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/HubTargets.hpp"

#include <string>

namespace maz {

class Text;
class RectTransform;

class SandboxHeaderComponent : public Component, public IMazeHeaderPanel {
    MAZ_COMPONENT(SandboxHeaderComponent, Component)
public:
    Ref<Text> title;
    Ref<Text> coinsText;
    Ref<RectTransform> coinBar; // x scale = collected / all
    int maxCoinNumber = 0;
    int currentCoins = 0;

    void ResetCoinCounter() override;
    void UpdatePanel(bool coinCollected) override;
    void SetTitle(const std::string& text);

    void Start() override;
};

} // namespace maz
