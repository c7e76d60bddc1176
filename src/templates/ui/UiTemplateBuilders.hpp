/*
 * Declares the functions that build one interface template each, so that the registration table
 * can name them without knowing their files. They share one signature because the table stores
 * them as plain function pointers of a single type. A new template needs its function, a
 * declaration here and a row in that table.
 */
#pragma once
// The builders behind RegisterUiTemplates, one file each.
namespace maz {

// Names are enough here, as the types appear only as references and pointers; a file that defines
// a builder includes the full Scene header.
class GameObject;
class Scene;

GameObject* BuildUIManager(Scene& scene, GameObject* parent);
GameObject* BuildUIEffectManager(Scene& scene, GameObject* parent);
GameObject* BuildCurrencyParticle(Scene& scene, GameObject* parent);
GameObject* BuildResourceParticle(Scene& scene, GameObject* parent);
GameObject* BuildLegalPopup(Scene& scene, GameObject* parent);
GameObject* BuildLevelUpPopup(Scene& scene, GameObject* parent);
GameObject* BuildLoginBonusPopup(Scene& scene, GameObject* parent);
// The new root is placed under the given parent and returned with its panels already built.
GameObject* BuildPlayLevelPopup(Scene& scene, GameObject* parent);
GameObject* BuildSettingsPopup(Scene& scene, GameObject* parent);
GameObject* BuildTamagotchiPopup(Scene& scene, GameObject* parent);
GameObject* BuildMatchCancelPopup(Scene& scene, GameObject* parent);
GameObject* BuildMatchRewardPopup(Scene& scene, GameObject* parent);
GameObject* BuildMatchOverPopup(Scene& scene, GameObject* parent);
GameObject* BuildMatchDeathPopup(Scene& scene, GameObject* parent);
GameObject* BuildMessagePopup(Scene& scene, GameObject* parent);
GameObject* BuildHealthPanel(Scene& scene, GameObject* parent);
GameObject* BuildCoinsPanel(Scene& scene, GameObject* parent);
GameObject* BuildMatchHeaderPanel(Scene& scene, GameObject* parent);
GameObject* BuildMatchFooterPanel(Scene& scene, GameObject* parent);
GameObject* BuildMatchHeaderGoalPanel(Scene& scene, GameObject* parent);
GameObject* BuildMatchHeaderGoalSlot(Scene& scene, GameObject* parent);
GameObject* BuildMatchHeaderVideoStar(Scene& scene, GameObject* parent);
GameObject* BuildLoadingScreen(Scene& scene, GameObject* parent);
GameObject* BuildIntro(Scene& scene, GameObject* parent);

} // namespace maz
