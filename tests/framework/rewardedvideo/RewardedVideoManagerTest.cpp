#include "framework/rewardedvideo/RewardedVideoManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"

#include <gtest/gtest.h>

namespace maz {
namespace {

// The start-up waits for this manager: it must be ready on its first frame even when it finds no
// game manager and no ad SDK (there are simply no videos then), never keep the loading screen up.
TEST(RewardedVideoManagerTest, IsReadyOnItsFirstFrameWithNothingToTalkTo) {
    Log::SetQuiet(true);
    {
        Scene scene;
        scene.MakeCurrent();
        auto* manager = scene.CreateObject("RewardedVideoManager")->AddComponent<RewardedVideoManager>();
        EXPECT_FALSE(manager->IsInitialized());
        scene.Tick(1.0f / 60.0f);
        EXPECT_TRUE(manager->IsInitialized());
        EXPECT_FALSE(manager->IsVideoAvailable());
        manager->ShowRewardedVideo("anything"); // no SDK: nothing happens
        scene.NotifyPause(true);
        scene.NotifyPause(false);
    }
    Log::SetQuiet(false);
}

} // namespace
} // namespace maz
