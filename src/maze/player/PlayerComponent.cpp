/*
 * Runs the hero: turns stick pushes and clicks into Rigidbody2D velocity, keeps health and keys,
 * and picks up and drops blocks. Start looks up the tagged helpers and keeps them as Refs, which
 * later calls test before use. Move and ClickMove both set the velocity and call Face; StopMove
 * ends either kind of walk. A block passes from OnCollisionEnter through CollectBlock to
 * DropBlock, and isCarryingBlock limits the hero to one at a time.
 */
#include "maze/player/PlayerComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "engine/render/Animator.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubTargets.hpp"
#include "maze/MAZCamera.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/pieces/BlockComponent.hpp"
#include "maze/pieces/WaterComponent.hpp"
#include "maze/player/PlayerBlockDropComponent.hpp"
#include "maze/player/PlayerKeyComponent.hpp"

#include <algorithm>
#include <cmath>

namespace maz {

// One event shared by all heroes, built on first use, so listeners can subscribe before a hero
// exists.
ClassEvent<GameObject&>& PlayerComponent::OnDeath() {
    static ClassEvent<GameObject&> e;
    return e;
}

void PlayerComponent::Start() {
    isFacingRight = true;
    keys.clear();
    _rigidBody = gameObject().GetComponent<Rigidbody2D>();
    isActive = true;
    keyID = 0;
    DeactivateKeys();
    RefreshHealthText();
    if (GameObject* cam = scene().FindWithTag(Tags::MAZCamera))
        if (auto* vcam = cam->GetComponent<MAZCamera>()) vcam->Follow(&gameObject());
    if (GameObject* sm = scene().FindWithTag(Tags::SkillManager))
        if (Component* c = sm->GetComponentWithInterface<IMazeSkillManager>()) _skillManager = c;
    // Must be found before the fallback below, which reads the manager's own _skillManager.
    _MAZManager = MAZManager::Find(scene());
    // Without a tagged skill manager, the one the maze manager was handed.
    if (!_skillManager)
        if (MAZManager* m = _MAZManager.Get()) _skillManager = m->_skillManager;
    isCarryingBlock = false;
    if (GameObject* b = blockSprite.Get()) b->SetActive(false);
    if (GameObject* btn = scene().FindWithTag(Tags::PlayerBlockDropButton))
        _playerDropBlockButton = btn->GetComponent<PlayerBlockDropComponent>();
    if (GameObject* cam = scene().FindWithTag(Tags::MatchCamera)) _matchCamera = cam->GetComponent<Camera>();
    transform().SetPositionZ(HeroZ(transform().position().y));
}

float PlayerComponent::SpeedSkill() const {
    auto* sm = InterfaceOf<IMazeSkillManager>(_skillManager);
    return sm ? sm->speedSkill() : 0.0f;
}

// Turns the animator's object only when the side changes, since TurnAround on every call would
// flip it back and forth. Zero clears both walking flags but keeps the facing.
void PlayerComponent::Face(float x) {
    Animator* anim = playerAnimator.Get();
    if (x < 0) {
        if (isFacingRight) {
            isFacingRight = false;
            if (anim) anim->transform().TurnAround();
        }
        if (anim) {
            anim->SetBool("isWalkingLeft", true);
            anim->SetBool("isWalkingRight", false);
        }
    } else if (x > 0) {
        if (!isFacingRight) {
            isFacingRight = true;
            if (anim) anim->transform().TurnAround();
        }
        if (anim) {
            anim->SetBool("isWalkingRight", true);
            anim->SetBool("isWalkingLeft", false);
        }
    } else if (anim) {
        anim->SetBool("isWalkingRight", false);
        anim->SetBool("isWalkingLeft", false);
    }
}

void PlayerComponent::Move(Vec2 direction) {
    if (isActive) {
        // The skill is a fraction on top of the base speed: 60 with a skill of 0.25 gives 75 at
        // full deflection.
        if (Rigidbody2D* rb = _rigidBody.Get()) rb->SetVelocity(direction * (_speed * (1 + SpeedSkill())));
        Face(direction.x);
        // A stick at rest (length 0.01 or less) keeps the last real push, which DropPosition needs
        // after the hero has stopped.
        if (direction.SqrLength() > 1e-4f) _lastDirection = direction;
        // Walking straight up or down still walks (the two side flags stay false then).
        if (Animator* anim = playerAnimator.Get()) anim->SetBool("isMoving", direction.SqrLength() > 1e-4f);
    }
    // Depth follows y even while the controls are off, so the hero still sorts correctly if
    // something else moves it.
    Vec3 p = transform().position();
    transform().SetPosition({p.x, p.y, HeroZ(p.y)});
}

// Leaves the facing and _lastDirection alone, so a block dropped after a halt still goes the way
// the hero was heading.
void PlayerComponent::StopMove() {
    if (Rigidbody2D* rb = _rigidBody.Get()) rb->SetVelocity({0, 0});
    if (Animator* anim = playerAnimator.Get()) {
        anim->SetBool("isWalkingRight", false);
        anim->SetBool("isWalkingLeft", false);
        anim->SetBool("isMoving", false);
    }
}

void PlayerComponent::Update() {
    if (Vec2::Distance(transform().position().xy(), _moveTarget) < 0.5f) StopMove();
}

void PlayerComponent::RefreshHealthText() {
    if (TextMesh* t = healthText.Get()) t->text = std::to_string(_health);
}

void PlayerComponent::Flash(Color tint) {
    Animator* anim = playerAnimator.Get();
    auto* sr = anim ? anim->gameObject().GetComponent<SpriteRenderer>() : nullptr;
    if (!sr) return;
    sr->color = tint;
    Ref<SpriteRenderer> ref(sr);
    // Fades from the tint back to white: a red of 0.35 is 0.675 halfway. The Ref lets the tween
    // outlive the sprite.
    Tween::Float(&anim->gameObject(), 0, 1, 0.35f, [ref, tint](float t) {
        if (SpriteRenderer* s = ref.Get())
            s->color = {Lerp(tint.r, 1, t), Lerp(tint.g, 1, t), Lerp(tint.b, 1, t), 1};
    });
}

// A hit that uses up the health clamps it to 0 (10 less 25 shows 0) and raises OnDeath instead of
// flashing. The text is refreshed first, so listeners find the label up to date.
void PlayerComponent::GetDamage(int value) {
    _health -= value;
    if (_health <= 0) {
        _health = 0;
        RefreshHealthText();
        OnDeath().Raise(gameObject());
        return;
    }
    RefreshHealthText();
    Flash({1, 0.35f, 0.35f, 1});
}

void PlayerComponent::Heal(int value) {
    _health = std::min(_health + value, _maxHealth);
    RefreshHealthText();
    Flash({0.6f, 1, 0.6f, 1});
}

// A key type counts once; a duplicate takes no slot. keyID is the index of the next free slot.
void PlayerComponent::AddKey(KeyType key) {
    if (std::find(keys.begin(), keys.end(), key) != keys.end()) return;
    keys.push_back(key);
    // With every slot taken the key still counts; it is just not shown.
    if (keyID >= 0 && static_cast<size_t>(keyID) < keyObjects.size()) {
        if (PlayerKeyComponent* slot = keyObjects[static_cast<size_t>(keyID)].Get()) {
            // The type goes in before Show, which picks the appear effect by it.
            slot->SetKeyType(key);
            slot->Show();
        }
    }
    ++keyID;
}

// Hides the slots only; the list of keys and keyID stay as they are, so Start resets those itself.
void PlayerComponent::DeactivateKeys() {
    for (auto& slot : keyObjects)
        if (PlayerKeyComponent* k = slot.Get()) k->Hide();
}

void PlayerComponent::CollectBlock() {
    if (isCarryingBlock) return;
    isCarryingBlock = true;
    if (GameObject* b = blockSprite.Get()) {
        b->SetActive(true);
        // The full scale is read before the sprite shrinks to 0.4 of it, to give the tween its end
        // value.
        Vec3 s = b->transform().localScale();
        b->transform().SetLocalScale(s * 0.4f);
        Tween::Scale(b, s, 0.2f).SetEase(Ease::OutBack);
    }
    if (PlayerBlockDropComponent* btn = _playerDropBlockButton.Get()) btn->ShowButton();
}

void PlayerComponent::DropBlock() {
    if (!isCarryingBlock) return;
    if (GameObject* b = blockSprite.Get()) b->SetActive(false);
    Vec3 p = DropPosition();
    // The block is placed under the hero's parent, not the hero, so it stays behind when the hero
    // walks on.
    if (GameObject* block = scene().Instantiate(blockTemplate, gameObject().parent()))
        block->transform().SetPosition({p.x, p.y, SceneryZ(p.y)});
    if (PlayerBlockDropComponent* btn = _playerDropBlockButton.Get()) btn->HideButton();
    isCarryingBlock = false;
}

// Works in whole cells, taking floor so that negative positions land in the right one. With a tile
// of 20, a hero at (47, 33) is in cell (2, 1); after a push to the right, unfilled water in cell
// (3, 1) gives its own position, otherwise the result is the centre (50, 30).
Vec3 PlayerComponent::DropPosition() const {
    Vec3 p = transform().position();
    if (!dropOnCellCentre) return p;
    const float t = LevelMap::kTileUnits;
    auto cell = [t](float v) { return std::floor(v / t); };
    float cx = cell(p.x), cy = cell(p.y);
    // The next cell the hero faces, along the stronger axis of its last push.
    float fx = cx, fy = cy;
    // Exactly one axis steps, by one cell; on an equal diagonal x wins.
    if (std::fabs(_lastDirection.x) >= std::fabs(_lastDirection.y))
        fx += _lastDirection.x > 0 ? 1 : -1;
    else
        fy += _lastDirection.y > 0 ? 1 : -1;
    for (WaterComponent* w : scene().FindObjectsOfType<WaterComponent>()) {
        Vec3 wp = w->transform().position();
        if (!w->isFilled && cell(wp.x) == fx && cell(wp.y) == fy) return {wp.x, wp.y, p.z};
    }
    return {(cx + 0.5f) * t, (cy + 0.5f) * t, p.z};
}

void PlayerComponent::ClickMove(Vec2 target) {
    if (!isActive) return;
    Camera* cam = _matchCamera.Get();
    MAZManager* m = _MAZManager.Get();
    // Only the vertical distance is limited: an orthographicSize of 140 allows clicks less than 80
    // units above or below. Without a camera the limit is 0 and every click is refused.
    float limit = (cam ? cam->orthographicSize : 0.0f) * 0.5714286f;
    if (!(std::fabs(target.y - transform().position().y) < limit) || (m && m->isFighting)) return;
    _moveTarget = target;
    Vec2 dir = (target - transform().position().xy()).Normalized();
    if (Rigidbody2D* rb = _rigidBody.Get()) rb->SetVelocity(dir * _speed);
    // A purely vertical walk skips Face, which would clear the side flags.
    if (dir.x != 0) Face(dir.x);
}

// Any contact halts the hero, block or not. A block with isDroppedTimer set is left lying, so one
// just put down is not taken up again at once.
void PlayerComponent::OnCollisionEnter(GameObject& other) {
    StopMove();
    if (!other.CompareTag(Tags::Block) || isCarryingBlock) return;
    auto* block = other.GetComponent<BlockComponent>();
    if (block && block->isDroppedTimer) return;
    // CollectBlock shows the carried sprite in place of the block in the maze, which is then
    // destroyed.
    CollectBlock();
    scene().Destroy(&other);
}

} // namespace maz
