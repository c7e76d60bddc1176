// The teaching levels' scripts: one hub subscription however often a tutorial registers, and each
// script's bubbles and circles at the markers of its shipped level, signal by signal.
#include "MazeTestSupport.hpp"

#include "maze/HubNotifications.hpp"
#include "maze/HubTargets.hpp"
#include "maze/tutorial/TutorialComponent.hpp"
#include "maze/tutorial/TutorialDialogComponent.hpp"
#include "maze/tutorial/TutorialEventComponent.hpp"

namespace maz {
namespace {

using test::Legend;

// Keeps each received id in arrival order, so a doubled delivery shows as {2, 2} instead of {2}.
struct CountingTutorial : Component, IMazeTutorial {
    MAZ_COMPONENT(CountingTutorial, Component)
public:
    std::vector<int> signals;
    void ReceiveSignal(int id) override { signals.push_back(id); }
};

struct Tutorials : test::MazeFixture {
    // Uses the tagged object without a null check, so BuildHost or Play must have put the hub into
    // the scene first.
    EventListener* hub() const { return scene.FindWithTag("EventListener")->GetComponent<EventListener>(); }
};

TEST_F(Tutorials, ATutorialRegisteredTwiceReceivesEachSignalOnce) {
    BuildHost();
    auto* first = scene.CreateObject("First")->AddComponent<CountingTutorial>();
    auto* second = scene.CreateObject("Second")->AddComponent<CountingTutorial>();
    hub()->RegisterTutorial(first);
    hub()->RegisterTutorial(first); // a reload of the same level
    HubNotifications::TutorialEnter().Raise(2);
    EXPECT_EQ(first->signals, std::vector<int>{2});
    hub()->RegisterTutorial(second); // the next teaching level: only the latest hears
    HubNotifications::TutorialEnter().Raise(3);
    EXPECT_EQ(first->signals, std::vector<int>{2});
    EXPECT_EQ(second->signals, std::vector<int>{3});
    // Three registrations of two listeners still leave one subscription: registering replaces the
    // old one and does not add to it.
    EXPECT_EQ(HubNotifications::TutorialEnter().count(), 1u);
}

TEST_F(Tutorials, ZonesFireForTheirTargetUpToTheirLimit) {
    // The hero walks right through a hero zone (once only) and a block zone, and back again.
    Play({"#########", "#P.a.b.E#", "#c......#", "#########"},
         Legend{{'P', {"Player", {}}},
                {'a', {"TutorialZone", {{"signalID", "7"}}}},
                {'b', {"TutorialZone", {{"signalID", "8"}, {"target", "BLOCK"}, {"maxTriggerEvents", "3"}}}},
                {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                {'E', {"Exit", {}}}});
    auto* listener = scene.CreateObject("Listener")->AddComponent<CountingTutorial>();
    hub()->RegisterTutorial(listener);
    Walk({1, 0}, 1.2f);
    Walk({-1, 0}, 1.2f);
    Walk({1, 0}, 1.2f);
    // Three passes over 'a' give a single 7, because a zone without maxTriggerEvents fires once.
    // No 8 arrives although 'b' may fire three times, since it waits for a block and only the hero
    // walks there.
    EXPECT_EQ(listener->signals, std::vector<int>{7});
}

// Replays every row of a script on its shipped level and checks what stands where afterwards.
struct Shown {
    // A path below the level object, resolved with FindPath.
    std::string marker;
    TutorialStep::Op op;
    // Compared for bubbles only; circles have no dialog to read it from.
    std::string text;
};

// Keeps its own list of what should be visible and compares it, in order, with the script's live
// elements after each row. The host must be built already. A failed ASSERT leaves this function
// only, so the caller still goes on to the next script.
void CheckScript(Tutorials& t, int number, const std::vector<TutorialRow>& rows) {
    SCOPED_TRACE("Tutorial_" + std::to_string(number));
    // Tutorials count from 1 and the level list from 0, so Tutorial_1 plays on entry 0. The
    // override has to be set before LoadLevel, as the index 0 passed there does not name the level
    // wanted here.
    MAZManager::SetNextLevelOverride(MAZManager::ShippedLevels()[static_cast<size_t>(number - 1)]);
    MAZManager* m = t.host->LoadLevel(0);
    ASSERT_NE(m, nullptr);
    t.Frames(3);
    GameObject* level = m->_currentLevel.Get();
    ASSERT_NE(level, nullptr);
    GameObject* g = t.scene.Find("Tutorial_" + std::to_string(number));
    ASSERT_NE(g, nullptr) << "the level has no Tutorial piece for this script";
    auto* script = g->GetComponent<TutorialScript>();
    ASSERT_NE(script, nullptr);
    // Both sides are brought to the interface type before comparing, because with several base
    // classes the interface part can lie at another address than the component itself.
    EXPECT_EQ(InterfaceOf<IMazeTutorial>(t.hub()->_tutorial), static_cast<IMazeTutorial*>(script));

    // The hero starts in the zone of the first signal: its hints are up already.
    std::vector<Shown> expected;
    for (const TutorialRow& row : rows) {
        SCOPED_TRACE("signal " + std::to_string(row.signalID));
        // Told by address and not by signal id, so a later row that used the same id would still
        // be raised.
        const bool first = &row == &rows.front();
        // A Clear drops everything shown so far, other steps append. A row with a bubble and a
        // circle, followed by a row with Clear and one bubble, makes the expected count go from 2
        // to 1.
        for (const TutorialStep& step : row.steps)
            if (step.op == TutorialStep::Op::Clear)
                expected.clear();
            else
                expected.push_back({step.marker, step.op, step.text});
        // The first row must not be raised here: entering the level has already triggered it.
        if (!first) HubNotifications::TutorialEnter().Raise(row.signalID);
        t.Frames(2);
        std::vector<GameObject*> live;
        // The script's list can still hold hints that are gone or are waiting to be destroyed;
        // neither counts as shown.
        for (auto& e : script->elements)
            if (GameObject* o = e.Get(); o && !o->IsPendingDestroy()) live.push_back(o);
        // Must stop on a mismatch, since the loop below uses the index of a live element to read
        // the expected list.
        ASSERT_EQ(live.size(), expected.size());
        for (size_t i = 0; i < live.size(); ++i) {
            const Shown& want = expected[i];
            GameObject* marker = level->FindPath(want.marker);
            ASSERT_NE(marker, nullptr) << want.marker;
            Vec3 at = marker->transform().position(), got = live[i]->transform().position();
            // A CircleBelow sits one unit under its marker; the other kinds sit right on it.
            const float below = want.op == TutorialStep::Op::CircleBelow ? 1.0f : 0.0f;
            EXPECT_NEAR(got.x, at.x, 1e-3f) << want.marker;
            EXPECT_NEAR(got.y, at.y - below, 1e-3f) << want.marker;
            auto* dialog = live[i]->GetComponent<TutorialDialogComponent>();
            EXPECT_EQ(dialog != nullptr, want.op == TutorialStep::Op::Bubble) << want.marker;
            if (dialog) {
                EXPECT_EQ(dialog->text->text, want.text);
            }
            // A CircleOn hangs under the marker itself and so follows it when it moves, for
            // instance with a moving piece. Bubbles and CircleBelow hang under the level and stay
            // where they were put.
            if (want.op == TutorialStep::Op::CircleOn) {
                EXPECT_EQ(live[i]->parent(), marker);
                EXPECT_FLOAT_EQ(live[i]->transform().localScale().x, TutorialComponent::kCircleOnScale);
            } else {
                EXPECT_EQ(live[i]->parent(), level);
            }
        }
    }
    HubNotifications::TutorialEnter().Raise(99); // no row: nothing changes
    t.Frames(1);
    // The level is torn down and given a frame to go, because the next script loads its own level
    // on the same host.
    m->DestroyGame();
    t.Frames(1);
}

TEST_F(Tutorials, EachScriptShowsItsHintsAtTheMarkersOfItsLevel) {
    BuildHost();
    CheckScript(*this, 1, Tutorial_1::Table());
    CheckScript(*this, 2, Tutorial_2::Table());
    CheckScript(*this, 3, Tutorial_3::Table());
    CheckScript(*this, 4, Tutorial_4::Table());
    CheckScript(*this, 5, Tutorial_5::Table());
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors[0]);
}

} // namespace
} // namespace maz
