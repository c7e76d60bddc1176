/*
 * Loads registered scenes into a live Scene and checks progress, replacement and how long
 * prefetched art is kept. A registration pairs a builder with a function that lists asset paths.
 * The loader is a system of the scene, so an asynchronous load advances with Tick, while LoadScene
 * has built the new scene by the time it returns.
 */
#include "engine/core/SceneLoader.hpp"

#include "engine/render/RenderTestSupport.hpp"

#include <gtest/gtest.h>

using namespace maz;

namespace {

class Marker : public Component {
    MAZ_COMPONENT(Marker, Component)
public:
    // Points to a variable of the test, because the component itself no longer exists when the
    // result is checked.
    bool* destroyed = nullptr;
    void OnDestroy() override {
        if (destroyed) *destroyed = true;
    }
};

TEST(SceneLoader, ProgressStallsAtNinetyUntilActivationThenTheSceneIsReplaced) {
    SceneLoader::RegisterScene("LoaderTarget",
                               {[](Scene& s) { s.CreateObject("NewRoot"); },
                                [] {
                                    return std::vector<std::string>{"MAZ/none/a", "MAZ/none/b", "MAZ/none/c"};
                                }});
    Scene scene;
    bool oldDestroyed = false;
    scene.CreateObject("OldRoot")->AddComponent<Marker>()->destroyed = &oldDestroyed;
    auto& loader = scene.System<SceneLoader>();
    loader.assetsPerFrame = 1;
    auto op = loader.LoadSceneAsync("LoaderTarget");
    op->allowSceneActivation = false;
    scene.Tick(0.1f);
    // Loading fills the first 0.9 of the progress: one of three assets gives 0.9 / 3 = 0.3.
    EXPECT_NEAR(op->progress, 0.3f, 1e-4);
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.1f);
    EXPECT_NEAR(op->progress, 0.9f, 1e-4);
    EXPECT_FALSE(op->isDone);
    EXPECT_NE(scene.Find("OldRoot"), nullptr);

    op->allowSceneActivation = true;
    scene.Tick(0.1f);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_TRUE(oldDestroyed);
    EXPECT_EQ(scene.Find("OldRoot"), nullptr);
    EXPECT_NE(scene.Find("NewRoot"), nullptr);
}

TEST(SceneLoader, PrefetchedArtDecodesAheadAndIsHeldUntilItsSceneIsBuilt) {
    test::ScratchAssets assets;
    assets.WritePng("MAZ/Images/first", 4, 4, test::kRed);
    Resources::SetDecodeWorkers(1);
    SceneLoader::RegisterScene("PrefetchTarget",
                               {[](Scene& s) { s.CreateObject("Built"); },
                                [] {
                                    return std::vector<std::string>{"MAZ/Images/first", "MAZ/Images/none"};
                                }});
    Scene scene;
    auto& loader = scene.System<SceneLoader>();
    loader.Prefetch("PrefetchTarget");
    // A weak pointer, so the test itself does not keep the sprite alive and expired() tells
    // whether the cache or the loader still does.
    std::weak_ptr<Sprite> first = Resources::LoadSprite("MAZ/Images/first");
    ASSERT_FALSE(first.expired());
    EXPECT_TRUE(first.lock()->pending); // on a worker, or queued for one
    Resources::Clear();                 // the cache lets go; the loader still holds it
    EXPECT_FALSE(first.expired());
    loader.LoadScene("Elsewhere"); // an unknown or other scene keeps it held
    EXPECT_FALSE(first.expired());
    ASSERT_TRUE(loader.LoadScene("PrefetchTarget"));
    EXPECT_NE(scene.Find("Built"), nullptr);
    // Building the scene ends the loader's hold, and this builder does not use the sprite, so
    // nothing owns it any more.
    EXPECT_TRUE(first.expired());
    Resources::SetDecodeWorkers(-1);
}

TEST(SceneLoader, UnknownSceneNeverFinishes) {
    Scene scene;
    // An unknown name still yields an operation to look at; it just does not become done.
    auto op = scene.System<SceneLoader>().LoadSceneAsync("NoSuchScene");
    scene.Tick(0.1f);
    EXPECT_FALSE(op->isDone);
}

} // namespace
