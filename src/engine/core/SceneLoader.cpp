/*
 * Keeps a program-wide table of named scenes and replaces the live scene's objects with those a
 * named entry builds. A background load is one pending record: LoadSceneAsync fills it, LateStep
 * works through it, and the caller watches it through the shared operation. Both the immediate and
 * the background path end in LoadScene. A scene has to be registered before it is asked for by
 * name.
 */
#include "engine/core/SceneLoader.hpp"

#include "engine/platform/AssetFiles.hpp"
#include "engine/platform/Log.hpp"
#include "engine/resources/Resources.hpp"

#include <algorithm>
#include <map>
#include <string_view>

namespace maz {

namespace {
std::map<std::string, SceneDefinition>& Scenes() {
    // Built on first use, so a registration made during static initialisation finds a ready map
    // whatever the order of the source files.
    static std::map<std::string, SceneDefinition> scenes;
    return scenes;
}
} // namespace

void SceneLoader::RegisterScene(const std::string& name, SceneDefinition definition) {
    // Registering a name again replaces the earlier definition.
    Scenes()[name] = std::move(definition);
}

bool SceneLoader::HasScene(const std::string& name) {
    return Scenes().count(name) != 0;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        Log::Error("LoadSceneAsync: no scene named \"" + name + "\"");
        return op;
    }
    // There is one slot: a request made while another is pending replaces it, and the replaced
    // operation gets no further progress.
    _pending = std::make_unique<Pending>();
    _pending->name = name;
    _pending->operation = op;
    // Without a preload function the asset list stays empty, which LateStep counts as fully
    // loaded.
    if (it->second.preload) _pending->assets = it->second.preload();
    return op;
}

bool SceneLoader::LoadScene(const std::string& name) {
    auto it = Scenes().find(name);
    if (it == Scenes().end()) {
        Log::Error("LoadScene: no scene named \"" + name + "\"");
        return false;
    }
    // Must come before build, or the new objects would be destroyed along with the old.
    scene().DestroyAll();
    it->second.build(scene());
    if (name == _prefetchedScene) { // the scene holds what it uses now
        _prefetched.clear();
        _prefetchedScene.clear();
    }
    return true;
}

void SceneLoader::Prefetch(const std::string& name) {
    auto it = Scenes().find(name);
    if (it == Scenes().end() || !it->second.preload) return;
    _prefetchedScene = name;
    // Sprites of one scene are held at a time; prefetching another scene lets go of the earlier
    // ones.
    _prefetched.clear();
    for (const std::string& path : it->second.preload())
        if (SpritePtr sprite = Resources::LoadSprite(path)) {
            Resources::PrefetchPixels(*sprite);
            _prefetched.push_back(std::move(sprite));
        }
}

void SceneLoader::LateStep() {
    if (!_pending) return;
    Pending& p = *_pending;
    // The scene draws these first: their pixels are decoded on worker threads meanwhile.
    for (int i = 0; i < assetsPerFrame && p.next < p.assets.size(); ++i)
        if (SpritePtr sprite = Resources::LoadSprite(p.assets[p.next++])) Resources::PrefetchPixels(*sprite);
    // With 50 assets at 24 per frame, next goes 24, 48, 50, so progress reads 0.432, 0.864 and
    // 0.9. An empty list gives 1 and avoids a division by zero.
    const float loaded =
        p.assets.empty() ? 1.0f : static_cast<float>(p.next) / static_cast<float>(p.assets.size());
    p.operation->progress = 0.9f * loaded;
    if (p.next < p.assets.size() || !p.operation->allowSceneActivation) return;
    // Activation: the old scene's objects go (their OnDestroy runs), the new ones are built.
    std::unique_ptr<Pending> done = std::move(_pending);
    // The slot was emptied first, so a LoadSceneAsync called while the scene is being swapped
    // starts a fresh load that this step does not overwrite.
    LoadScene(done->name);
    done->operation->progress = 1.0f;
    done->operation->isDone = true;
}

std::vector<std::string> SpritesUnder(const std::string& folder) {
    // Through the asset listing, which also lists the packed assets of the Android package.
    const std::string& root = Resources::Root();
    const std::string prefix = root.empty() || root.back() == '/' ? root : root + "/";
    std::vector<std::string> out;
    for (const std::string& file : AssetFiles::List(prefix + folder)) {
        constexpr std::string_view png = ".png";
        // The size test demands at least one character between prefix and extension, which also
        // keeps the length below from wrapping.
        if (file.size() <= prefix.size() + png.size() || !file.ends_with(png)) continue;
        // With root "data", the file "data/MAZ/Images/a.png" becomes "MAZ/Images/a".
        out.push_back(file.substr(prefix.size(), file.size() - prefix.size() - png.size()));
    }
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace maz
