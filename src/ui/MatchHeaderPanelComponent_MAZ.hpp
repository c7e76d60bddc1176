#pragma once
// The maze header: the coins of the running level (counted against the coins the level had when
// it loaded, with a bar that fills and a cap at the end), the hero's XP, level and maximum health,
// and a cancel button ("ButtonCancel", pulsed: opens the match-cancel popup).
//
// The maze manager and the host's view switches call ResetCoinCounter and then UpdatePanel when a
// level loads; the event hub calls UpdatePanel(true) for each collected coin; other callers (a won
// fight) call UpdatePanel() to redraw. With no coins in the level the coin bar and the cancel
// button are hidden. Callers find the header by its tag "MatchHeaderPanel"; it registers itself
// with the event hub (tag "EventListener") on its first frame.
//
// While no character is known the hero's row (the parent of `level`) is hidden and the coin bar
// sits centred vertically in the header; when the row shows, the coin bar goes back to its place.
#include "engine/core/Handle.hpp"
#include "ui/MazeUiTargets.hpp"
#include "ui/PanelComponent.hpp"

namespace maz {

class GameObject;
class Text;

class MatchHeaderPanelComponent_MAZ : public PanelComponent, public IMazeHeaderPanel {
    MAZ_COMPONENT(MatchHeaderPanelComponent_MAZ, PanelComponent)
public:
    static constexpr const char* Tag = "MatchHeaderPanel";

    // Designer references into the template.
    Ref<Text> currentPoints, goalType;
    Ref<GameObject> colorGoalReached, colorGoalNotReached;
    Ref<Text> CoinsAmount, MaxCoinAmount;
    Ref<GameObject> CoinBar, CoinBarEnd, CompleteCoinBar;
    Ref<Text> XPAmount, MaxXPAmount, MaxHealthAmount, level;
    Ref<GameObject> XPBar, XPBarEnd;

    int maxCoinNumber = 0;
    int currentCoins = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void ResetCoinCounter() override;
    void UpdatePanel(bool coinCollected = false) override;

private:
    void RegisterWithHub();
    void PlaceCoinBar(bool heroRowShown);

    Ref<GameObject> _buttonCancel;
    Ref<GameObject> _MAZCanvas;
    Ref<GameObject> _playerManager;
    float _coinBarHomeY = 0; // the coin bar's y in the template, beside the hero's row
};

} // namespace maz
