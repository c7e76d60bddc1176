#pragma once
// One rune socket of a key lock: shows the rune of its colour, dim until the key is inserted.
#include "engine/core/Component.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class ElementKeyComponent : public Component {
    MAZ_COMPONENT(ElementKeyComponent, Component)
public:
    KeyType _keyType = KeyType::SILVER;
    bool _isActive = false;
    std::string signalType_String;

    void Activate();
    void SelectSprite();

    void Awake() override;
};

} // namespace maz
