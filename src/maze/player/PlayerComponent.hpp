#pragma once
// The hero ("Player", tag "Player"): health, speed, facing, walking animation, the carried block
// and the keys collected in this level. The joystick steers it every physics step.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Math.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

#include <string>
#include <vector>

namespace maz {

class Animator;
class Camera;
class GameObject;
class MAZManager;
class PlayerBlockDropComponent;
class PlayerKeyComponent;
class Rigidbody2D;
class TextMesh;

class PlayerComponent : public Component {
    MAZ_COMPONENT(PlayerComponent, Component)
public:
    static ClassEvent<GameObject&>& OnDeath();

    // Designer values.
    float _speed = 60; // units per second (a tile is 20)
    int _health = 100;
    int _maxHealth = 100;
    Ref<Animator> playerAnimator;
    Ref<TextMesh> healthText;
    Ref<GameObject> blockSprite;
    std::string blockTemplate = "Maze/Block";
    // A dropped block lands on the centre of the cell the hero stands in (plates are cells), so
    // it sits squarely and nudges the hero back the way it came; facing water in the next cell,
    // it goes into that water.
    bool dropOnCellCentre = true;
    std::vector<Ref<PlayerKeyComponent>> keyObjects;
    Ref<GameObject> coinCollector;

    // Run time.
    Ref<Rigidbody2D> _rigidBody;
    bool isActive = true;
    std::vector<KeyType> keys;
    int keyID = 0;
    bool isFacingRight = true;
    Ref<Component> _skillManager;
    bool isCarryingBlock = false;
    Vec2 _moveTarget{0, 0};
    Vec2 _lastDirection{1, 0}; // the last way the stick pushed the hero
    Ref<PlayerBlockDropComponent> _playerDropBlockButton;
    Ref<Camera> _matchCamera;
    Ref<MAZManager> _MAZManager;

    void Move(Vec2 direction);
    void StopMove();
    void GetDamage(int value);
    void Heal(int value);
    void AddKey(KeyType key);
    void CollectBlock();
    void DropBlock();
    void ClickMove(Vec2 target);
    void ActivateControls(bool activate) { isActive = activate; }
    void DeactivateKeys();
    // The skill factor added to 1 (0 without a skill manager).
    float SpeedSkill() const;

    void Start() override;
    void Update() override;
    void OnCollisionEnter(GameObject& other) override;

private:
    void RefreshHealthText();
    void Face(float x);
    void Flash(Color tint);
    Vec3 DropPosition() const;
};

} // namespace maz
