#include "engine/core/SceneLoader.hpp"

#include <gtest/gtest.h>

using namespace maz;

namespace {

class Marker : public Component {
    MAZ_COMPONENT(Marker, Component)
public:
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

TEST(SceneLoader, UnknownSceneNeverFinishes) {
    Scene scene;
    auto op = scene.System<SceneLoader>().LoadSceneAsync("NoSuchScene");
    scene.Tick(0.1f);
    EXPECT_FALSE(op->isDone);
}

} // namespace
