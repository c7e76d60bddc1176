#pragma once
// A level marker on the world map: the finished, unlocked or locked picture, three stars, the
// level number and, over the first open level, the moving arrow. Drawn once on its first frame;
// the map is rebuilt every time the world map is shown.
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/resources/Resources.hpp"
#include "game/services/WorldMapLevel.hpp"

namespace maz {

class GameManager;
class GameObject;
class SpriteRenderer;
class TextMesh;
class WorldMapService;

class WorldMapLevelComponent : public Component {
    MAZ_COMPONENT(WorldMapLevelComponent, Component)
public:
    // Designer data.
    SpritePtr spriteLocked;
    SpritePtr spriteUnlocked;
    SpritePtr spriteFinished;
    SpritePtr spriteStar1Locked;
    SpritePtr spriteStar1Unlocked;
    SpritePtr spriteStar2Locked;
    SpritePtr spriteStar2Unlocked;
    SpritePtr spriteStar3Locked;
    SpritePtr spriteStar3Unlocked;
    Ref<GameObject> arrow; // the child "MovingArrow"

    // Set by the map at creation.
    int level = 0;
    std::optional<WorldMapLevel> worldMapLevel; // the saved record: the level has been completed
    // The service that says whether the level is open; the GameManager's when not set.
    const WorldMapService* worldMapService = nullptr;

    void Start() override;

private:
    const WorldMapService* Service();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _star1;
    Ref<SpriteRenderer> _star2;
    Ref<SpriteRenderer> _star3;
    Ref<TextMesh> _textLevel;
    Ref<GameManager> _gameManager;
};

} // namespace maz
