#pragma once
// A scene that loads over several frames, polled once a frame by its owner (the loading screen).
// The game runs on one thread: Advance does the next slice of the work. Like the engine loaders
// of other games, progress stops at 0.9 until activation is allowed; the operation is done once
// it has activated the loaded scene.
//
// Loaders are registered by scene name; the boot scene registers the game's.
#include <functional>
#include <memory>
#include <string>

namespace maz {

class SceneLoadOperation {
public:
    virtual ~SceneLoadOperation() = default;
    virtual void Advance() = 0;
    virtual float progress() const = 0; // 0..1
    virtual bool isDone() const = 0;
    bool allowSceneActivation = false;
};

using SceneLoaderFactory = std::function<std::unique_ptr<SceneLoadOperation>()>;

namespace SceneLoaders {
void Register(const std::string& sceneName, SceneLoaderFactory factory);
void Unregister(const std::string& sceneName);
// A new load of that scene; nullptr (one log line) when no loader has the name.
std::unique_ptr<SceneLoadOperation> Begin(const std::string& sceneName);
} // namespace SceneLoaders

} // namespace maz
