/*
 * Builds the scene's UiContext out of the running GameManager. It finds the manager, gives up with
 * nullptr when there is none or its services are not up, gathers the addresses of its buses,
 * services and switches in a local context, and stores that in the scene. Those addresses are
 * borrowed from the manager; the three callbacks go through a Ref to it instead.
 */
#include "ui/UiContextFromGame.hpp"

#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "framework/rewardedvideo/RewardedVideoManager.hpp"
#include "game/GameManager.hpp"
#include "ui/UiContext.hpp"

namespace maz {

UiContext* FillUiContextFromGame(Scene& scene) {
    // The search by type covers a manager on an object of another name, and a "GameManager" object
    // that lacks the component.
    GameObject* obj = scene.Find("GameManager");
    GameManager* gm = obj ? obj->GetComponent<GameManager>() : nullptr;
    if (!gm) gm = scene.FindObjectOfType<GameManager>();
    // Giving up here leaves a context set earlier as it was.
    if (!gm || !gm->HasServices()) return nullptr;
    UiContext ctx;
    ctx.commandBus = &gm->commandBus();
    ctx.eventBus = &gm->eventBus();
    ctx.queryBus = &gm->queryBus();
    ctx.currencyService = &gm->currencyService();
    ctx.inventoryService = &gm->inventoryService();
    ctx.worldMapService = &gm->worldMapService();
    ctx.matchService = &gm->matchService();
    ctx.loginBonusService = &gm->loginBonusService();
    ctx.dataProtectionService = &gm->dataProtectionService();
    ctx.tamagotchiService = &gm->tamagotchiService();
    ctx.definitions = &gm->definitions();
    ctx.prefs = &PreferenceStore::Global();
    ctx.isOptionPopUpOpen = &gm->isOptionPopUpOpen;
    ctx.isMusicRunning = &gm->isMusicRunning;
    // Each callback asks the Ref again when it is called, and does nothing or gives nullptr when
    // no manager comes back.
    Ref<GameManager> game(gm);
    ctx.setMusic = [game](bool on) {
        if (GameManager* g = game.Get()) g->SetMusic(on);
    };
    ctx.showRewardedVideo = [game](const std::string& placement) {
        if (GameManager* g = game.Get())
            if (RewardedVideoManager* videos = g->rewardedVideoManager())
                videos->ShowRewardedVideo(placement);
    };
    ctx.worldMap = [game]() -> GameObject* {
        GameManager* g = game.Get();
        return g ? g->worldMap.Get() : nullptr;
    };
    UiContext::Set(scene, std::move(ctx));
    // ctx is local and moved from by now, so the caller gets the scene's own one.
    return UiContext::Of(scene);
}

} // namespace maz
