// The consent popup: the legal text with its links, one check box for both documents, and the
// submit button.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "framework/legal/LegalService.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/CheckButton.hpp"
#include "ui/HyperLinkOpener.hpp"
#include "ui/LegalPopupComponent.hpp"
#include "ui/SubmitButton.hpp"

namespace maz {

using namespace UiBuild;

// The window is built top down on one background: ribbon, logo, legal text, consent strip, check
// box and submit button. The two link addresses are read from the legal service during the build
// and baked into the text. The check box and submit button get only their sprites here; how they
// react to each other is left to their components.
GameObject* BuildLegalPopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "LegalPopup");
    root->AddComponent<LegalPopupComponent>();
    GameObject* background = PopupBackground(scene, root, {940, 1180});
    TitleRibbon(scene, background, 500, "Welcome!");
    MakeImage(scene, background, "Logo", "logo", {0, 300}, {560, 262})->preserveAspect = true;

    // Opens a colour tag and then a link tag, so the text that follows must close the link first
    // and the colour second.
    auto link = [](const std::string& url) { return "<color=#1f78c8><link=\"" + url + "\">"; };
    Text* legal = MakeText(scene, background, "LegalText",
                           "Before you play, please read our " + link(LegalService::PrivacyUrl) +
                               "privacy policy</link></color> and our " +
                               link(LegalService::TermsOfServiceUrl) + "terms of service</link></color>.",
                           {0, 30}, {800, 240}, 44);
    legal->raycastTarget = true; // takes the clicks on its links
    legal->gameObject().AddComponent<HyperLinkOpener>();

    // The strip spans x -400 to 400. The check box covers -365 to -235 and the caption starts at
    // -190, which leaves 45 units between them.
    GameObject* consent =
        &MakeImage(scene, background, "Consent", "panel_white", {0, -190}, {800, 170})->gameObject();
    MakeText(scene, consent, "Text", "I accept both", {70, 0}, {520, 120}, 46, Ink, true,
             TextAnchor::MiddleLeft);
    // A child of the background, not of the strip, so its y of -190 repeats the strip's own and
    // both must be moved together.
    auto* check = MakeButtonOf<CheckButton>(scene, background, "CheckButton", "check_off", {-300, -190},
                                            {130, 130}, "");
    check->imageChecked = UiSprite("check_on");
    check->imageUnchecked = UiSprite("check_off");
    check->imageCheckedDisabled = UiSprite("check_on_disabled");
    check->imageUncheckedDisabled = UiSprite("check_off_disabled");

    auto* submit = MakeButtonOf<SubmitButton>(scene, background, "SubmitButton", "btn_green", {0, -410},
                                              {520, 150}, "Let's play!");
    submit->imageEnabled = UiSprite("btn_green");
    submit->imageDisabled = UiSprite("btn_disabled");
    return root;
}

} // namespace maz
