#pragma once
// The interface templates, registered by name with the scene's template registry:
//   managers:  "UIManager", "UIEffectManager", "CurrencyParticle", "ResourceParticle"
//   popups:    "LegalPopup", "LevelUpPopup", "LoginBonusPopup", "PlayLevelPopup", "SettingsPopup",
//              "TamagotchiPopup", "MatchCancelPopup", "MatchRewardPopup", "MatchOverPopup"
//   panels:    "HealthPanel", "MatchHeaderPanel", "MatchFooterPanel", and the goal-based header
//              "MatchHeaderGoalPanel" with its "MatchHeaderGoalSlot" and "MatchHeaderVideoStar"
//   screens:   "LoadingScreen", "Intro"
// Each root object is named after its template. Call once at boot (tests: before instantiating).
namespace maz {

void RegisterUiTemplates();

} // namespace maz
