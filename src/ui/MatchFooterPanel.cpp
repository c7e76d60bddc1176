/*
 * Switches the four footer tabs. Each Open method first calls Select, which updates the icons, the
 * map and the home controls, and then CallHost, which passes the choice to the game manager's
 * navigation interface. Show returns to the world map tab if another was left selected. The
 * settings button goes a separate way, through the command bus and a shared open flag.
 */
#include "ui/MatchFooterPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Button.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/utilities/Tags.hpp"
#include "game/PopupMessages.hpp"
#include "ui/MenuNavigationHost.hpp"
#include "ui/UiContext.hpp"

namespace maz {

namespace {

// The order must match the values of FooterTab, because Select compares a tab's number with the
// index in this list.
constexpr const char* TabNames[4] = {"Worldmap", "Merge", "Skills", "Dungeon"};

} // namespace

// Runs its lookups once. Both Start and Select call it, so a tab can be selected before the first
// frame. For index 1 the paths are "Footer.Panel.Merge.Image_hover" and
// "Footer.Panel.Merge.Image".
void MatchFooterPanel::FindParts() {
    if (_found) return;
    _found = true;
    for (int i = 0; i < 4; ++i) {
        const std::string tab = std::string("Footer.Panel.") + TabNames[i];
        _iconsHover[i] = gameObject().FindDotted(tab + ".Image_hover");
        _icons[i] = gameObject().FindDotted(tab + ".Image");
    }
    _buttonSettings = gameObject().FindDotted("Footer.ButtonSettings");
}

void MatchFooterPanel::Start() {
    FindParts();
    _MAZGameComponent = scene().FindWithTag(Tags::MAZGameManager);
    // The world map tab starts selected; its hover icon is left as the template has it.
    if (GameObject* icon = _icons[0].Get()) icon->SetActive(false);
    for (int i = 1; i < 4; ++i)
        if (GameObject* hover = _iconsHover[i].Get()) hover->SetActive(false);
    if (GameObject* settings = _buttonSettings.Get())
        if (auto* button = settings->GetComponent<Button>()) {
            Ref<MatchFooterPanel> self(this);
            button->onClick.AddListener([self] {
                if (self) self->OnClickSettings();
            });
        }
}

void MatchFooterPanel::Show() {
    PanelComponent::Show();
    // The footer comes with the world map screen: whatever view was left open when the player went
    // elsewhere (the home screen, a match) goes, and the world map tab is the one lit.
    if (_selected != FooterTab::Worldmap) OpenWorldMap();
    // From() makes the tween begin at DropFromY and end where the footer stands now.
    if (GameObject* footer = gameObject().FindChild("Footer"))
        Tween::MoveY(footer, DropFromY, DropSeconds).From().SetEase(Ease::OutBounce);
}

void MatchFooterPanel::OnClickSettings() {
    UiContext* ctx = UiContext::Of(scene());
    if (!ctx) return;
    // The flag is shared through the context, so a second click while the options are open sends
    // no further command.
    if (ctx->isOptionPopUpOpen && *ctx->isOptionPopUpOpen) return;
    if (ctx->commandBus) ctx->commandBus->Dispatch(ShowSettingsPopupCommand());
    if (ctx->isOptionPopUpOpen) *ctx->isOptionPopUpOpen = true;
}

void MatchFooterPanel::CallHost(FooterTab tab) {
    GameObject* host = _MAZGameComponent.Get();
    // Looks the host up again when the reference is empty, for example when a tab is opened before
    // Start or the manager was created later.
    if (!host) {
        host = scene().FindWithTag(Tags::MAZGameManager);
        _MAZGameComponent = host;
    }
    if (!host) return;
    // The maze host (or a stand-in) through the navigation interface.
    if (auto* nav = host->GetInterface<MenuNavigationHost>()) {
        switch (tab) {
        case FooterTab::Worldmap:
            nav->OpenWorldMap();
            break;
        case FooterTab::Merge:
            nav->StartMerge();
            break;
        case FooterTab::Skills:
            nav->OpenSkillMenu();
            break;
        case FooterTab::Dungeon:
            nav->OpenDungeon();
            break;
        }
        return;
    }
}

// Changes only what is visible and does not call the host. For index 2, the hover icon of that tab
// shows and its plain icon hides; the other three tabs are the other way round.
void MatchFooterPanel::Select(FooterTab tab) {
    FindParts();
    _selected = tab;
    const int selected = static_cast<int>(tab);
    for (int i = 0; i < 4; ++i) {
        if (GameObject* hover = _iconsHover[i].Get()) hover->SetActive(i == selected);
        if (GameObject* icon = _icons[i].Get()) icon->SetActive(i != selected);
    }
    if (UiContext* ctx = UiContext::Of(scene()); ctx && ctx->worldMap)
        if (GameObject* map = ctx->worldMap()) map->SetActive(tab == FooterTab::Worldmap);
    // The way home belongs to the world map view only.
    if (!_homeControls) _homeControls = scene().Find(HomeControlsName);
    if (GameObject* home = _homeControls.Get()) home->SetActive(tab == FooterTab::Worldmap);
}

void MatchFooterPanel::OpenWorldMap() {
    // Selecting comes first, so the tab lights up even when no host is found to answer the call.
    Select(FooterTab::Worldmap);
    CallHost(FooterTab::Worldmap);
}

void MatchFooterPanel::OpenMerge() {
    Select(FooterTab::Merge);
    CallHost(FooterTab::Merge);
}

void MatchFooterPanel::OpenSkillMenu() {
    Select(FooterTab::Skills);
    CallHost(FooterTab::Skills);
}

void MatchFooterPanel::OpenDungeonMenu() {
    Select(FooterTab::Dungeon);
    CallHost(FooterTab::Dungeon);
}

} // namespace maz
