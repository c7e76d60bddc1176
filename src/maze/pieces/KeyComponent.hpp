#pragma once
// A key lying in the maze. The hero ("Player") takes it on first contact.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/ClassEvent.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class AudioSource;
class GameObject;

class KeyComponent : public Component {
    MAZ_COMPONENT(KeyComponent, Component)
public:
    static ClassEvent<KeyType>& OnCollect();

    KeyType keyColor = KeyType::SILVER;
    Ref<GameObject> sprite;
    Ref<GameObject> shadow;
    Ref<AudioSource> collectSound;
    std::string signalType_String;
    bool _isDestroying = false;

    void SelectSprite();

    void Start() override;
    void OnTriggerEnter(GameObject& other) override;
};

} // namespace maz
