// The notice popup: a title, a few lines of text and "OK".
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MessagePopup.hpp"

namespace maz {

using namespace UiBuild;

// The title and text objects are built here for later filling. The text box spans y -200 to 280,
// which leaves 18 below the ribbon and 25 above the button.
GameObject* BuildMessagePopup(Scene& scene, GameObject* parent) {
    GameObject* root = PopupRoot(scene, parent, "MessagePopup");
    root->AddComponent<MessagePopup>();
    GameObject* background = PopupBackground(scene, root, {900, 900});
    TitleRibbon(scene, background, 380, "");
    MakeText(scene, background, "Text", "", {0, 40}, {780, 480}, 40, Ink);
    // BackKeyComponent finds this button by the path "Background.ButtonClose", so its name and its
    // parent must stay.
    MakeButton(scene, background, "ButtonClose", "btn_green", {0, -300}, {340, 150}, "OK");
    return root;
}

} // namespace maz
