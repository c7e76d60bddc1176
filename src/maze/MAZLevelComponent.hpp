#pragma once
// The root of every level: remembers the game manager (tag "GameManager") on its first frame.
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Scene.hpp"
#include "framework/utilities/Tags.hpp"

namespace maz {

class MAZLevelComponent : public Component {
    MAZ_COMPONENT(MAZLevelComponent, Component)
public:
    Ref<GameObject> _gameManager;
    void Start() override { _gameManager = scene().FindWithTag(Tags::GameManager); }
};

} // namespace maz
