#pragma once
// A balance counter (health, coins): an icon ("Background.Image") and a number ("Background.Text")
// that counts toward the balance, one CountIncremental step each time more than 0.05 s of game
// time has passed. On its first frame "Background" drops in from anchored Y 100 (1 s, out-bounce).
// Any currency change re-reads the panel's own balance. While icons fly to it the number waits:
// it starts counting toward the new balance when the first icon lands.
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "framework/currency/CurrencyMessages.hpp"
#include "framework/messaging/Subscription.hpp"
#include "ui/PanelComponent.hpp"

namespace maz {

class EventDispatcher;
class Image;
class Text;

class CounterPanelComponent : public PanelComponent {
    MAZ_COMPONENT(CounterPanelComponent, PanelComponent)
public:
    static constexpr float StepSeconds = 0.05f;
    static constexpr float DropFromY = 100.0f;
    static constexpr float DropSeconds = 1.0f;

    int value = 0;
    int valueDisplayed = 0;
    float timeLastUpdated = 0;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void UpdateValue();
    void UpdateValueDisplayed(bool forceUpdate = false);
    // The icon's world position (screen pixels): where flying icons of this currency land.
    Vec3 GetIconPosition() const;
    void OnCurrencyChanged(const CurrencyChangedEvent& e);
    // Holds the number where it is for that many seconds of game time (icons on their way).
    void HoldDisplayFor(float seconds);

protected:
    virtual int CurrencyIdOfPanel() const = 0;

private:
    Ref<Image> _image;
    Ref<Text> _text;
    EventDispatcher* _events = nullptr;
    float _holdUntil = 0;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
