#pragma once
// Base of every popup: a modal window created from its template when its show command arrives.
//
// Show slides the child "Background" (a UI rect) in from anchored Y 1600 to where the template
// put it, over 1.2 s, then calls OnShowComplete. Hide slides it back out to 1600 and destroys the
// popup's whole object when it gets there. A full-screen "Dim" image, when the template has one,
// fades in with the slide-in and out with the slide-out.
//
// Buttons are wired through WireButton. A pulsed button plays the shared press pulse and acts
// when the pulse ends; a button ignores presses while its own pulse runs. A final button (one
// that grants, charges or closes) acts once: once one final button has acted, every final button
// of the popup stops responding, also during the slide-out. An action that refuses (returns
// false: a level that cannot be played, too few coins) leaves them live.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/tween/Tween.hpp"
#include "ui/UiContext.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace maz {

class AbstractCommand;
class Button;
class RectTransform;

enum class ButtonFeedback { AtOnce, Pulsed };
enum class ButtonRole { Final, Repeatable };

class PopupComponent : public Component {
    MAZ_COMPONENT(PopupComponent, Component)
public:
    static constexpr float SlideFromY = 1600.0f;
    static constexpr float SlideSeconds = 1.2f;
    static constexpr float DimSeconds = 0.3f;

    void Show();
    void Hide();
    virtual void OnShowComplete() {}

    bool isHiding() const { return _hiding; }
    // A final button has acted (or the popup was told to hide).
    bool hasActed() const { return _acted; }

    // Wires a button's click to an action. Returns false when there is no button.
    bool WireButton(Button* button, ButtonFeedback feedback, ButtonRole role, std::function<bool()> action);

    // "Level 7".
    static std::string LevelTitle(int level);

protected:
    UiContext* context() const { return UiContext::Of(scene()); }
    GameObject* FindObject(std::string_view dottedPath) const { return gameObject().FindDotted(dottedPath); }
    template <class T>
    T* Find(std::string_view dottedPath) const {
        return gameObject().FindDotted<T>(dottedPath);
    }
    // Sends on the command bus of the context (nothing without one).
    void SendCommand(const AbstractCommand& command) const;
    static void SetActive(GameObject* obj, bool active) {
        if (obj) obj->SetActive(active);
    }

private:
    void OnPress(const Ref<Button>& button, ButtonFeedback feedback, ButtonRole role,
                 const std::function<bool()>& action);
    void RunAction(ButtonRole role, const std::function<bool()>& action);
    RectTransform* BackgroundRect() const;
    void FadeDim(bool in, float seconds);

    TweenHandle _slide;
    float _dimAlpha = -1; // the template's alpha of "Dim", read at the first fade
    bool _hiding = false;
    bool _acted = false;
};

} // namespace maz
