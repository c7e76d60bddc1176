#include "maze/pieces/ElementKeyManagerComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/pieces/ElementKeyComponent.hpp"

namespace maz {

namespace {
constexpr KeyType kAllKeys[] = {KeyType::SILVER, KeyType::LILAC, KeyType::RED, KeyType::GOLD, KeyType::GREEN};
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

void ElementKeyManagerComponent::InsertKeys(const std::vector<KeyType>* keys) {
    if (!keys) return;
    for (KeyType k : *keys) {
        if (!Needed(k)) continue;
        if (bool* flag = ActiveFlag(k)) *flag = true;
        if (GameObject* socket = SocketObject(k).Get())
            if (auto* ek = socket->GetComponent<ElementKeyComponent>()) ek->Activate();
    }
}

bool ElementKeyManagerComponent::IsUnlocked() const {
    for (KeyType k : kAllKeys)
        if (Needed(k) && !Active(k)) return false;
    return true;
}

} // namespace maz
