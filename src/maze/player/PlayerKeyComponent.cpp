/*
 * Drives one key slot: SetKeyType picks the rune, Show reveals it and Hide switches it off.
 * SetKeyType comes before Show, because the appear effect depends on the stored type. Hide
 * disables only the renderer, so the slot's object stays active and can be shown again.
 */
#include "maze/player/PlayerKeyComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeSprites.hpp"

namespace maz {

void PlayerKeyComponent::SetKeyType(KeyType key) {
    _keyType = key;
    SelectSprite();
}

// When the type has no sprite name, the earlier signalType_String stays in use for the load.
void PlayerKeyComponent::SelectSprite() {
    std::string name = RuneSpriteName(_keyType);
    if (!name.empty()) signalType_String = name;
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>())
            sr->sprite = Resources::LoadSprite(kKeyRunesFolder + signalType_String);
}

// Points into this component's own strings, so the result is valid only while the component lives;
// null means no effect.
const std::string* PlayerKeyComponent::AppearEffect() const {
    switch (_keyType) {
    case KeyType::SILVER:
        return &keyAnimation_Silver;
    case KeyType::LILAC:
        return &keyAnimation_Lilac;
    case KeyType::RED:
        return &keyAnimation_Red;
    case KeyType::GOLD:
        return &keyAnimation_Gold;
    case KeyType::GREEN:
        return &keyAnimation_Green;
    }
    return nullptr;
}

void PlayerKeyComponent::Show() {
    StartRoutine(ShowRoutine());
}

Routine PlayerKeyComponent::ShowRoutine() {
    if (const std::string* fx = AppearEffect(); fx && Scene::HasTemplate(*fx))
        if (GameObject* g = scene().Instantiate(*fx, &gameObject()))
            g->transform().SetLocalPosition({0, 0, -0.01f});
    // The effect gets a head start of 0.2 s; the sprite is looked up after the wait, as it may be
    // gone by then.
    co_await Seconds(0.2f);
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>()) {
            sr->SetEnabled(true);
            Vec3 scale = s->transform().localScale();
            // Starts 1.6 times too large and settles back to the scale read above.
            s->transform().SetLocalScale(scale * 1.6f);
            Tween::Scale(s, scale, 0.25f).SetEase(Ease::OutBack);
        }
}

void PlayerKeyComponent::Hide() {
    if (GameObject* s = sprite.Get())
        if (auto* sr = s->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
}

} // namespace maz
