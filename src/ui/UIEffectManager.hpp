#pragma once
// Flies a handful of icons over the interface when currency or items are granted. Lives on the
// object the GameManager makes from the "UIEffectManager" template, next to a screen-space canvas
// under which the particles are created.
//
// SpawnCurrencyEffectCommand: numParticles icons of the currency fly from startPosition to the
// icon of its counter panel (coins: the coins panel, health: the health panel; (0, 0) when there
// is no such panel), each over 2 s, starting 0.1 s after the one before; each is destroyed when it
// arrives. SpawnResourceEffectCommand: the same with the item's icon, to endPosition, over 0.7 s.
// Particles take no pointer hits.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "game/EffectMessages.hpp"
#include "game/IUIManager.hpp"

#include "framework/messaging/Subscription.hpp"
#include <string>

namespace maz {

class Canvas;
class CommandDispatcher;

// Markers on the particle templates; no fields, no behaviour.
class CurrencyParticleComponent : public Component {
    MAZ_COMPONENT(CurrencyParticleComponent, Component)
};
class ResourceParticleComponent : public Component {
    MAZ_COMPONENT(ResourceParticleComponent, Component)
};

class UIEffectManager : public Component, public IInitializedManager {
    MAZ_COMPONENT(UIEffectManager, Component)
public:
    static constexpr float CurrencyFlightSeconds = 2.0f;
    static constexpr float ResourceFlightSeconds = 0.7f;
    static constexpr float ParticleInterval = 0.1f;

    std::string currencyEffectTemplate = "CurrencyParticle";
    std::string resourceEffectTemplate = "ResourceParticle";

    bool IsInitialized() const override { return _initialized; }

    void Start() override;
    void OnDestroy() override;

    void OnSpawnCurrencyEffect(const SpawnCurrencyEffectCommand& cmd);
    void OnSpawnResourceEffect(const SpawnResourceEffectCommand& cmd);

private:
    void Spawn(const std::string& templateName, const std::string& image, Vec3 from, Vec3 to, float seconds,
               int count);

    Ref<Canvas> _canvas;
    CommandDispatcher* _dispatcher = nullptr;
    bool _initialized = false;

private:
    Subscriptions _subscriptions;
};

} // namespace maz
