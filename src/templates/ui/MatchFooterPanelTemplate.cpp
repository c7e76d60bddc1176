// The footer along the bottom: four tabs and the settings button.
#include "engine/core/Scene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "templates/ui/UiBuild.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"
#include "ui/MatchFooterPanel.hpp"

namespace maz {

using namespace UiBuild;

// A bar is fixed to the bottom edge, and a table drives the four tabs in it: name, sprite, label
// and the panel method to call. A click on a tab runs that method on the footer component. The
// settings button stands apart from the table and gets no listener here.
GameObject* BuildMatchFooterPanel(Scene& scene, GameObject* parent) {
    GameObject* root = PanelRoot(scene, parent, "MatchFooterPanel");
    auto* footerPanel = root->AddComponent<MatchFooterPanel>();
    GameObject* footer = CreateUIObject(scene, "Footer", root);
    // The anchors span the full width at the bottom, so the width of 0 means no change to the
    // parent's width; only the height of 230 is fixed.
    RectOf(*footer).Set({0, 0}, {1, 0}, {0.5f, 0}, {0, 230}, {0, 0});
    AddImage(footer, UiSprite("footer_bg"));
    // Shifted left to span -500 to 360, which leaves room for the settings button from 375.
    GameObject* panel = Box(scene, footer, "Panel", {-70, 0}, {860, 200});

    struct Tab {
        const char* name;
        const char* sprite;
        const char* label;
        void (MatchFooterPanel::*open)();
    };
    const Tab tabs[4] = {
        {"Worldmap", "tab_worldmap", "Map", &MatchFooterPanel::OpenWorldMap},
        {"Merge", "tab_merge", "Merge", &MatchFooterPanel::OpenMerge},
        {"Skills", "tab_skills", "Skills", &MatchFooterPanel::OpenSkillMenu},
        {"Dungeon", "tab_dungeon", "Dungeon", &MatchFooterPanel::OpenDungeonMenu},
    };
    Ref<MatchFooterPanel> owner(footerPanel);
    for (int i = 0; i < 4; ++i) {
        const Tab& t = tabs[i];
        // Centres fall at -315, -105, 105 and 315; with tabs 190 wide that leaves gaps of 20.
        GameObject* tab =
            Box(scene, panel, t.name, {-315.0f + 210.0f * static_cast<float>(i), 10}, {190, 190});
        AddImage(tab, nullptr, Color::Clear()); // the touch area
        auto* button = tab->AddComponent<Button>();
        // Copied so that the listener does not refer to the local table, which is gone when this
        // function returns.
        auto open = t.open;
        // Holds the reference, not the raw pointer, so a click after the panel is gone finds null
        // and does nothing.
        button->onClick.AddListener([owner, open] {
            if (MatchFooterPanel* f = owner.Get()) (f->*open)();
        });
        MakeImage(scene, tab, "Image", t.sprite, {0, 10}, {160, 160})->raycastTarget = false;
        MakeImage(scene, tab, "Image_hover", std::string(t.sprite) + "_hover", {0, 10}, {160, 160})
            ->raycastTarget = false;
        MakeText(scene, tab, "Label", t.label, {0, -82}, {190, 40}, 30, Color::White(), true);
    }
    MakeButton(scene, footer, "ButtonSettings", "btn_settings", {440, 10}, {130, 130}, "");
    return root;
}

} // namespace maz
