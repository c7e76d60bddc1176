#pragma once
// A key lock on a door, exit door, lever, plate or portal: unlocked once every colour it needs has
// been inserted. Inserting keeps the hero's keys; an inserted colour stays in.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "maze/MazeTypes.hpp"

#include <vector>

namespace maz {

class GameObject;

class ElementKeyManagerComponent : public Component {
    MAZ_COMPONENT(ElementKeyManagerComponent, Component)
public:
    bool silverKeyNeeded = false, lilacKeyNeeded = false, redKeyNeeded = false, goldKeyNeeded = false,
         greenKeyNeeded = false;
    Ref<GameObject> silverKeyObject, lilacKeyObject, redKeyObject, goldKeyObject, greenKeyObject;
    bool isSilverActive = false, isLilacActive = false, isRedActive = false, isGoldActive = false,
         isGreenActive = false;

    void SetNeeded(KeyType key, bool needed);
    bool Needed(KeyType key) const;
    bool Active(KeyType key) const;
    Ref<GameObject>& SocketObject(KeyType key);

    // Null does nothing.
    void InsertKeys(const std::vector<KeyType>* keys);
    bool IsUnlocked() const;

    void Awake() override;

private:
    bool* ActiveFlag(KeyType key);
};

} // namespace maz
