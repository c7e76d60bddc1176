#pragma once
// The scene of a match: links the match service's outcome to the popups. MatchOverEvent opens the
// match-over popup, MatchFinishedEvent the reward popup. Subscribes on its first frame and
// unsubscribes when destroyed; subclasses extend the set-up and destruction steps and may replace
// the handlers.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "framework/messaging/Subscription.hpp"
#include "game/IUIManager.hpp"

namespace maz {

class AbstractEvent;
class Camera;
class CommandBus;
class EventDispatcher;
class GameManager;
class MatchService;

class MatchSceneComponent : public Component {
    MAZ_COMPONENT(MatchSceneComponent, Component)
public:
    // Set by the match screen before the first frame; found through the GameManager otherwise.
    CommandBus* commandBus = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
    MatchService* matchService = nullptr;
    InterfaceRef<IUIManager> uiManager;

    void Start() final;
    void OnDestroy() final;

protected:
    // First-frame set-up: the GameManager and UI manager, the match camera, then SubscribeHandlers.
    virtual void SetUp();
    // Destruction step: UnsubscribeHandlers.
    virtual void TearDown();
    virtual void SubscribeHandlers();
    virtual void UnsubscribeHandlers();
    virtual void OnMatchOver(const AbstractEvent& e);
    virtual void OnMatchFinished(const AbstractEvent& e);

    Ref<GameManager> _gameManager;
    InterfaceRef<IUIManager> _uiManager;
    Ref<Camera> camera; // the camera of the object carrying the MatchCameraComponent

private:
    bool _subscribed = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
