#pragma once
// One display slot over the hero for a collected key: its rune appears after a short flash.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeTypes.hpp"

#include <string>

namespace maz {

class GameObject;
class Routine;

class PlayerKeyComponent : public Component {
    MAZ_COMPONENT(PlayerKeyComponent, Component)
public:
    Ref<GameObject> sprite;
    KeyType _keyType = KeyType::SILVER;
    std::string keyAnimation_Lilac = "Maze/KeyAppear_LILAC";
    std::string keyAnimation_Green = "Maze/KeyAppear_GREEN";
    std::string keyAnimation_Silver = "Maze/KeyAppear_SILVER";
    std::string keyAnimation_Red = "Maze/KeyAppear_RED";
    std::string keyAnimation_Gold = "Maze/KeyAppear_GOLD";
    std::string signalType_String;

    void SetKeyType(KeyType key);
    void SelectSprite();
    void Show();
    void Hide();

private:
    Routine ShowRoutine();
    const std::string* AppearEffect() const;
};

} // namespace maz
