#include "maze/pieces/DoorComponent.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/tween/Tween.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/MAZManager.hpp"
#include "maze/MazeDepth.hpp"
#include "maze/MazeSprites.hpp"
#include "maze/level/LevelMap.hpp"
#include "maze/pieces/ElementKeyManagerComponent.hpp"
#include "maze/pieces/TriggerReceiveComponent.hpp"

#include <optional>

namespace maz {

namespace {
void SetPicture(GameObject* g, const std::string& name) {
    if (!g) return;
    if (auto* sr = g->GetComponent<SpriteRenderer>()) sr->sprite = Resources::LoadSprite(kDoorsFolder + name);
}
void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}
} // namespace

void DoorComponent::Awake() {
    _MAZManager = MAZManager::Find(scene());
}

void DoorComponent::ChooseSprites() {
    std::optional<SignalType> colour;
    if (auto* r = gameObject().GetComponent<TriggerReceiveComponent>()) colour = r->signalType;
    SetPicture(closedDoor.Get(), DoorSpriteName(colour, orientation));
    SetPicture(openedPostA.Get(), DoorPostSpriteName(colour, orientation, false));
    SetPicture(openedPostB.Get(), DoorPostSpriteName(colour, orientation, true));
    // Depth of the posts. The hero in the gap is between the posts, never behind them: the posts of a
    // door across a vertical way (left and right) sort as if they stood at the gap's far (top) edge,
    // so only a hero past the gap goes behind them. A door across a sideways way has a post above
    // the gap, behind the hero in it, and one below, in front of the hero's feet.
    const float half = LevelMap::kTileUnits * 0.5f;
    auto place = [](const Ref<GameObject>& post, float dy) {
        if (GameObject* g = post.Get()) {
            Vec3 p = g->transform().localPosition();
            g->transform().SetLocalPosition({p.x, p.y, SceneryZOffset(dy)});
        }
    };
    const bool aboveAndBelow = orientation == DoorOrientation::VERTICAL;
    place(openedPostA, half);
    place(openedPostB, aboveAndBelow ? -half : half);
}

void DoorComponent::Start() {
    if (isFinalDoor) {
        SetActive(finalDoorAnimation, true);
        SetActive(finalDoorArrow, true);
        if (GameObject* arrow = finalDoorArrow.Get()) {
            // The arrow bobs towards the gap: sideways for a vertical door, down for a horizontal one.
            Vec3 p = arrow->transform().localPosition();
            auto t = orientation == DoorOrientation::VERTICAL ? Tween::LocalMoveX(arrow, p.x + 4, 1)
                                                              : Tween::LocalMoveY(arrow, p.y - 4, 1);
            t.SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
        }
    } else {
        SetActive(finalDoorAnimation, false);
        SetActive(finalDoorArrow, false);
    }
    ChooseSprites();
    SetActive(closedDoor, false);
    SetActive(openedDoor, false);
    if (isOpen)
        ApplyOpen();
    else
        Close();
}

void DoorComponent::ApplyOpen() {
    if (AudioSource* s = openDoorSound.Get()) s->Play();
    SetActive(blockCollider, false);
    SetActive(closedDoor, false);
    SetActive(openedDoor, true);
    isOpen = true;
}

void DoorComponent::Open() {
    if (isOpen) return;
    ApplyOpen();
    if (GameObject* o = openedDoor.Get()) {
        Vec3 s = o->transform().localScale();
        o->transform().SetLocalScale({s.x * 1.15f, s.y * 1.15f, s.z});
        Tween::Scale(o, s, 0.25f).SetEase(Ease::OutBack);
    }
}

void DoorComponent::Close() {
    SetActive(blockCollider, true);
    SetActive(closedDoor, true);
    SetActive(openedDoor, false);
    isOpen = false;
}

void DoorComponent::SetActivated(bool activated) {
    if (activated)
        Open();
    else
        Close();
}

bool DoorComponent::IsUnlocked() const {
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    return !lock || lock->IsUnlocked();
}

void DoorComponent::OnTriggerEnter(GameObject& other) {
    if (!other.CompareTag(Tags::Player) && !other.CompareTag(Tags::Block)) return;
    auto* lock = gameObject().GetComponent<ElementKeyManagerComponent>();
    if (lock) {
        if (!_MAZManager) _MAZManager = MAZManager::Find(scene());
        if (MAZManager* m = _MAZManager.Get()) lock->InsertKeys(m->GetPlayerKeys());
    }
    if (isActivated && IsUnlocked())
        Open();
    else if (lock && !isOpen && other.CompareTag(Tags::Player))
        lock->RefuseTouch(closedDoor.Get()); // shows the keys still missing
}

} // namespace maz
