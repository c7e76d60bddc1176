#pragma once
// Loading a scene by name in the background of the frame loop: the assets the scene declares are
// loaded a few per frame while `progress` climbs to 0.9; there it waits until
// `allowSceneActivation` is set; activation then replaces every object of the scene with the new
// scene's, at the end of a frame (never inside a component's callback), and `isDone` turns true.
#include "engine/core/Scene.hpp"
#include "engine/resources/Resources.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace maz {

struct AsyncOperation {
    float progress = 0;
    bool allowSceneActivation = true;
    bool isDone = false;
};

struct SceneDefinition {
    std::function<void(Scene&)> build;
    // Resource paths loaded before activation (sprites; see Resources::LoadSprite).
    std::function<std::vector<std::string>()> preload;
};

class SceneLoader : public SceneSystem {
public:
    static constexpr int kSystemOrder = SystemOrder::SceneLoader;
    explicit SceneLoader(Scene& scene) : SceneSystem(scene) {}

    static void RegisterScene(const std::string& name, SceneDefinition definition);
    static bool HasScene(const std::string& name);

    // Starts loading; an unknown name gives one log line and an operation that never finishes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Builds the named scene now (the first scene of the program, tests).
    bool LoadScene(const std::string& name);
    // Loads the named scene's preload sprites now and has their pixels decoded on worker threads,
    // ahead of a later LoadSceneAsync (the start-up asks for the first screen's art at once); they
    // are held until that scene is built.
    void Prefetch(const std::string& name);

    int assetsPerFrame = 24;

    void LateStep() override;

private:
    struct Pending {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
        std::vector<std::string> assets;
        size_t next = 0;
    };
    std::unique_ptr<Pending> _pending;
    std::string _prefetchedScene;
    std::vector<SpritePtr> _prefetched;
};

// Every sprite under a resource folder ("MAZ/Images"), as resource paths, sorted.
std::vector<std::string> SpritesUnder(const std::string& folder);

} // namespace maz
