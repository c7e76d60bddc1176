#include "MazeTestSupport.hpp"

#include "engine/render/SpriteAnimation.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "maze/pieces/PortalBlockerComponent.hpp"
#include "maze/pieces/PortalComponent.hpp"
#include "maze/pieces/PortalTimeBarComponent.hpp"
#include "maze/pieces/TriggerSendComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Portals : MazeFixture {
    // Row 1: the hero, a red portal at x = 70 and its partner at x = 150.
    void PlayPair() {
        Play({"##########", "#P.p...q.#", "#c......E#", "##########"},
             {{'P', {"Player", {}}},
              {'p', {"Portal", {{"signalType", "RED"}}}},
              {'q', {"Portal", {{"signalType", "RED"}}}},
              {'c', {"Coin", {{"currencyType", "GOLD"}}}},
              {'E', {"Exit", {}}}});
        auto portals = scene.FindObjectsOfType<PortalComponent>();
        ASSERT_EQ(portals.size(), 2u);
        source = portals[0];
        partner = portals[1];
    }
    float HeroX() { return hero()->transform().position().x; }
    size_t Swirls() { return scene.FindObjectsOfType<SpriteAnimation>().size(); }
    PortalComponent* source = nullptr;
    PortalComponent* partner = nullptr;
};

TEST_F(Portals, StayCarriesTheHeroToThePartnerAndNotBackUntilItStepsOutAndIn) {
    PlayPair();
    Walk({1, 0}, 0.55f); // onto the first portal
    ASSERT_TRUE(source->isTimerStarted);
    Seconds(1.3f);
    EXPECT_NEAR(HeroX(), 70, 8); // still waiting
    Seconds(0.25f);
    EXPECT_NEAR(HeroX(), 150, 1);
    EXPECT_TRUE(partner->portalStarted);
    EXPECT_GE(Swirls(), 1u);

    Seconds(2.0f); // standing in the partner sends nothing back
    EXPECT_NEAR(HeroX(), 150, 1);

    Walk({-1, 0}, 0.35f); // out...
    EXPECT_FALSE(partner->portalStarted);
    Walk({1, 0}, 0.3f); // ...and in again
    Seconds(1.7f);
    EXPECT_NEAR(HeroX(), 70, 1);
}

// The arrival itself must not start the partner's countdown, even where no blocker zone would
// stop it (a designer's portal without one): the traveller has to step out and in again.
TEST_F(Portals, AnArrivalNeverStartsTheReturnTripOnItsOwn) {
    PlayPair();
    source->isBlockedZone.Reset();
    partner->isBlockedZone.Reset();
    Walk({1, 0}, 0.55f);
    Seconds(1.6f);
    ASSERT_NEAR(HeroX(), 150, 1);
    EXPECT_FALSE(partner->isTimerStarted);
    Seconds(2.0f);
    EXPECT_NEAR(HeroX(), 150, 1);
}

TEST_F(Portals, LeavingEarlyCancelsAndTheBarIsFullAgain) {
    PlayPair();
    Walk({1, 0}, 0.55f);
    Seconds(0.9f);
    GameObject* bar = source->timeBar->bar.Get();
    ASSERT_NE(bar, nullptr);
    EXPECT_LT(bar->transform().localScale().x, 0.6f);
    Walk({-1, 0}, 0.4f);
    EXPECT_FALSE(source->isTimerStarted);
    EXPECT_FLOAT_EQ(bar->transform().localScale().x, 1);
    Seconds(2);
    EXPECT_LT(HeroX(), 70);
}

TEST_F(Portals, PartnerSearchNeedsExactlyOneOtherOfTheColour) {
    PlayPair();
    Vec3 start = hero()->transform().position();
    // A third red portal: two candidates besides the source.
    GameObject* extra = scene.Instantiate("Maze/Portal", source->gameObject().parent());
    extra->SetName("Portal_extra");
    extra->GetComponent<PortalComponent>()->signalType = SignalType::RED;
    errors.clear();
    manager()->PortalCall(*hero(), source->gameObject());
    EXPECT_EQ(errors,
              (std::vector<std::string>{"More than one portal of the same ID found. ",
                                        partner->gameObject().name(), "Portal_extra", "-----------"}));
    EXPECT_EQ(hero()->transform().position(), start);

    // A colour without a partner moves nothing and says nothing.
    scene.Destroy(extra);
    Frames(1);
    partner->signalType = SignalType::GREEN;
    errors.clear();
    manager()->PortalCall(*hero(), source->gameObject());
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(hero()->transform().position().xy(), start.xy());
}

TEST_F(Portals, SignalsSwitchAPortalAndACrowdedZoneStartsNothing) {
    Play(
        {"##########", "#P.p...q.#", "#cB.....E#", "##########"},
        {{'P', {"Player", {}}},
         {'p',
          {"Portal", {{"signalType", "BLUE"}, {"isActive", "false"}, {"receivers", "BLUE:ACTIVATE_PORTAL"}}}},
         {'q', {"Portal", {{"signalType", "BLUE"}}}},
         {'B', {"Block", {}}},
         {'c', {"Coin", {{"currencyType", "GOLD"}}}},
         {'E', {"Exit", {}}}});
    auto* portal = scene.FindObjectsOfType<PortalComponent>()[0];
    Walk({1, 0}, 0.55f);
    EXPECT_FALSE(portal->isTimerStarted); // inactive
    GameObject* sender = scene.CreateObject("Sender");
    auto* send = sender->AddComponent<TriggerSendComponent>();
    send->signalType = SignalType::BLUE;
    send->triggerType = TriggerType::ACTIVATE_PORTAL;
    send->Triggered();
    EXPECT_TRUE(portal->isActive);
    EXPECT_TRUE(portal->glow->GetComponent<SpriteRenderer>()->enabled());
    // The block below is in the portal's zone too: two travellers, no countdown.
    Walk({-1, 0}, 0.4f);
    Walk({1, 0}, 0.4f);
    EXPECT_TRUE(portal->isBlockedZone->isBlocked);
    EXPECT_FALSE(portal->isTimerStarted);
}

} // namespace
