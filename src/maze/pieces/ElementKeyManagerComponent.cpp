/*
 * Keeps, for five key colours, which ones the lock needs and which have been inserted, and works
 * out the unlocked state from both on each call instead of storing it. A door first calls
 * InsertKeys with the hero's keys, then IsUnlocked, and on a refusal RefuseTouch, which animates
 * what is still missing. The switch helpers map a colour to its own flag or socket, so the other
 * methods can simply loop over colours.
 */
#include "maze/pieces/ElementKeyManagerComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/pieces/ElementKeyComponent.hpp"

#include <cmath>

namespace maz {

namespace {
// This order is also the order of MissingKeys. A colour left out here would never be checked by
// IsUnlocked and so could not hold the lock shut.
constexpr KeyType kAllKeys[] = {KeyType::SILVER, KeyType::LILAC, KeyType::RED, KeyType::GOLD, KeyType::GREEN};

// The missing key's picture over the maze and its labels, under the hint bubbles.
constexpr int kMissingKeySortingLayer = 8;
constexpr float kMissingKeyScale = 0.9f; // the ground key is 44 px: over half a tile
constexpr float kMissingKeyRise = 12;    // above the sockets
} // namespace

void ElementKeyManagerComponent::SetNeeded(KeyType key, bool needed) {
    switch (key) {
    case KeyType::SILVER:
        silverKeyNeeded = needed;
        break;
    case KeyType::LILAC:
        lilacKeyNeeded = needed;
        break;
    case KeyType::RED:
        redKeyNeeded = needed;
        break;
    case KeyType::GOLD:
        goldKeyNeeded = needed;
        break;
    case KeyType::GREEN:
        greenKeyNeeded = needed;
        break;
    }
}

bool ElementKeyManagerComponent::Needed(KeyType key) const {
    switch (key) {
    case KeyType::SILVER:
        return silverKeyNeeded;
    case KeyType::LILAC:
        return lilacKeyNeeded;
    case KeyType::RED:
        return redKeyNeeded;
    case KeyType::GOLD:
        return goldKeyNeeded;
    case KeyType::GREEN:
        return greenKeyNeeded;
    }
    // Reached only with a value outside the five colours; such a key counts as not needed, so
    // InsertKeys skips it.
    return false;
}

bool* ElementKeyManagerComponent::ActiveFlag(KeyType key) {
    switch (key) {
    case KeyType::SILVER:
        return &isSilverActive;
    case KeyType::LILAC:
        return &isLilacActive;
    case KeyType::RED:
        return &isRedActive;
    case KeyType::GOLD:
        return &isGoldActive;
    case KeyType::GREEN:
        return &isGreenActive;
    }
    return nullptr;
}

bool ElementKeyManagerComponent::Active(KeyType key) const {
    switch (key) {
    case KeyType::SILVER:
        return isSilverActive;
    case KeyType::LILAC:
        return isLilacActive;
    case KeyType::RED:
        return isRedActive;
    case KeyType::GOLD:
        return isGoldActive;
    case KeyType::GREEN:
        return isGreenActive;
    }
    return false;
}

// Returns a reference, so a caller can assign the stored link through it. Green shares the final
// return, because a reference has to refer to something even for a value outside the enum.
Ref<GameObject>& ElementKeyManagerComponent::SocketObject(KeyType key) {
    switch (key) {
    case KeyType::SILVER:
        return silverKeyObject;
    case KeyType::LILAC:
        return lilacKeyObject;
    case KeyType::RED:
        return redKeyObject;
    case KeyType::GOLD:
        return goldKeyObject;
    case KeyType::GREEN:
        break;
    }
    return greenKeyObject;
}

void ElementKeyManagerComponent::Awake() {
    // Only the sockets of needed colours are visible.
    for (KeyType k : kAllKeys)
        if (GameObject* socket = SocketObject(k).Get())
            if (auto* sr = socket->GetComponent<SpriteRenderer>()) sr->SetEnabled(Needed(k));
}

// Only ever adds: a colour absent from the list keeps its flag. An occupied plate calls this on
// every update, which works because setting a flag twice changes nothing and Activate pops the
// socket only the first time.
void ElementKeyManagerComponent::InsertKeys(const std::vector<KeyType>* keys) {
    if (!keys) return;
    for (KeyType k : *keys) {
        if (!Needed(k)) continue;
        if (bool* flag = ActiveFlag(k)) *flag = true;
        if (GameObject* socket = SocketObject(k).Get())
            if (auto* ek = socket->GetComponent<ElementKeyComponent>()) ek->Activate();
    }
}

// A lock that needs no colour at all is unlocked, since the loop finds nothing to object to.
bool ElementKeyManagerComponent::IsUnlocked() const {
    for (KeyType k : kAllKeys)
        if (Needed(k) && !Active(k)) return false;
    return true;
}

} // namespace maz

