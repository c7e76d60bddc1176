#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maz;

namespace {

class Stepper : public Component {
    MAZ_COMPONENT(Stepper, Component)
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

} // namespace

// A destroyed object's slot in the handle table is given to the next object; the old handle must
// stay empty instead of reading the newcomer.
TEST(HandlesTest, AHandleToADestroyedObjectStaysEmptyWhenItsSlotIsReused) {
    Scene scene;
    scene.MakeCurrent();
    GameObject* first = scene.CreateObject("first");
    Ref<GameObject> old = first;
    Ref<Stepper> oldComponent = first->AddComponent<Stepper>();
    const HandleTable::Id oldId = old.Id();
    scene.Destroy(first);
    scene.Tick(1.0f / 60);
    ASSERT_FALSE(old);
    GameObject* second = nullptr;
    for (int i = 0; i < 4 && (!second || second->HandleId().index != oldId.index); ++i)
        second = scene.CreateObject("second");
    ASSERT_EQ(second->HandleId().index, oldId.index) << "the freed slot was not reused";
    EXPECT_NE(second->HandleId().generation, oldId.generation);
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(oldComponent.Get(), nullptr);
    EXPECT_EQ(Ref<GameObject>(second).Get(), second);
}

// A frame far behind runs at most eight fixed steps and drops the rest instead of catching up.
TEST(FixedStepTest, ALongFrameRunsAtMostEightStepsAndDropsTheRest) {
    Scene scene;
    scene.MakeCurrent();
    auto* s = scene.CreateObject("stepper")->AddComponent<Stepper>();
    scene.Tick(1.0f / 60); // Start; one step may fall due
    const int before = s->fixedSteps;
    scene.Tick(1.0f); // 50 steps' worth at 50 Hz
    EXPECT_EQ(s->fixedSteps - before, 8);
    const int after = s->fixedSteps;
    scene.Tick(0.02f); // nothing owed from the long frame: exactly one step
    EXPECT_EQ(s->fixedSteps - after, 1);
}

namespace {

std::vector<std::string>& PhaseLog() {
    static std::vector<std::string> log;
    return log;
}
struct LateSystem : SceneSystem {
    static constexpr int kSystemOrder = SystemOrder::ColliderPointer;
    using SceneSystem::SceneSystem;
    void PointerEvents() override { PhaseLog().push_back("collider"); }
};
struct EarlySystem : SceneSystem {
    static constexpr int kSystemOrder = SystemOrder::UIEvents;
    using SceneSystem::SceneSystem;
    void PointerEvents() override { PhaseLog().push_back("ui"); }
};
struct GameSystem : SceneSystem {
    using SceneSystem::SceneSystem;
    void PointerEvents() override { PhaseLog().push_back("game"); }
};

} // namespace

// Systems made in any order run in their fixed order within a phase.
TEST(SystemOrderTest, SystemsRunInTheirWrittenOrderWhateverOrderTheyWereMadeIn) {
    Scene scene;
    scene.MakeCurrent();
    scene.System<GameSystem>();
    scene.System<LateSystem>();
    scene.System<EarlySystem>();
    PhaseLog().clear();
    scene.Tick(1.0f / 60);
    EXPECT_EQ(PhaseLog(), (std::vector<std::string>{"ui", "collider", "game"}));
}
