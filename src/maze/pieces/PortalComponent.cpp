/*
 * Runs a portal's countdown from contact to announcement. OnTriggerEnter counts travellers and
 * starts the timer, Update drains it and raises OnObjectEnter, and ReceiveObject takes in an
 * arrival from elsewhere. portalStarted marks a portal that has just received something and holds
 * off new countdowns until ResetPortal runs, once no traveller is counted inside.
 */
#include "maze/pieces/PortalComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/pieces/BlockComponent.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/PortalBlockerComponent.hpp"
#include "maze/pieces/PortalTimeBarComponent.hpp"
#include "maze/player/PlayerComponent.hpp"

namespace maz {

ClassEvent<GameObject&, GameObject&>& PortalComponent::OnObjectEnter() {
    static ClassEvent<GameObject&, GameObject&> e;
    return e;
}

bool PortalComponent::IsTraveller(const GameObject& g) {
    return g.GetComponent<PlayerComponent>() || g.GetComponent<BlockComponent>();
}

namespace {
SpriteRenderer* GlowRenderer(const Ref<GameObject>& glow) {
    GameObject* g = glow.Get();
    return g ? g->GetComponent<SpriteRenderer>() : nullptr;
}
} // namespace

void PortalComponent::Awake() {
    if (SpriteRenderer* sr = GlowRenderer(glow))
        sr->sprite = Resources::LoadSprite(std::string(kInteractableFolder) + "img_teleport-glow_blue");
    portalStarted = false;
    if (isActive) {
        StartGlow();
    } else if (SpriteRenderer* sr = GlowRenderer(glow)) {
        sr->SetEnabled(false);
    }
    objectCounter = 0;
    // Both values are set here, so a _countDownBase assigned before Awake is replaced by 1.5.
    timeRemaining = _countDownBase = 1.5f;
    isTimerStarted = false;
}

void PortalComponent::StartGlow() {
    SpriteRenderer* sr = GlowRenderer(glow);
    if (!sr) return;
    sr->SetEnabled(true);
    sr->color.a = 1;
    // The old fade is ended first; otherwise switching the portal on again would leave two fades
    // working on one alpha.
    Tween::Kill(glow.Get());
    Tween::Fade(sr, 0.4f, 1).SetLoops(-1, LoopType::Yoyo);
}

void PortalComponent::SetActive(bool active) {
    // An unchanged state returns early, so a repeated signal does not restart the glow.
    if (active == isActive) return;
    isActive = active;
    if (active) {
        StartGlow();
    } else if (SpriteRenderer* sr = GlowRenderer(glow)) {
        sr->SetEnabled(false);
    }
}

bool PortalComponent::IsUnlocked() const {
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    return !lock || lock->IsUnlocked();
}

void PortalComponent::SpawnAnimation() {
    // With no name or no such template the portal works on without the effect.
    if (portalAnimation.empty() || !Scene::HasTemplate(portalAnimation)) return;
    if (GameObject* fx = scene().Instantiate(portalAnimation, &gameObject()))
        fx->transform().SetLocalPosition({0, 0, -0.01f});
}

void PortalComponent::ReceiveObject(GameObject& target) {
    // Set before the target is moved in: its arrival is then counted as an entry but starts no
    // countdown, which would send it straight back.
    portalStarted = true;
    Vec3 p = transform().position();
    target.transform().SetPosition({p.x, p.y, 0});
    SpawnAnimation();
    _isPortalAnimationStarted = false;
    if (AudioSource* s = portalSound.Get()) s->Play();
}

void PortalComponent::OnTriggerEnter(GameObject& other) {
    const bool traveller = IsTraveller(other);
    // Keys are taken from the hero alone and before IsUnlocked is asked, so one contact can both
    // unlock the portal and start the wait. A block can use a portal that is already unlocked.
    if (other.GetComponent<PlayerComponent>())
        if (auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>())
            if (MAZManager* m = MAZManager::Find(scene())) lock->InsertKeys(m->GetPlayerKeys());
    if (traveller) ++objectCounter;
    PortalBlockerComponent* blocker = isBlockedZone.Get();
    bool blocked = blocker && blocker->isBlocked;
    // These conditions are tested on entry and not again in Update, so a later change to the
    // blocker or to isActive does not stop a running countdown.
    if (!blocked && !portalStarted && isActive && IsUnlocked() && traveller) {
        isTimerStarted = true;
        timeRemaining = _countDownBase;
        _isPortalAnimationStarted = false;
        // A later entrant that passes the test replaces the earlier one and restarts the full
        // wait.
        portalObject = &other;
    }
}

void PortalComponent::Update() {
    if (!isTimerStarted || !portalObject) return;
    timeRemaining -= scene().time().deltaTime;
    // With 0.75 s of 1.5 s left the bar is at 0.5; the clamp keeps the last, negative step at 0.
    if (PortalTimeBarComponent* bar = timeBar.Get()) bar->SetSize(Clamp01(timeRemaining / _countDownBase));
    // The swirl starts about 1.4 s into the wait, just ahead of the move; the flag keeps it to one
    // per countdown.
    if (timeRemaining < 0.1f && !_isPortalAnimationStarted) {
        SpawnAnimation();
        _isPortalAnimationStarted = true;
    }
    if (timeRemaining < 0) {
        // Timer and handle are cleared before raising, because a listener may move the traveller
        // and so change this portal's state.
        isTimerStarted = false;
        GameObject* traveller = portalObject.Get();
        portalObject.Reset();
        if (traveller) OnObjectEnter().Raise(*traveller, gameObject());
    }
}

void PortalComponent::ResetPortal() {
    portalStarted = false;
    isTimerStarted = false;
    portalObject.Reset();
    if (PortalTimeBarComponent* bar = timeBar.Get()) bar->SetSize(1);
}

void PortalComponent::OnTriggerExit(GameObject& other) {
    if (IsTraveller(other)) {
        --objectCounter;
        if (objectCounter <= 0) {
            // Held at zero so that an unmatched exit cannot make the next entry count as none.
            objectCounter = 0;
            ResetPortal();
        }
    } else if (objectCounter == 0) {
        // Something else leaving an empty portal also resets it; while a traveller is inside, such
        // an exit leaves the countdown alone.
        ResetPortal();
    }
}

} // namespace maz
