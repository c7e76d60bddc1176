/*
 * Drives a Scene by hand, one Tick per frame, and checks what its components report, mostly as
 * exact sequences. The recording components append to one shared g_log, which the fixture empties
 * before a test and which tests clear again to drop the setup entries. Routine tests write to a
 * local vector or a counter instead. Creation, activation and destruction happen between ticks, so
 * the expected lists show which callbacks run inside those calls and which wait for the next Tick.
 */
#include "engine/core/Routine.hpp"
#include "engine/core/Scene.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maz;

namespace {

// One list for all components, because the tests are about the order between them; separate lists
// could not show that a parent started before its child.
std::vector<std::string> g_log;

class Recorder : public Component {
    MAZ_COMPONENT(Recorder, Component)
public:
    std::string id;
    int value = 0; // written by the creator right after creation
    // The id is read when the callback runs, so a callback that comes before the creator sets it
    // logs an empty prefix.
    void Log(const std::string& what) { g_log.push_back(id + ":" + what); }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    // Carries the value along so a test can tell whether the creator's write came first: 0 is the
    // default, 7 means the write was seen.
    void Start() override { Log("Start(" + std::to_string(value) + ")"); }
    void Update() override { Log("Update"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Adds nothing of its own; it is there so a search by base type has a derived component to return.
class Special : public Recorder {
    MAZ_COMPONENT(Special, Recorder)
};

// The id is set only after AddComponent returns. On an active object Awake and OnEnable have then
// already logged without it; inside a template builder or on an inactive object they wait, and log
// with it.
Recorder* AddRecorder(GameObject* g, const std::string& id) {
    auto* r = g->AddComponent<Recorder>();
    r->id = id;
    return r;
}

// The test framework builds a new fixture for each test, so the scene starts empty by itself,
// while the global log has to be cleared by hand.
struct LifecycleTest : ::testing::Test {
    Scene scene;
    void SetUp() override {
        g_log.clear();
        scene.MakeCurrent();
    }
};

TEST_F(LifecycleTest, AwakeInsideCreationStartBeforeFirstUpdateSeesCreatorFields) {
    GameObject* g = scene.CreateObject("A");
    auto* r = g->AddComponent<Recorder>();
    // Awake already ran inside AddComponent (the id was not set yet, so it logs ":Awake").
    EXPECT_EQ(g_log, (std::vector<std::string>{":Awake", ":OnEnable"}));
    r->id = "a";
    r->value = 7;
    g_log.clear();
    scene.Tick(1.0f / 60);
    scene.Tick(1.0f / 60);
    EXPECT_EQ(g_log, (std::vector<std::string>{"a:Start(7)", "a:Update", "a:Update"}));
}

TEST_F(LifecycleTest, TemplateTreeAwakesBeforeInstantiateReturnsAndStartsParentsFirst) {
    // Registering only stores the builder; it runs inside Instantiate below, and so does the check
    // on the empty log.
    Scene::RegisterTemplate("Pair", [](Scene& s, GameObject* parent) {
        GameObject* root = s.CreateObject("Root", parent);
        GameObject* child = s.CreateObject("Child", root);
        AddRecorder(child, "child"); // the child's component is added first...
        AddRecorder(root, "root");   // ...yet the parent starts first
        EXPECT_TRUE(g_log.empty()) << "Awake must wait until the builder is done";
        return root;
    });
    GameObject* root = scene.Instantiate("Pair");
    ASSERT_NE(root, nullptr);
    // Awake follows the order in which the components were added, and each component gets its
    // OnEnable right after its own Awake. The ids are there because the builder set them before
    // either ran.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"child:Awake", "child:OnEnable", "root:Awake", "root:OnEnable"}));
    g_log.clear();
    // Starts go by object creation, so root leads although its component is the younger one; the
    // Updates of the same frame put child first.
    scene.Tick(1.0f / 60);
    // Updates run in component creation order.
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"root:Start(0)", "child:Start(0)", "child:Update", "root:Update"}));
}

TEST_F(LifecycleTest, StartWaitsUntilTheObjectIsFirstActiveAndNeverRepeats) {
    GameObject* g = scene.CreateObject("Panel");
    g->SetActive(false);
    AddRecorder(g, "p");
    scene.Tick(0.1f);
    EXPECT_TRUE(g_log.empty()) << "an inactive object is not awoken";
    g->SetActive(true);
    scene.Tick(0.1f);
    g->SetActive(false);
    g->SetActive(true);
    scene.Tick(0.1f);
    // Switching off and on between frames costs an OnDisable and an OnEnable but no second Awake
    // or Start, so the third tick adds just an Update.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "p:Start(0)", "p:Update",
                                               "p:OnDisable", "p:OnEnable", "p:Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesTurnEmpty) {
    GameObject* parent = scene.CreateObject("Parent");
    GameObject* child = scene.CreateObject("Child", parent);
    AddRecorder(child, "c");
    // Handles are taken before the destroy because the raw pointers cannot tell afterwards whether
    // their objects still exist.
    Ref<GameObject> parentRef = parent, childRef = child;
    Ref<Recorder> rec = child->GetComponent<Recorder>();
    scene.Tick(0.1f);
    g_log.clear();

    scene.Destroy(parent);
    scene.Destroy(parent); // twice is harmless
    EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    EXPECT_EQ(scene.Find("Child"), nullptr) << "finds skip objects being destroyed";
    EXPECT_TRUE(g_log.empty());
    scene.Tick(0.1f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(rec);
    // One OnDisable and one OnDestroy despite two Destroy calls, and no Update: a component being
    // destroyed is already left out of the frame that removes it.
    EXPECT_EQ(g_log, (std::vector<std::string>{"c:OnDisable", "c:OnDestroy"}));
    EXPECT_EQ(scene.objectCount(), 0u);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
    GameObject* coin = scene.CreateObject("Coin");
    Ref<GameObject> ref = coin;
    scene.Destroy(coin, 2.0f);
    // Nineteen steps reach about 1.9 s, short of the 2 s delay. Two more follow instead of one,
    // since a float sum of twenty tenths may miss 2.0 by a rounding error. While the delay runs,
    // the object can still be found, unlike after an immediate Destroy.
    for (int i = 0; i < 19; ++i)
        scene.Tick(0.1f);
    EXPECT_TRUE(ref);
    EXPECT_NE(scene.Find("Coin"), nullptr);
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_FALSE(ref);
}

// Frame callbacks by class: each overrides a different one, one only through its base, one privately.
class Stepper : public Component {
    MAZ_COMPONENT(Stepper, Component)
public:
    std::string id;
    void FixedUpdate() override { g_log.push_back(id + ":Fixed"); }
    void LateUpdate() override { g_log.push_back(id + ":Late"); }
};
// Declares no callback itself, so its log entries prove that overrides inherited from Stepper are
// called too.
class StepperChild : public Stepper {
    MAZ_COMPONENT(StepperChild, Stepper)
};
class HiddenUpdate : public Component {
    MAZ_COMPONENT(HiddenUpdate, Component)
public:
    std::string id;

private:
    // Private here, yet callable through Component: C++ checks access against the static type of
    // the call, not against the class that overrides.
    void Update() override { g_log.push_back(id + ":Update"); }
};
// Has no callbacks at all; placed among the others to show that such a component leaves their
// sequence alone.
class Quiet : public Component {
    MAZ_COMPONENT(Quiet, Component)
};

TEST_F(LifecycleTest, FrameCallbacksReachEveryOverrideInCreationOrderThroughDestroysAndAdds) {
    auto stepper = [&](GameObject* g, const std::string& id) { g->AddComponent<Stepper>()->id = id; };
    std::vector<GameObject*> objs;
    for (int i = 0; i < 4; ++i)
        objs.push_back(scene.CreateObject("O" + std::to_string(i)));
    stepper(objs[0], "s0");
    AddRecorder(objs[1], "r1");
    objs[1]->AddComponent<Quiet>();
    objs[2]->AddComponent<StepperChild>()->id = "c2";
    objs[3]->AddComponent<HiddenUpdate>()->id = "h3";
    AddRecorder(objs[3], "r3");
    // Runs one frame and returns a copy of its log with only the Update, Fixed and Late entries.
    // Start, OnDisable and the like are dropped, as is whatever was logged between frames.
    auto frame = [&] {
        g_log.clear();
        scene.Tick(1.0f / 50); // one fixed step
        std::erase_if(g_log, [](const std::string& l) {
            return l.find(":Update") == std::string::npos && l.find(":Fixed") == std::string::npos &&
                   l.find(":Late") == std::string::npos;
        });
        return g_log;
    };
    frame(); // Starts
    // A phase finishes for all objects before the next begins, so c2:Fixed on the third object
    // precedes r1:Update on the second. Within a phase, component creation order decides.
    EXPECT_EQ(frame(), (std::vector<std::string>{"s0:Fixed", "c2:Fixed", "r1:Update", "h3:Update",
                                                 "r3:Update", "s0:Late", "c2:Late"}));
    // Holes left by destroys are closed at the end of the frame; later destroys still find theirs.
    scene.Destroy(objs[1]);
    // Only the component goes here; its object stays and receives s0b below, while objs[1] is gone
    // after the next frame and must not be used again.
    scene.Destroy(objs[0]->GetComponent<Stepper>());
    frame();
    stepper(objs[1 - 1], "s0b"); // a new one on an old object runs after the older components
    scene.Destroy(objs[3]->GetComponent<HiddenUpdate>());
    frame();
    // s0, r1 and h3 are gone. s0b runs after c2 although its object is older, because frame
    // callbacks go by the age of the component, not of the object.
    EXPECT_EQ(frame(),
              (std::vector<std::string>{"c2:Fixed", "s0b:Fixed", "r3:Update", "c2:Late", "s0b:Late"}));
    // Two ways to silence a component: the first switches off the whole object with c2, the second
    // only r3. That leaves s0b alone.
    objs[2]->SetActive(false);
    objs[3]->GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(frame(), (std::vector<std::string>{"s0b:Fixed", "s0b:Late"}));
}

// Starts run by object creation order, then component order, however the waiting ones are
// released: a component added later to an older object starts before a newer object's.
TEST_F(LifecycleTest, WaitingStartsRunInCreationOrderWhenTheirObjectsWakeTogether) {
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    a->SetActive(false);
    b->SetActive(false);
    // Components are added, and later the objects woken, with B first, against the expected order,
    // so neither can be what sorts the Starts.
    AddRecorder(b, "b1");
    AddRecorder(a, "a1");
    scene.Tick(0.1f);
    AddRecorder(a, "a2");
    AddRecorder(b, "b2");
    scene.Tick(0.1f);
    g_log.clear();
    b->SetActive(true);
    a->SetActive(true);
    // Waking the objects logs Awake and OnEnable at once. With those removed, anything left would
    // be a Start that ran too early.
    std::erase_if(g_log, [](const std::string& l) { return l.find("Start") == std::string::npos; });
    EXPECT_TRUE(g_log.empty()) << "never inside the activating call";
    scene.Tick(0.1f);
    std::erase_if(g_log, [](const std::string& l) { return l.find("Start") == std::string::npos; });
    // Sorted by object first, then by component: a2 was added after b1 but belongs to the older
    // object A, so it starts before b1.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a1:Start(0)", "a2:Start(0)", "b1:Start(0)", "b2:Start(0)"}));
}

// A Start that wakes an object whose component came earlier in the queue: that one still starts
// before its first Update, in the same frame.
class Waker : public Component {
    MAZ_COMPONENT(Waker, Component)
public:
    Ref<GameObject> target;
    void Start() override {
        g_log.push_back("waker:Start");
        // The sleeper's Awake and OnEnable run inside this call, so they are logged between the
        // waker's Start and the sleeper's. The target must be set before the tick that runs this
        // Start.
        target.Get()->SetActive(true);
    }
};

TEST_F(LifecycleTest, AnObjectWokenByAStartStartsBeforeItsFirstUpdate) {
    GameObject* sleeper = scene.CreateObject("Sleeper");
    sleeper->SetActive(false);
    AddRecorder(sleeper, "z");
    scene.Tick(1.0f / 60);
    scene.Tick(1.0f / 60);
    GameObject* w = scene.CreateObject("Waker");
    w->AddComponent<Waker>()->target = sleeper;
    g_log.clear();
    scene.Tick(1.0f / 60);
    EXPECT_EQ(g_log,
              (std::vector<std::string>{"waker:Start", "z:Awake", "z:OnEnable", "z:Start(0)", "z:Update"}));
}

TEST_F(LifecycleTest, FindsSkipInactiveAndHonourInheritance) {
    GameObject* a = scene.CreateObject("Same");
    a->SetTag("Coin");
    GameObject* b = scene.CreateObject("Same");
    b->SetTag("Coin");
    b->AddComponent<Special>();
    a->AddComponent<Recorder>();
    // Of two objects with the same name, the one created first is returned.
    EXPECT_EQ(scene.Find("Same"), a);
    EXPECT_EQ(scene.FindAllWithTag("Coin").size(), 2u);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 2u) << "a Special is a Recorder";
    EXPECT_EQ(scene.FindObjectsOfType<Special>().size(), 1u);
    a->SetActive(false);
    EXPECT_EQ(scene.Find("Same"), b);
    EXPECT_EQ(scene.FindWithTag("Coin"), b);
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
    b->SetTag("Other");
    // The remaining object tagged Coin is inactive, so the search gives null rather than falling
    // back to it.
    EXPECT_EQ(scene.FindWithTag("Coin"), nullptr);
}

TEST_F(LifecycleTest, ChildPaths) {
    GameObject* root = scene.CreateObject("Popup");
    GameObject* bg = scene.CreateObject("Background", root);
    GameObject* panel = scene.CreateObject("PanelPlay", bg);
    GameObject* button = scene.CreateObject("ButtonPlay", panel);
    button->AddComponent<Recorder>();
    // The path begins below the object it is called on, so Popup itself is not named. FindDotted
    // splits at dots, FindPath at slashes.
    EXPECT_EQ(root->FindDotted("Background.PanelPlay.ButtonPlay"), button);
    EXPECT_EQ(root->FindPath("Background/PanelPlay"), panel);
    EXPECT_EQ(root->FindDotted("Background.Missing"), nullptr);
    // PanelPlay exists but has no Recorder; the typed lookup returns null for a missing component
    // just as for a missing object.
    EXPECT_EQ(root->FindDotted<Recorder>("Background.PanelPlay"), nullptr);
    EXPECT_NE(root->FindDotted<Recorder>("Background.PanelPlay.ButtonPlay"), nullptr);
}

TEST_F(LifecycleTest, WorldAndLocalPositionsThroughParents) {
    GameObject* parent = scene.CreateObject("P", Vec3{10, 20, 1});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = scene.CreateObject("C", Vec3{1, 1, 1}, parent);
    // A position given together with a parent is local: x = 10 + 2 * 1 = 12, y = 20 + 2 * 1 = 22,
    // z = 1 + 1 * 1 = 2.
    EXPECT_EQ(child->transform().position(), (Vec3{12, 22, 2}));
    parent->transform().TurnAround(); // the hero's facing turn mirrors x
    // With x mirrored, the child's offset of 2 is subtracted: 10 - 2 = 8.
    EXPECT_EQ(child->transform().position(), (Vec3{8, 22, 2}));
    // Sets a world position, which has to be turned back through the parent's mirror and scale:
    // world x 0 needs local x (0 - 10) / -2 = 5. Hence the tolerance in the checks.
    child->transform().SetPosition({0, 0, 5});
    EXPECT_NEAR(child->transform().position().x, 0, 1e-5);
    EXPECT_NEAR(child->transform().position().y, 0, 1e-5);
}

// ---------------------------------------------------------------- routines

class Runner : public Component {
    MAZ_COMPONENT(Runner, Component)
public:
    // Belongs to the test. It must be set before Steps is called, as the first entry is written
    // before the first wait.
    std::vector<std::string>* out = nullptr;
    bool flag = false;
    // A coroutine: it runs to a co_await, gives control back, and continues from there in a later
    // tick. The id is taken by value so the coroutine keeps its own copy; a reference to the
    // caller's temporary would dangle after the first wait.
    Routine Steps(std::string id, float wait) {
        out->push_back(id + ":begin");
        co_await Seconds(wait);
        out->push_back(id + ":after-seconds");
        co_await NextFrame();
        out->push_back(id + ":after-frame");
        co_await Until([this] { return flag; });
        out->push_back(id + ":done");
    }
};

TEST_F(LifecycleTest, RoutinesRunAtOnceThenResumeInTheOrderTheirWaitsEnd) {
    std::vector<std::string> out;
    auto* r = scene.CreateObject("R")->AddComponent<Runner>();
    r->out = &out;
    r->StartRoutine(r->Steps("slow", 0.25f));
    r->StartRoutine(r->Steps("fast", 0.15f));
    EXPECT_EQ(out, (std::vector<std::string>{"slow:begin", "fast:begin"}));
    scene.Tick(0.3f); // both waits end in this frame: fast's ended first
    EXPECT_EQ(out, (std::vector<std::string>{"slow:begin", "fast:begin", "fast:after-seconds",
                                             "slow:after-seconds"}));
    // Both pass NextFrame in this tick, still fast before slow, which makes 4 + 2 = 6 entries with
    // slow's last.
    scene.Tick(0.1f);
    EXPECT_EQ(out.size(), 6u);
    EXPECT_EQ(out.back(), "slow:after-frame");
    scene.Tick(0.1f);
    EXPECT_EQ(out.size(), 6u) << "Until holds them while the flag is false";
    r->flag = true;
    scene.Tick(0.1f);
    EXPECT_EQ(out.back(), "slow:done");
    EXPECT_EQ(scene.routineCount(), 0u);
}

TEST_F(LifecycleTest, RoutinesDieSilentlyWithTheirOwnerDestroyedOrDeactivated) {
    std::vector<std::string> out;
    GameObject* a = scene.CreateObject("A");
    GameObject* b = scene.CreateObject("B");
    auto* ra = a->AddComponent<Runner>();
    auto* rb = b->AddComponent<Runner>();
    ra->out = rb->out = &out;
    ra->StartRoutine(ra->Steps("a", 0.2f));
    rb->StartRoutine(rb->Steps("b", 0.2f));
    scene.Destroy(a);
    b->SetActive(false);
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.1f);
    // Waking the owner does not revive its routine: deactivation ended it for good, so five more
    // ticks, well past the 0.2 s wait, add nothing.
    b->SetActive(true);
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.1f);
    EXPECT_EQ(out, (std::vector<std::string>{"a:begin", "b:begin"}));
    EXPECT_EQ(scene.routineCount(), 0u);
}

