/*
 * Carries the slide, the dimming and the button rules that concrete popups share. A derived Start
 * wires its buttons and calls Show; a press then runs through OnPress, which may wait for a pulse,
 * into RunAction. The flag _acted locks the final buttons and _hiding marks a popup on its way
 * out, which also drops actions still waiting for their pulse. Hide ends by destroying the whole
 * object, so callbacks hold Refs and check them before use.
 */
#include "ui/PopupComponent.hpp"

#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/messaging/CommandBus.hpp"

namespace maz {

std::string PopupComponent::LevelTitle(int level) {
    return "Level " + std::to_string(level);
}

RectTransform* PopupComponent::BackgroundRect() const {
    GameObject* background = gameObject().FindChild("Background");
    return background ? background->GetComponent<RectTransform>() : nullptr;
}

void PopupComponent::FadeDim(bool in, float seconds) {
    GameObject* dim = gameObject().FindChild("Dim");
    Image* image = dim ? dim->GetComponent<Image>() : nullptr;
    if (!image) return;
    // The template's alpha has to be saved before the next line zeroes it. The negative start
    // value marks it as unread, so later fades do not mistake a half-faded alpha for the original.
    if (_dimAlpha < 0) _dimAlpha = image->color.a;
    if (in) image->color.a = 0;
    Tween::Fade(image, in ? _dimAlpha : 0.0f, seconds);
}

void PopupComponent::Show() {
    RectTransform* rect = BackgroundRect();
    if (!rect) return;
    Ref<PopupComponent> self(this);
    _slide.Kill();
    // From makes 1600 the starting point and the rect's present position the target.
    _slide = Tween::AnchorPosY(rect, SlideFromY, SlideSeconds).From().OnComplete([self] {
        if (self) self->OnShowComplete();
    });
    FadeDim(true, DimSeconds);
}

void PopupComponent::Hide() {
    _hiding = true;
    // Locks the final buttons too when the popup is closed from elsewhere, not by one of its own
    // buttons.
    _acted = true;
    _slide.Kill();
    RectTransform* rect = BackgroundRect();
    if (!rect) {
        scene().Destroy(&gameObject());
        return;
    }
    Ref<GameObject> root(&gameObject());
    // Without From the slide starts where the background is now, so hiding during the slide-in
    // does not make it jump.
    _slide = Tween::AnchorPosY(rect, SlideFromY, SlideSeconds).OnComplete([root] {
        if (root) root->scene().Destroy(root.Get());
    });
    // Half the slide time: the dim is gone after 0.6 s of the 1.2 s slide.
    FadeDim(false, SlideSeconds * 0.5f);
}

void PopupComponent::SendCommand(const AbstractCommand& command) const {
    if (UiContext* ctx = context(); ctx && ctx->commandBus) ctx->commandBus->Dispatch(command);
}

bool PopupComponent::WireButton(Button* button, ButtonFeedback feedback, ButtonRole role,
                                std::function<bool()> action) {
    if (!button) return false;
    Ref<PopupComponent> self(this);
    Ref<Button> ref(button);
    button->onClick.AddListener([self, ref, feedback, role, action = std::move(action)] {
        if (PopupComponent* popup = self.Get()) popup->OnPress(ref, feedback, role, action);
    });
    return true;
}

void PopupComponent::OnPress(const Ref<Button>& button, ButtonFeedback feedback, ButtonRole role,
                             const std::function<bool()>& action) {
    Button* b = button.Get();
    if (!b) return;
    if (role == ButtonRole::Final && _acted) return;
    if (feedback == ButtonFeedback::AtOnce) {
        RunAction(role, action);
        return;
    }
    GameObject* obj = &b->gameObject();
    if (Tween::IsTweening(obj)) return;           // its pulse is still running
    if (role == ButtonRole::Final) _acted = true; // no other final button while this one pulses
    Ref<PopupComponent> self(this);
    UIAnimationHelper::OnComplete(UIAnimationHelper::AnimateButton(obj), [self, role, action] {
        PopupComponent* popup = self.Get();
        if (!popup || popup->_hiding) return; // closed from elsewhere meanwhile
        popup->RunAction(role, action);
    });
}

void PopupComponent::RunAction(ButtonRole role, const std::function<bool()>& action) {
    if (role == ButtonRole::Final) {
        // Set before the call, so a press that arrives while the action runs is ignored.
        _acted = true;
        if (!action()) _acted = _hiding; // refused: the buttons stay live unless the popup is leaving
        return;
    }
    action();
}

} // namespace maz
