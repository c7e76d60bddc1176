/*
 * Keeps a map from scene name to factory; Begin runs the factory and passes ownership of the new
 * load to the caller.
 */
#include "ui/SceneLoadOperation.hpp"

#include "engine/platform/Log.hpp"

#include <map>

namespace maz {

namespace {

std::map<std::string, SceneLoaderFactory>& Factories() {
    static std::map<std::string, SceneLoaderFactory> factories;
    return factories;
}

} // namespace

void SceneLoaders::Register(const std::string& sceneName, SceneLoaderFactory factory) {
    // Registering a name again replaces its earlier factory.
    Factories()[sceneName] = std::move(factory);
}

void SceneLoaders::Unregister(const std::string& sceneName) {
    Factories().erase(sceneName);
}

std::unique_ptr<SceneLoadOperation> SceneLoaders::Begin(const std::string& sceneName) {
    auto it = Factories().find(sceneName);
    // Using find avoids adding an entry for an unknown name; an empty factory counts as no loader.
    if (it == Factories().end() || !it->second) {
        Log::Warning("LoadingScreen: no loader for the scene \"" + sceneName + "\"");
        return nullptr;
    }
    return it->second();
}

} // namespace maz