class SelfDestroyer : public Component {
    MAZ_COMPONENT(SelfDestroyer, Component)
public:
    Routine Go() {
        co_await Seconds(0.1f);
        // Destruction waits for the end of the frame, so the routine carries on to its next
        // co_await with its owner still present. It is dropped there, while suspended.
        scene().Destroy(&gameObject());
        co_await NextFrame();
        ADD_FAILURE() << "must not resume after its owner is gone";
    }
};

TEST_F(LifecycleTest, ARoutineMayDestroyItsOwner) {
    GameObject* g = scene.CreateObject("S");
    auto* s = g->AddComponent<SelfDestroyer>();
    s->StartRoutine(s->Go());
    for (int i = 0; i < 5; ++i)
        scene.Tick(0.1f);
    EXPECT_EQ(scene.objectCount(), 0u);
}

class Saver : public Component {
    MAZ_COMPONENT(Saver, Component)
public:
    // One list for both callbacks keeps their order: 1 for pause, 0 for resume, 9 for quit.
    std::vector<int> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? 1 : 0); }
    void OnApplicationQuit() override { seen.push_back(9); }
};

TEST_F(LifecycleTest, PauseAndQuitReachActiveComponents) {
    auto* on = scene.CreateObject("On")->AddComponent<Saver>();
    GameObject* offObj = scene.CreateObject("Off");
    auto* off = offObj->AddComponent<Saver>();
    offObj->SetActive(false);
    // No Tick has run, so the notices reach an active component even before its Start.
    scene.NotifyPause(true);
    scene.NotifyPause(false);
    scene.NotifyQuit();
    EXPECT_EQ(on->seen, (std::vector<int>{1, 0, 9}));
    EXPECT_TRUE(off->seen.empty());
}

} // namespace

namespace {
class Waiter : public Component {
    MAZ_COMPONENT(Waiter, Component)
public:
    // A counter rather than a flag, so a routine resumed twice would show up as 2.
    int woke = 0;
    Routine Wait(float s) {
        co_await Seconds(s);
        ++woke;
    }
};

TEST(RoutineTiming, AWaitEndsOnTheFrameThatReachesIt) {
    Scene scene;
    auto* w = scene.CreateObject("W")->AddComponent<Waiter>();
    w->StartRoutine(w->Wait(0.3f));
    scene.Tick(0.1f);
    scene.Tick(0.1f);
    EXPECT_EQ(w->woke, 0);
    scene.Tick(0.1f); // three float steps of 0.1 fall a hair short of 0.3
    EXPECT_EQ(w->woke, 1);
}
} // namespace
