#pragma once
// A fruit field in the home scene: the empty or full picture ("Background"), a bar of its growth
// ("Canvas.ProgressBar") and the icon of its fruit ("Canvas.ProgressBar.ImageResource"), which
// pulses while the field is ripe. Redraws its picture on its own state changes and its bar at most
// once a second.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/messaging/Subscription.hpp"

namespace maz {

class AbstractEvent;
class EventDispatcher;
class GameManager;
class HomeFieldService;
class Image;
class ItemDefinitionCollection;
class ProgressBar;
class SpriteRenderer;
struct HomeFieldDefinition;

class HomeFieldComponent : public Component {
    MAZ_COMPONENT(HomeFieldComponent, Component)
public:
    const HomeFieldDefinition* fieldDefinition = nullptr; // set by the home scene
    // Set by the home scene when it has them; otherwise taken from the GameManager.
    HomeFieldService* homeFieldService = nullptr;
    EventDispatcher* eventDispatcher = nullptr;
    const ItemDefinitionCollection* itemDefinitions = nullptr;
    double timeLastUpdate = -1; // game time of the last bar update

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void OnHomeFieldStateChanged(const AbstractEvent& e);
    // The picture and the pulse for the field's state.
    void UpdateState();
    void UpdateProgressBar();

private:
    Ref<GameManager> _gameManager;
    Ref<ProgressBar> _progressBar;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<Image> _imageResource;
    SequenceHandle _animationSequence;
    bool _subscribed = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
