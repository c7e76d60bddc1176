#include "maze/pieces/ElementKeyComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeSprites.hpp"

namespace maz {

void ElementKeyComponent::Awake() {
    SelectSprite();
}

void ElementKeyComponent::Activate() {
    bool was = _isActive;
    _isActive = true;
    SelectSprite();
    if (!was) {
        // A little pop so the player sees the rune go in.
        Tween::Scale(&gameObject(), transform().localScale() * 1.4f, 0.15f).SetLoops(2, LoopType::Yoyo);
    }
}

void ElementKeyComponent::SelectSprite() {
    std::string name = RuneSpriteName(_keyType);
    if (!name.empty()) signalType_String = name;
    if (auto* sr = gameObject().GetComponent<SpriteRenderer>()) {
        sr->sprite = Resources::LoadSprite(kKeyRunesFolder + signalType_String);
        // Same rune whether inserted or not; an empty socket is drawn dim.
        sr->color = _isActive ? Color::White() : Color{0.45f, 0.42f, 0.48f, 0.85f};
    }
}

} // namespace maz
