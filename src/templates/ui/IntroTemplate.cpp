// The intro: three pages with a picture, a caption and a button to the next page.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/IntroManager.hpp"

namespace maz {

using namespace UiBuild;

// Three pages are built from one table under a root with its own canvas, all centred on the same
// spot and of the same size, so they lie on top of one another. The loop gathers the pages and
// their buttons in table order. Both lists then go to the manager, which decides what is seen.
GameObject* BuildIntro(Scene& scene, GameObject* parent) {
    GameObject* root = Stretch(scene, parent, "Intro");
    root->AddComponent<Canvas>()->sortingOrder = 150;
    AddImage(Stretch(scene, root, "Backdrop"), nullptr, Color{0.10f, 0.06f, 0.09f, 0.7f});
    struct Page {
        const char* picture;
        const char* caption;
        const char* button;
    };
    // Row order is page order. A fourth page needs a new array size, a new loop bound and another
    // button field on the manager.
    const Page pages[3] = {
        {"MAZ/Images/Intro/intro_1", "Guide the hero through\nthe maze to the exit.", "Next"},
        {"MAZ/Images/Intro/intro_2", "Pick up coins and keys.\nKeys open the gates.", "Next"},
        {"MAZ/Images/Intro/intro_3", "Two equal coins merge\ninto a better one.", "Let's go!"},
    };
    // Built inactive-free: the manager hides the pages when it wakes.
    std::vector<Ref<GameObject>> pageRefs;
    std::vector<Button*> buttons;
    for (int i = 0; i < 3; ++i) {
        GameObject* page =
            &MakeImage(scene, root, "Page" + std::to_string(i + 1), "popup_bg", {0, 0}, {940, 1500})
                 ->gameObject();
        MakeImage(scene, page, "Picture", pages[i].picture, {0, 200}, {780, 780})->preserveAspect = true;
        MakeText(scene, page, "Caption", pages[i].caption, {0, -350}, {820, 180}, 50, Ink, true);
        buttons.push_back(
            MakeButton(scene, page, "Button", "btn_green", {0, -580}, {480, 150}, pages[i].button));
        pageRefs.emplace_back(page);
    }
    // This comes after the loop because the indices 0 to 2 are valid only once three buttons have
    // been pushed.
    auto* manager = root->AddComponent<IntroManager>();
    manager->pages = pageRefs;
    manager->Button = buttons[0];
    manager->Button1 = buttons[1];
    manager->Button2 = buttons[2];
    return root;
}

} // namespace maz
