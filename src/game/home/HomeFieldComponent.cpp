/*
 * Shows one home field by reading its state from the service and never changing that state itself.
 * Start finds the child objects, subscribes to state changes and draws once. After that, events
 * for this field refresh the picture and the icon's pulse, while Update refreshes the bar on a
 * timer, since growth advances with the clock and not through events.
 */
#include "game/home/HomeFieldComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/resources/Resources.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/UIAnimationHelper.hpp"
#include "framework/messaging/EventBus.hpp"
#include "framework/utilities/TimeHelper.hpp"
#include "game/GameManager.hpp"
#include "game/home/HomeFieldDefinition.hpp"
#include "game/home/HomeFieldMessages.hpp"
#include "game/home/HomeFieldService.hpp"

namespace maz {

void HomeFieldComponent::Start() {
    _gameManager = GameManager::Find();
    if (GameManager* gameManager = _gameManager.Get(); gameManager && gameManager->HasServices()) {
        // References already set by the home scene are kept; the GameManager fills in just those
        // still null.
        if (!homeFieldService) homeFieldService = &gameManager->homeFieldService();
        if (!eventDispatcher) eventDispatcher = &gameManager->eventDispatcher();
        if (!itemDefinitions) itemDefinitions = &gameManager->definitions().itemDefinitionCollection;
    }
    _progressBar = gameObject().FindDotted<ProgressBar>("Canvas.ProgressBar");
    _spriteRenderer = gameObject().FindDotted<SpriteRenderer>("Background");
    _imageResource = gameObject().FindDotted<Image>("Canvas.ProgressBar.ImageResource");
    if (eventDispatcher) {
        _subscriptions += eventDispatcher->Subscribe<HomeFieldStateChangedEvent>(
            this, &HomeFieldComponent::OnHomeFieldStateChanged);
        _subscribed = true;
    }
    // The field's resourceId serves as an item id; if no item has it, the icon keeps its present
    // sprite.
    if (Image* image = _imageResource.Get(); image && fieldDefinition && itemDefinitions)
        if (const ItemDefinition* item =
                itemDefinitions->FindById(static_cast<int>(fieldDefinition->resourceId)))
            image->sprite = Resources::LoadSprite(item->image);
    // Events report later changes, so the present state has to be drawn here once the children are
    // found.
    UpdateState();
    UpdateProgressBar();
}

void HomeFieldComponent::OnDestroy() {
    if (_subscribed && eventDispatcher) _subscriptions.Clear();
    _subscribed = false;
}

void HomeFieldComponent::OnHomeFieldStateChanged(const AbstractEvent& e) {
    const auto* changed = dynamic_cast<const HomeFieldStateChangedEvent*>(&e);
    // The event reaches every subscribed field, so those with another id ignore it.
    if (changed && fieldDefinition && changed->fieldId == fieldDefinition->fieldId) UpdateState();
}

void HomeFieldComponent::UpdateState() {
    if (!fieldDefinition) return;
    const HomeField* field =
        homeFieldService ? homeFieldService->GetOrCreate(fieldDefinition->fieldId) : nullptr;
    const bool ripe = field && field->state == HomeFieldState::Harvestable;
    if (SpriteRenderer* renderer = _spriteRenderer.Get())
        renderer->sprite =
            Resources::LoadSprite(ripe ? fieldDefinition->spriteFull : fieldDefinition->spriteEmpty);
    Image* icon = _imageResource.Get();
    if (ripe && icon) {
        // A repeated event while the field is ripe must not start a second pulse on top of the
        // running one.
        if (!_animationSequence.IsActive())
            _animationSequence =
                UIAnimationHelper::AnimatePulsate(&icon->gameObject()).SetLoops(-1, LoopType::Yoyo);
    } else {
        // The endless pulse has to be killed, and the scale reset because it may have stopped
        // partway.
        _animationSequence.Kill();
        _animationSequence = {};
        if (icon) icon->transform().SetLocalScale({1, 1, 1});
    }
}

void HomeFieldComponent::Update() {
    const double now = scene().time().time;
    // The initial -1 lets the first frame through. After an update at 10.0, a frame at 10.9 is
    // skipped and one at 11.0 updates.
    if (timeLastUpdate >= 0 && now - timeLastUpdate < 1.0) return;
    timeLastUpdate = now;
    UpdateProgressBar();
}

void HomeFieldComponent::UpdateProgressBar() {
    ProgressBar* bar = _progressBar.Get();
    if (!bar || !fieldDefinition || !homeFieldService) return;
    const HomeField* field = homeFieldService->GetOrCreate(fieldDefinition->fieldId);
    if (!field) return;
    // With timeStart 1000 and timeEnd 1060, the time 1015 gives 15 / 60 = 0.25, and 1090 gives
    // 1.5, clamped to 1. A field that has not started has both times 0; its span of 0 shows an
    // empty bar and avoids dividing by zero.
    const int span = field->timeEnd - field->timeStart;
    const float progress =
        span > 0 ? static_cast<float>(TimeHelper::UtcTime() - field->timeStart) / static_cast<float>(span)
                 : 0.0f;
    bar->progress = Clamp01(progress);
}

} // namespace maz