namespace maz {

std::vector<KeyType> ElementKeyManagerComponent::MissingKeys() const {
    std::vector<KeyType> out;
    for (KeyType k : kAllKeys)
        if (Needed(k) && !Active(k)) out.push_back(k);
    return out;
}

bool ElementKeyManagerComponent::RefuseTouch(GameObject* shake) {
    const std::vector<KeyType> missing = MissingKeys();
    // The running sequence is the guard: without it a second touch would read x0 in mid shake, and
    // the picture would come to rest off its place.
    if (missing.empty() || _feedback.IsActive()) return false;
    Scene& s = scene();
    const float total = kFeedbackSeconds;

    // The picture shakes sideways a few times, dying down, and ends where it was; the feedback
    // lasts on as long as the keys show.
    Ref<GameObject> shaken = shake;
    const float x0 = shake ? shake->transform().localPosition().x : 0;
    auto wobble = Tween::Float(&gameObject(), 0, 1, 0.4f, [shaken, x0](float t) {
        // Looked up again on each tick, because the picture may be destroyed while the shake still
        // runs.
        if (GameObject* g = shaken.Get()) {
            Vec3 p = g->transform().localPosition();
            // Four sine periods of 0.1 s each, with the swing shrinking linearly from 1.6. At t =
            // 0.3125 the angle is 1.25 turns and the sine 1, so dx is 1.6 * 0.6875 = 1.1. The
            // separate case for t >= 1 makes the final offset exactly 0.
            const float dx = t >= 1 ? 0 : std::sin(t * 6.2831853f * 4) * 1.6f * (1 - t);
            g->transform().SetLocalPosition({x0 + dx, p.y, p.z});
        }
    });
    wobble.SetEase(Ease::Linear);
    // 0.4 s of shake plus a pause of 0.8 s fills the whole 1.2 s, so further touches are turned
    // away for as long as the icons last.
    _feedback = Tween::Sequence(&gameObject()).Append(wobble).AppendInterval(total - 0.4f);

    // Each missing key rises over its socket, stays a moment and fades.
    for (KeyType k : missing) {
        GameObject* socket = SocketObject(k).Get();
        // A colour without a socket object still gets its icon at a default spot: it starts at y =
        // 13 + 6 = 19 and rises to 25.
        const Vec3 at = socket ? socket->transform().localPosition() : Vec3{0, 13, -0.02f};
        GameObject* icon = s.CreateObject("MissingKey_" + std::string(EnumName(k)), &gameObject());
        icon->transform().SetLocalPosition({at.x, at.y + kMissingKeyRise * 0.5f, -0.05f});
        icon->transform().SetLocalScale({0, 0, 1});
        auto* sr = icon->AddComponent<SpriteRenderer>();
        sr->sprite = Resources::LoadSprite(kKeyRunesFolder + KeyGroundSpriteName(k));
        sr->sortingLayer = kMissingKeySortingLayer;
        Tween::Scale(icon, Vec3{kMissingKeyScale, kMissingKeyScale, 1}, 0.2f).SetEase(Ease::OutBack);
        Tween::LocalMoveY(icon, at.y + kMissingKeyRise, 0.3f).SetEase(Ease::OutQuad);
        // Starts at 0.9 s and ends at 1.2 s, the moment the icon is due to be destroyed.
        Tween::Fade(sr, 0.0f, 0.3f).SetDelay(total - 0.3f);
        s.Destroy(icon, total);
        // Its empty socket pulses with it.
        if (socket) {
            const Vec3 size = socket->transform().localScale();
            // Two yoyo loops go up to 1.5 times the size and back, so the socket ends as large as
            // it began.
            Tween::Scale(socket, size * 1.5f, 0.15f).SetLoops(2, LoopType::Yoyo);
        }
    }
    if (AudioSource* sound = lockedSound.Get()) sound->Play();
    return true;
}

} // namespace maz
