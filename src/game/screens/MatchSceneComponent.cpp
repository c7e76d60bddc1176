/*
 * Carries match events to popup commands. Start runs SetUp, which fills in the services and then
 * subscribes; OnDestroy runs TearDown, which unsubscribes. Start and OnDestroy are final, so
 * subclasses hook into the virtual steps instead.
 */
#include "game/screens/MatchSceneComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/Camera.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/messaging/MatchMessages.hpp"
#include "game/GameManager.hpp"
#include "game/IUIManager.hpp"
#include "game/PopupMessages.hpp"
#include "game/screens/MatchCameraComponent.hpp"

namespace maz {

void MatchSceneComponent::Start() {
    SetUp();
}

void MatchSceneComponent::OnDestroy() {
    TearDown();
}

void MatchSceneComponent::SetUp() {
    _gameManager = GameManager::Find();
    GameManager* gameManager = _gameManager.Get();
    if (gameManager && gameManager->HasServices()) {
        // Values set beforehand win; the GameManager only fills the gaps, and only once it has its
        // services.
        if (!commandBus) commandBus = &gameManager->commandBus();
        if (!eventDispatcher) eventDispatcher = &gameManager->eventDispatcher();
        if (!matchService) matchService = &gameManager->matchService();
    }
    _uiManager = uiManager;
    if (!_uiManager)
        if (GameManager* gm = GameManager::Find()) _uiManager = gm->uiManager();
    // The camera is found through its marker component, so its object may have any name. Without a
    // marker camera stays empty.
    if (auto* marker = scene().FindObjectOfType<MatchCameraComponent>())
        camera = marker->gameObject().GetComponent<Camera>();
    // Last, because it needs the event dispatcher that may only just have been found.
    SubscribeHandlers();
}

void MatchSceneComponent::TearDown() {
    UnsubscribeHandlers();
}

void MatchSceneComponent::SubscribeHandlers() {
    // The flag keeps a repeated call from subscribing twice, which would dispatch each popup
    // command twice per event. Without a dispatcher it stays false, so a later call can still
    // subscribe.
    if (!eventDispatcher || _subscribed) return;
    _subscriptions += eventDispatcher->Subscribe<MatchOverEvent>(this, &MatchSceneComponent::OnMatchOver);
    _subscriptions +=
        eventDispatcher->Subscribe<MatchFinishedEvent>(this, &MatchSceneComponent::OnMatchFinished);
    _subscribed = true;
}

void MatchSceneComponent::UnsubscribeHandlers() {
    if (!eventDispatcher || !_subscribed) return;
    _subscriptions.Clear();
    _subscribed = false;
}

void MatchSceneComponent::OnMatchOver(const AbstractEvent& /*e*/) {
    if (commandBus) commandBus->Dispatch(ShowMatchOverPopupCommand());
}

void MatchSceneComponent::OnMatchFinished(const AbstractEvent& /*e*/) {
    if (commandBus) commandBus->Dispatch(ShowMatchRewardPopupCommand());
}

} // namespace maz
