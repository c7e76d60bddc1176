#pragma once
// A key lock on a door, exit door, lever, plate or portal: unlocked once every colour it needs has
// been inserted. Inserting keeps the hero's keys; an inserted colour stays in.
//
// A touch the lock refuses (RefuseTouch) shows why: the piece's picture shakes, each missing key
// pops up above the sockets as the key the hero needs, the empty sockets pulse and the lock's
// sound plays. Touches while that runs add nothing.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/tween/Tween.hpp"
#include "maze/MazeTypes.hpp"

#include <vector>

namespace maz {

class AudioSource;
class GameObject;

class ElementKeyManagerComponent : public Component {
    MAZ_COMPONENT(ElementKeyManagerComponent, Component)
public:
    bool silverKeyNeeded = false, lilacKeyNeeded = false, redKeyNeeded = false, goldKeyNeeded = false,
         greenKeyNeeded = false;
    Ref<GameObject> silverKeyObject, lilacKeyObject, redKeyObject, goldKeyObject, greenKeyObject;
    Ref<AudioSource> lockedSound; // played by RefuseTouch
    bool isSilverActive = false, isLilacActive = false, isRedActive = false, isGoldActive = false,
         isGreenActive = false;

    void SetNeeded(KeyType key, bool needed);
    bool Needed(KeyType key) const;
    bool Active(KeyType key) const;
    Ref<GameObject>& SocketObject(KeyType key);

    // Null does nothing.
    void InsertKeys(const std::vector<KeyType>* keys);
    bool IsUnlocked() const;
    // The needed colours not inserted yet, in socket order.
    std::vector<KeyType> MissingKeys() const;

    // The feedback of a refused touch (nothing when unlocked): `shake` is the picture that shakes
    // (may be null). True when the feedback started, false while one still runs.
    bool RefuseTouch(GameObject* shake);
    bool IsShowingMissingKeys() const { return _feedback.IsActive(); }
    static constexpr float kFeedbackSeconds = 1.2f;

    void Awake() override;

private:
    bool* ActiveFlag(KeyType key);
    TweenHandle _feedback;
};

} // namespace maz
