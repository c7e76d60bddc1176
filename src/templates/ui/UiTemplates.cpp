/*
 * Ties each template name to the function that builds it and hands the pairs to the scene's
 * registry. No object is created here; a builder is only passed on as a function pointer.
 */
#include "templates/ui/UiTemplates.hpp"

#include "engine/core/Scene.hpp"
#include "framework/utilities/GameAssets.hpp"
#include "templates/ui/UiTemplateBuilders.hpp"

namespace maz {

// The assets are set up before the first template is registered, so no builder can be reached by
// its name ahead of them.
void RegisterUiTemplates() {
    UseGameAssets();
    struct Entry {
        const char* name;
        GameObject* (*build)(Scene&, GameObject*);
    };
    // Names are string literals and live as long as the program, as does the table. A name here
    // should equal the one its builder gives the root, as with "MessagePopup", since the two are
    // written separately.
    static constexpr Entry entries[] = {
        {"UIManager", BuildUIManager},
        {"UIEffectManager", BuildUIEffectManager},
        {"CurrencyParticle", BuildCurrencyParticle},
        {"ResourceParticle", BuildResourceParticle},
        {"LegalPopup", BuildLegalPopup},
        {"LevelUpPopup", BuildLevelUpPopup},
        {"LoginBonusPopup", BuildLoginBonusPopup},
        {"PlayLevelPopup", BuildPlayLevelPopup},
        {"SettingsPopup", BuildSettingsPopup},
        {"TamagotchiPopup", BuildTamagotchiPopup},
        {"MatchCancelPopup", BuildMatchCancelPopup},
        {"MatchRewardPopup", BuildMatchRewardPopup},
        {"MatchOverPopup", BuildMatchOverPopup},
        {"MatchDeathPopup", BuildMatchDeathPopup},
        {"MessagePopup", BuildMessagePopup},
        {"HealthPanel", BuildHealthPanel},
        {"CoinsPanel", BuildCoinsPanel},
        {"MatchHeaderPanel", BuildMatchHeaderPanel},
        {"MatchFooterPanel", BuildMatchFooterPanel},
        {"MatchHeaderGoalPanel", BuildMatchHeaderGoalPanel},
        {"MatchHeaderGoalSlot", BuildMatchHeaderGoalSlot},
        {"MatchHeaderVideoStar", BuildMatchHeaderVideoStar},
        {"LoadingScreen", BuildLoadingScreen},
        {"Intro", BuildIntro},
    };
    for (const Entry& e : entries)
        Scene::RegisterTemplate(e.name, e.build);
}

} // namespace maz
