/*
 * Owns the bookkeeping of panels and popups. Start subscribes to the popup commands and creates
 * the fixed panels, which are then only shown and hidden. Popups are created on demand: a show
 * command goes through OpenPopup, which records the new popup in _popups by id and in _openOrder
 * by time, and some handlers then fill in its data. Hide commands take the records out before they
 * hide the popup. References to popups can go empty when the object is destroyed, so lookups test
 * the reference and not just the presence of an entry.
 */
#include "ui/UIManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/platform/Log.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "game/services/MatchService.hpp"
#include "ui/MessagePopup.hpp"
#include "ui/PlayLevelPopupComponent.hpp"
#include "ui/TamagotchiPopupComponent.hpp"
#include "ui/UiContextFromGame.hpp"

namespace maz {

// An entry alone doesn't count: its popup may have been destroyed, or its template may have had no
// popup component.
bool UIManager::IsAnyPopupVisible() const {
    for (const auto& [id, popup] : _popups)
        if (popup) return true;
    return false;
}

bool UIManager::IsPopupOpen(PopupId id) const {
    return GetPopup(id) != nullptr;
}

// Returns null both for an id with no entry and for an entry whose popup is gone, which lets
// IsPopupOpen treat the two alike.
PopupComponent* UIManager::GetPopup(PopupId id) const {
    auto it = _popups.find(id);
    return it == _popups.end() ? nullptr : it->second.Get();
}

PanelComponent* UIManager::FindPanel(PanelId panelId) const {
    auto it = panels.find(panelId);
    return it == panels.end() ? nullptr : it->second.Get();
}

void UIManager::ShowPanel(PanelId panelId) {
    if (PanelComponent* panel = FindPanel(panelId)) panel->Show();
}

void UIManager::HidePanel(PanelId panelId) {
    if (PanelComponent* panel = FindPanel(panelId)) panel->Hide();
    ShowPanel(PanelId::Health);
}

void UIManager::HideAllPanels() {
    for (auto& [id, panel] : panels)
        if (panel) panel->Hide();
}

void UIManager::CreatePanel(PanelId panelId, const std::string& templateName) {
    if (!Scene::HasTemplate(templateName)) {
        Log::Warning("UIManager: no panel template \"" + templateName + "\"");
        return;
    }
    GameObject* obj = scene().Instantiate(templateName);
    PanelComponent* panel = obj ? obj->GetComponent<PanelComponent>() : nullptr;
    if (!panel) Log::Warning("UIManager: template \"" + templateName + "\" has no panel component");
    // Stored even when null; FindPanel then returns null, and showing or hiding that panel does
    // nothing.
    panels[panelId] = panel;
}

void UIManager::Start() {
    UiContext* ctx = UiContext::Of(scene());
    // Falls back to filling the context from the game, so the manager doesn't rely on another
    // component having done it first.
    if (!ctx) ctx = FillUiContextFromGame(scene());
    if (ctx && ctx->commandBus) {
        _dispatcher = &ctx->commandBus->Dispatcher();
        auto& d = *_dispatcher;
        _subscriptions += d.Subscribe<HidePopupCommand>(this, &UIManager::OnHidePopup);
        _subscriptions += d.Subscribe<HideAllPopupsCommand>(this, &UIManager::OnHideAllPopups);
        _subscriptions += d.Subscribe<ShowLegalPopupCommand>(this, &UIManager::OnShowLegalPopup);
        _subscriptions += d.Subscribe<ShowLevelUpPopupCommand>(this, &UIManager::OnShowLevelUpPopup);
        _subscriptions += d.Subscribe<ShowLoginBonusPopupCommand>(this, &UIManager::OnShowLoginBonusPopup);
        _subscriptions += d.Subscribe<ShowPlayLevelPopupCommand>(this, &UIManager::OnShowPlayLevelPopup);
        _subscriptions += d.Subscribe<ShowSettingsPopupCommand>(this, &UIManager::OnShowSettingsPopup);
        _subscriptions += d.Subscribe<ShowTamagotchiPopupCommand>(this, &UIManager::OnShowTamagotchiPopup);
        _subscriptions += d.Subscribe<ShowMatchCancelPopupCommand>(this, &UIManager::OnShowMatchCancelPopup);
        _subscriptions += d.Subscribe<ShowMatchRewardPopupCommand>(this, &UIManager::OnShowMatchRewardPopup);
        _subscriptions += d.Subscribe<ShowMatchOverPopupCommand>(this, &UIManager::OnShowMatchOverPopup);
        _subscriptions += d.Subscribe<ShowMatchDeathPopupCommand>(this, &UIManager::OnShowMatchDeathPopup);
        _subscriptions += d.Subscribe<ShowMessagePopupCommand>(this, &UIManager::OnShowMessagePopup);
    } else {
        Log::Warning("UIManager: no command bus; popups cannot be opened");
    }
    CreatePanel(PanelId::Health, healthPanelTemplate);
    CreatePanel(PanelId::Coins, coinsPanelTemplate);
    CreatePanel(PanelId::MatchHeader, matchHeaderPanelTemplate);
    CreatePanel(PanelId::MatchFooter, matchFooterPanelTemplate);
    // All panels are created first and hidden together, so that only the match header is showing
    // when Start ends.
    HideAllPanels();
    ShowPanel(PanelId::MatchHeader);
    _initialized = true;
}

// Walks from the newest id to the oldest and skips those whose popup no longer exists. If Settings
// was opened before Message and Message is gone, Settings is returned.
PopupComponent* UIManager::TopPopup() const {
    for (auto it = _openOrder.rbegin(); it != _openOrder.rend(); ++it)
        if (PopupComponent* popup = GetPopup(*it)) return popup;
    return nullptr;
}

void UIManager::OnDestroy() {
    _subscriptions.Clear();
    _dispatcher = nullptr;
}

// Returns the new popup, or null when nothing was opened, so callers must test the result before
// filling in data. A popup that is already open is not replaced, and its data stays as it was.
PopupComponent* UIManager::OpenPopup(PopupId id) {
    if (IsPopupOpen(id)) return nullptr;
    // The numeric value of the id is the index, so the template table must keep the order of
    // PopupId.
    const std::string& name = popupTemplates[static_cast<size_t>(id)];
    if (!Scene::HasTemplate(name)) {
        Log::Warning("UIManager: no popup template \"" + name + "\"");
        return nullptr;
    }
    GameObject* obj = scene().Instantiate(name);
    PopupComponent* popup = obj ? obj->GetComponent<PopupComponent>() : nullptr;
    if (!popup) Log::Warning("UIManager: template \"" + name + "\" has no popup component");
    _popups[id] = popup;
    // An id can already be in the list if its earlier popup was destroyed without a hide command;
    // OnHidePopup therefore removes every occurrence.
    _openOrder.push_back(id);
    return popup;
}

void UIManager::OnHidePopup(const HidePopupCommand& cmd) {
    auto it = _popups.find(cmd.popupId);
    if (it == _popups.end()) return;
    // Copied before the erase, which destroys the map's own reference. With the records gone
    // first, the id already counts as closed while Hide runs, and a repeated hide command finds
    // nothing to do.
    Ref<PopupComponent> popup = it->second;
    _popups.erase(it);
    std::erase(_openOrder, cmd.popupId);
    if (popup) popup->Hide();
}

void UIManager::OnHideAllPopups(const HideAllPopupsCommand&) {
    // The map is moved out so that the loop runs over a local copy. Anything Hide sets off that
    // opens or hides popups changes _popups and can't disturb the iteration.
    auto open = std::move(_popups);
    // A moved-from map is valid but its content is unspecified, so it is cleared explicitly.
    _popups.clear();
    _openOrder.clear();
    for (auto& [id, popup] : open)
        if (popup) popup->Hide();
}

void UIManager::OnShowLegalPopup(const ShowLegalPopupCommand&) {
    OpenPopup(PopupId::Legal);
}

void UIManager::OnShowLevelUpPopup(const ShowLevelUpPopupCommand&) {
    OpenPopup(PopupId::LevelUp);
}

void UIManager::OnShowLoginBonusPopup(const ShowLoginBonusPopupCommand&) {
    OpenPopup(PopupId::LoginBonus);
}

void UIManager::OnShowPlayLevelPopup(const ShowPlayLevelPopupCommand& cmd) {
    PopupComponent* popup = OpenPopup(PopupId::PlayLevel);
    // The template decides which component is created, so the type is checked before the cast. A
    // different popup type still opens, only without the level.
    if (popup && popup->Type_()->IsA(PlayLevelPopupComponent::StaticType()))
        static_cast<PlayLevelPopupComponent*>(popup)->level = cmd.level;
}

void UIManager::OnShowSettingsPopup(const ShowSettingsPopupCommand&) {
    OpenPopup(PopupId::Settings);
}

void UIManager::OnShowTamagotchiPopup(const ShowTamagotchiPopupCommand& cmd) {
    PopupComponent* popup = OpenPopup(PopupId::Tamagotchi);
    // The id is set right after creation because the popup's Start reads it to choose the picture
    // and the mood.
    if (popup && popup->Type_()->IsA(TamagotchiPopupComponent::StaticType()))
        static_cast<TamagotchiPopupComponent*>(popup)->tamagotchiId = cmd.tamagotchiId;
}

void UIManager::OnShowMatchCancelPopup(const ShowMatchCancelPopupCommand&) {
    OpenPopup(PopupId::MatchCancel);
}

void UIManager::OnShowMatchRewardPopup(const ShowMatchRewardPopupCommand&) {
    OpenPopup(PopupId::MatchReward);
}

void UIManager::OnShowMatchOverPopup(const ShowMatchOverPopupCommand&) {
    OpenPopup(PopupId::MatchOver);
}

void UIManager::OnShowMatchDeathPopup(const ShowMatchDeathPopupCommand&) {
    OpenPopup(PopupId::MatchDeath);
}

void UIManager::OnShowMessagePopup(const ShowMessagePopupCommand& cmd) {
    // If a message is already open this gives null, so the new title and text are dropped and the
    // first message stays.
    PopupComponent* popup = OpenPopup(PopupId::Message);
    if (popup && popup->Type_()->IsA(MessagePopup::StaticType())) {
        static_cast<MessagePopup*>(popup)->title = cmd.title;
        static_cast<MessagePopup*>(popup)->message = cmd.message;
    }
}

} // namespace maz
