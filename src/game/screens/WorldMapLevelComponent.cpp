/*
 * Dresses a map marker once, in Start, from the level number and saved record the map put on it
 * beforehand. A record selects the finished picture; without one, the unlock service chooses
 * between unlocked and locked. Later changes to those fields or to the service's answer do not
 * redraw the marker.
 */
#include "game/screens/WorldMapLevelComponent.hpp"

#include <string>

#include "engine/core/GameObject.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "game/GameManager.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {

namespace {
void Show(const Ref<SpriteRenderer>& renderer, const SpritePtr& sprite) {
    if (SpriteRenderer* r = renderer.Get()) r->sprite = sprite;
}
} // namespace

// A service handed over by the map wins; otherwise the GameManager's is used once it has services.
// On nullptr, Start shows an unplayed level as locked.
const WorldMapService* WorldMapLevelComponent::Service() {
    if (worldMapService) return worldMapService;
    GameManager* gameManager = _gameManager.Get();
    return gameManager && gameManager->HasServices() ? &gameManager->worldMapService() : nullptr;
}

void WorldMapLevelComponent::Start() {
    _spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    _star1 = gameObject().FindDotted<SpriteRenderer>("Canvas.Star1");
    _star2 = gameObject().FindDotted<SpriteRenderer>("Canvas.Star2");
    _star3 = gameObject().FindDotted<SpriteRenderer>("Canvas.Star3");
    _textLevel = gameObject().FindDotted<TextMesh>("TextLevel");
    // Must run before Service() is called below, which falls back on this reference.
    if (!worldMapService) _gameManager = GameManager::Find();
    // The number, and any shadow copy of it under the label.
    if (TextMesh* text = _textLevel.Get())
        for (TextMesh* copy : text->gameObject().GetComponentsInChildren<TextMesh>(true))
            copy->text = std::to_string(level);

    GameObject* arrowObject = arrow.Get();
    // A saved record is tested first, so a completed level shows as finished whatever the service
    // says.
    if (worldMapLevel) {
        Show(_spriteRenderer, spriteFinished);
        if (arrowObject) arrowObject->SetActive(false);
    } else if (const WorldMapService* service = Service(); service && service->IsLevelUnlocked(level)) {
        Show(_spriteRenderer, spriteUnlocked);
        if (arrowObject) arrowObject->SetActive(true);
    } else {
        Show(_spriteRenderer, spriteLocked);
        if (arrowObject) arrowObject->SetActive(false);
    }

    // No record counts as 0 stars, leaving all three locked; a record with 2 stars lights the
    // first two.
    const int stars = worldMapLevel ? worldMapLevel->stars : 0;
    Show(_star1, stars > 0 ? spriteStar1Unlocked : spriteStar1Locked);
    Show(_star2, stars >= 2 ? spriteStar2Unlocked : spriteStar2Locked);
    Show(_star3, stars >= 3 ? spriteStar3Unlocked : spriteStar3Locked);

    arrow = gameObject().FindChild("MovingArrow");
}

} // namespace maz
