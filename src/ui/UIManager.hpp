#pragma once
// The owner of the screen-space interface. On its first frame it subscribes the popup commands,
// creates the three panels (health, match header, match footer) from their templates, hides them
// all and shows the match header.
//
// Panels are created once and only shown and hidden: screens call HideAllPanels and then
// ShowPanel for the panels they need. Hiding any panel shows the health panel.
//
// Popups are created from their template when their show command arrives, unless that popup is
// open already (a popup is never open twice); HidePopupCommand slides the popup out and takes it
// out of the registry at once, so it can be opened again while the old one is still leaving.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/IUIManager.hpp"
#include "game/PanelId.hpp"
#include "game/PopupId.hpp"
#include "game/PopupMessages.hpp"
#include "ui/PanelComponent.hpp"
#include "ui/PopupComponent.hpp"

#include "framework/messaging/Subscription.hpp"
#include <array>
#include <map>
#include <string>
#include <vector>

namespace maz {

class CommandDispatcher;

class UIManager : public Component, public IUIManager {
    MAZ_COMPONENT(UIManager, Component)
public:
    // Designer data: the template names, in PopupId order, then the four panels.
    std::array<std::string, PopupCount> popupTemplates{
        "LegalPopup",     "LevelUpPopup",    "LoginBonusPopup",  "PlayLevelPopup",
        "SettingsPopup",  "TamagotchiPopup", "MatchCancelPopup", "MatchRewardPopup",
        "MatchOverPopup", "MatchDeathPopup", "MessagePopup"};
    std::string healthPanelTemplate = "HealthPanel";
    std::string coinsPanelTemplate = "CoinsPanel";
    std::string matchHeaderPanelTemplate = "MatchHeaderPanel";
    std::string matchFooterPanelTemplate = "MatchFooterPanel";

    std::map<PanelId, Ref<PanelComponent>> panels;

    bool IsInitialized() const override { return _initialized; }
    bool IsAnyPopupVisible() const override;
    bool IsPopupOpen(PopupId id) const;
    // The open popup (sliding in or shown) of that id, nullptr when there is none.
    PopupComponent* GetPopup(PopupId id) const;
    template <class T>
    T* GetPopup(PopupId id) const {
        PopupComponent* p = GetPopup(id);
        return p && p->Type_()->IsA(T::StaticType()) ? static_cast<T*>(p) : nullptr;
    }

    void ShowPanel(PanelId panelId) override;
    void HidePanel(PanelId panelId) override;
    void HideAllPanels() override;
    template <class T>
    T* GetPanel(PanelId panelId) const {
        PanelComponent* p = FindPanel(panelId);
        return p && p->Type_()->IsA(T::StaticType()) ? static_cast<T*>(p) : nullptr;
    }

    void Start() override;
    void OnDestroy() override;
    // The popup opened last of those still open (the one on top), nullptr when none is.
    PopupComponent* TopPopup() const;

    // Command handlers.
    void OnHidePopup(const HidePopupCommand& cmd);
    void OnHideAllPopups(const HideAllPopupsCommand& cmd);
    void OnShowLegalPopup(const ShowLegalPopupCommand& cmd);
    void OnShowLevelUpPopup(const ShowLevelUpPopupCommand& cmd);
    void OnShowLoginBonusPopup(const ShowLoginBonusPopupCommand& cmd);
    void OnShowPlayLevelPopup(const ShowPlayLevelPopupCommand& cmd);
    void OnShowSettingsPopup(const ShowSettingsPopupCommand& cmd);
    void OnShowTamagotchiPopup(const ShowTamagotchiPopupCommand& cmd);
    void OnShowMatchCancelPopup(const ShowMatchCancelPopupCommand& cmd);
    void OnShowMatchRewardPopup(const ShowMatchRewardPopupCommand& cmd);
    void OnShowMatchOverPopup(const ShowMatchOverPopupCommand& cmd);
    void OnShowMatchDeathPopup(const ShowMatchDeathPopupCommand& cmd);
    void OnShowMessagePopup(const ShowMessagePopupCommand& cmd);

private:
    PanelComponent* FindPanel(PanelId panelId) const;
    void CreatePanel(PanelId panelId, const std::string& templateName);
    // Creates and registers the popup unless it is open; nullptr when it was open already.
    PopupComponent* OpenPopup(PopupId id);

    std::map<PopupId, Ref<PopupComponent>> _popups;
    std::vector<PopupId> _openOrder; // the open popups, the last opened last
    CommandDispatcher* _dispatcher = nullptr;
    bool _initialized = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
