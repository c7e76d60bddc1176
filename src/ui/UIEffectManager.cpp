/*
 * Turns two spawn commands into flights of short-lived icons. Each handler looks up the picture in
 * the definitions and settles the end point, then hands both to Spawn, which creates the particles
 * and gives each its own delayed tween. Start must have run with a command bus for the commands to
 * arrive, and OnDestroy ends the subscriptions.
 */
#include "ui/UIEffectManager.hpp"

#include "engine/core/Scene.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "framework/currency/CurrencyDefinition.hpp"
#include "framework/inventory/ItemDefinition.hpp"
#include "framework/messaging/CommandBus.hpp"
#include "game/GameDefinitions.hpp"
#include "ui/CounterPanelComponent.hpp"
#include "ui/UIManager.hpp"
#include "ui/UiContext.hpp"
#include "ui/UiContextFromGame.hpp"

namespace maz {

void UIEffectManager::Start() {
    _canvas = gameObject().GetComponent<Canvas>();
    UiContext* ctx = UiContext::Of(scene());
    // The scene may not have a context yet, so one is filled from the game when none is found.
    if (!ctx) ctx = FillUiContextFromGame(scene());
    if (ctx && ctx->commandBus) {
        _dispatcher = &ctx->commandBus->Dispatcher();
        _subscriptions +=
            _dispatcher->Subscribe<SpawnCurrencyEffectCommand>(this, &UIEffectManager::OnSpawnCurrencyEffect);
        _subscriptions +=
            _dispatcher->Subscribe<SpawnResourceEffectCommand>(this, &UIEffectManager::OnSpawnResourceEffect);
    }
    // Set even when there is no command bus, so it tells that Start has run, not that commands are
    // being received.
    _initialized = true;
}

void UIEffectManager::OnDestroy() {
    if (!_dispatcher) return;
    _subscriptions.Clear();
    _dispatcher = nullptr;
}

void UIEffectManager::OnSpawnCurrencyEffect(const SpawnCurrencyEffectCommand& cmd) {
    UiContext* ctx = UiContext::Of(scene());
    const CurrencyDefinition* def =
        ctx && ctx->definitions
            ? ctx->definitions->currencyDefinitionCollection.FindById(static_cast<int>(cmd.currencyId))
            : nullptr;
    // This target remains when no visible panel takes the icons, as for a currency other than
    // coins or health.
    Vec3 target{0, 0, -1};
    CounterPanelComponent* panel = nullptr;
    if (auto* ui = scene().FindObjectOfType<UIManager>()) {
        if (cmd.currencyId == CurrencyId::Coins) panel = ui->GetPanel<CounterPanelComponent>(PanelId::Coins);
        if (cmd.currencyId == CurrencyId::Health)
            panel = ui->GetPanel<CounterPanelComponent>(PanelId::Health);
    }
    if (panel && !panel->IsVisible()) panel = nullptr; // a hidden counter is not where icons land
    // With no particles nothing will land, so the counter is not held back.
    if (panel && cmd.numParticles > 0) {
        Vec3 icon = panel->GetIconPosition();
        target = {icon.x, icon.y, -1};
        // The hold lasts as long as one flight, so the counter waits until the first icon arrives
        // after 2 s.
        panel->HoldDisplayFor(CurrencyFlightSeconds);
    }
    Spawn(currencyEffectTemplate, def ? def->image : std::string(), cmd.startPosition, target,
          CurrencyFlightSeconds, cmd.numParticles);
}

void UIEffectManager::OnSpawnResourceEffect(const SpawnResourceEffectCommand& cmd) {
    UiContext* ctx = UiContext::Of(scene());
    const ItemDefinition* def =
        ctx && ctx->definitions
            ? ctx->definitions->itemDefinitionCollection.FindById(static_cast<int>(cmd.resourceId))
            : nullptr;
    Spawn(resourceEffectTemplate, def ? def->image : std::string(), cmd.startPosition, cmd.endPosition,
          ResourceFlightSeconds, cmd.numParticles);
}

void UIEffectManager::Spawn(const std::string& templateName, const std::string& image, Vec3 from, Vec3 to,
                            float seconds, int count) {
    // A missing template skips the effect without an error; the grant itself doesn't depend on it.
    if (!Scene::HasTemplate(templateName)) return;
    GameObject* parent = _canvas ? &_canvas->gameObject() : &gameObject();
    SpritePtr sprite = image.empty() ? nullptr : Resources::LoadSprite(image);
    for (int i = 0; i < count; ++i) {
        GameObject* particle = scene().Instantiate(templateName, parent);
        if (!particle) continue;
        particle->transform().SetPosition(from);
        if (Image* img = particle->GetComponent<Image>()) {
            // With no image path or no loaded sprite, the particle keeps the picture of its
            // template.
            if (sprite) img->sprite = sprite;
            img->raycastTarget = false;
        }
        // The callback runs after the flight, when the particle may already have been destroyed
        // with its scene or parent; the Ref then tests false and nothing is destroyed twice.
        Ref<GameObject> ref(particle);
        // The delay grows with the index: the fourth currency icon (i = 3) leaves after 0.3 s and
        // lands at 2.3 s.
        Tween::Move(particle, to, seconds)
            .SetDelay(ParticleInterval * static_cast<float>(i))
            .OnComplete([ref] {
                if (ref) ref->scene().Destroy(ref.Get());
            });
    }
}

} // namespace maz
