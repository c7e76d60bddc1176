#pragma once
// Small helpers the maze templates build their pieces with.
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Math.hpp"

#include <string>

namespace maz {

class AudioSource;
class GameObject;
class Scene;
class SpriteRenderer;
struct LevelPiece;

namespace kit {

GameObject* Child(Scene& s, GameObject* parent, const std::string& name, Vec3 local = {});
// A child with a sprite renderer (path under "MAZ/..."), on a sorting layer.
GameObject* SpriteChild(Scene& s, GameObject* parent, const std::string& name, const std::string& path,
                        Vec3 local = {}, int sortingLayer = 0, float scale = 1);
SpriteRenderer* AddSprite(GameObject* g, const std::string& path, int sortingLayer = 0);
AudioSource* AddSound(GameObject* g, const std::string& clip);
// Adds a key lock with its five rune sockets above the piece when `needs` lists colours.
void AddKeyLock(Scene& s, GameObject& piece, const std::string& needs, float above = 13);
// A dark pill behind a maze label (a child of the label's object), fitted to its text each frame.
void AddTextBacking(Scene& s, GameObject& label);
// TriggerReceiveComponents for "BLUE:OPEN_DOOR,BLUE:CLOSE_DOOR".
void AddReceivers(GameObject& piece, const std::string& list);

} // namespace kit
} // namespace maz
