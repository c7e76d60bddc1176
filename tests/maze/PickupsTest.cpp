/*
 * Plays small maps and checks what coins, oxygen packs and health packs credit, to whom, and how
 * often. Some tests walk the hero so that contacts come from the running scene; others call
 * OnTriggerEnter or Update directly, which fixes the exact order of events with no frame in
 * between. The expected amounts follow from the starting oxygen and health written in each map's
 * legend.
 */
#include "MazeTestSupport.hpp"

#include "bank/BankDisplayComponent.hpp"
#include "bank/MovingCoinComponent.hpp"
#include "engine/physics/CircleCollider2D.hpp"
#include "maze/pieces/CollectableComponent.hpp"
#include "maze/pieces/HealthPackComponent.hpp"
#include "maze/pieces/OxygenComponent.hpp"
#include "maze/player/PlayerCollectCircleComponent.hpp"
#include "maze/player/PlayerOxygenComponent.hpp"
#include "maze/sandbox/SandboxHeaderComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Pickups : MazeFixture {};

size_t FlyingCoins(Scene& s) {
    return s.FindObjectsOfType<MovingCoinComponent>().size();
}

TEST_F(Pickups, CoinGoesToTheBankOnceWithOneFlyingCoin) {
    // A header that counts what the hub reports.
    GameObject* header = CreateUIObject(scene, "Header");
    // The header is in the scene before Play, as its coin total is expected to be filled in as
    // soon as the level has started.
    header->SetTag("MatchHeaderPanel");
    auto* panel = header->AddComponent<SandboxHeaderComponent>();
    Play({"#######", "#P.c.E#", "#######"},
         {{'P', {"Player", {}}}, {'c', {"Coin", {{"currencyType", "GREEN"}}}}, {'E', {"Exit", {}}}});
    ASSERT_NE(bank(), nullptr);
    EXPECT_EQ(panel->maxCoinNumber, 1);
    // Balances are compared with their value before the walk, so the test does not depend on what
    // the bank starts with. GOLD is watched as well, to show that a GREEN coin credits its own
    // currency only.
    const int before = bank()->Get(CurrencyType::GREEN);
    const int goldBefore = bank()->Get(CurrencyType::GOLD);

    // Cells are 20 units wide, so the hero starts at x = 30 with the coin at x = 70.
    Walk({1, 0}, 0.5f);
    EXPECT_EQ(bank()->Get(CurrencyType::GREEN), before + 1);
    EXPECT_EQ(bank()->Get(CurrencyType::GOLD), goldBefore);
    EXPECT_EQ(FlyingCoins(scene), 1u);
    EXPECT_EQ(panel->currentCoins, 1);
    // The coin is gone a little later, and so is the flying coin once it landed.
    Seconds(2.1f);
    EXPECT_EQ(scene.FindWithTag("Coin"), nullptr);
    EXPECT_EQ(FlyingCoins(scene), 0u);
}

TEST_F(Pickups, SecondContactInTheSameStepCreditsNothing) {
    Play({"##########", "#P.c.o.hE#", "##########"}, {{'P', {"Player", {{"oxygen", "5"}, {"health", "50"}}}},
                                                      {'c', {"Coin", {{"currencyType", "RED"}}}},
                                                      {'o', {"OxygenPack", {{"size", "MEDIUM"}}}},
                                                      {'h', {"HealthPack", {{"size", "MEDIUM"}}}},
                                                      {'E', {"Exit", {}}}});
    // Coins are touched by the collector object, the packs by the hero itself, so each handler
    // below gets the toucher it answers to.
    GameObject* collector = player()->coinCollector.Get();
    ASSERT_NE(collector, nullptr);
    auto* coin = scene.FindObjectOfType<CollectableComponent>();
    auto* oxygen = scene.FindObjectOfType<OxygenComponent>();
    auto* health = scene.FindObjectOfType<HealthPackComponent>();
    const int red = bank()->Get(CurrencyType::RED);
    // No frame runs between the paired calls, so the piece still exists at the second one and must
    // itself remember that it has been taken.
    coin->OnTriggerEnter(*collector);
    coin->OnTriggerEnter(*collector);
    oxygen->OnTriggerEnter(*hero());
    oxygen->OnTriggerEnter(*hero());
    health->OnTriggerEnter(*hero());
    health->OnTriggerEnter(*hero());
    EXPECT_EQ(bank()->Get(CurrencyType::RED), red + 1);
    // One MEDIUM pack gives 5 + 10 = 15; a second credit would show as 25. Health likewise goes
    // from 50 to 60, not 70.
    EXPECT_FLOAT_EQ(hero()->GetComponent<PlayerOxygenComponent>()->currentOxygen, 15);
    EXPECT_EQ(player()->_health, 60);
}

TEST_F(Pickups, PacksAnswerTheirOwnToucherAndHealingIsCapped) {
    Play({"########", "#P.ohEc#", "########"},
         {{'P', {"Player", {{"oxygen", "5"}, {"health", "95"}, {"maxHealth", "100"}}}},
          {'o', {"OxygenPack", {{"size", "EXTRALARGE"}}}},
          {'h', {"HealthPack", {{"size", "LARGE"}}}},
          {'E', {"Exit", {}}},
          {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    // A block leaves the oxygen pack where it is but uses up the health pack.
    GameObject* block = scene.Instantiate("Maze/Block");
    auto* oxygen = scene.FindObjectOfType<OxygenComponent>();
    auto* health = scene.FindObjectOfType<HealthPackComponent>();
    oxygen->OnTriggerEnter(*block);
    EXPECT_FALSE(oxygen->gameObject().IsPendingDestroy());
    // The healing goes to the player even though the block is the toucher. Destruction is only
    // pending here, so the pack can still be asked about it on the next line.
    health->OnTriggerEnter(*block);
    EXPECT_TRUE(health->gameObject().IsPendingDestroy());
    EXPECT_EQ(player()->_health, 100); // 95 + 100, capped

    // Walking over the oxygen pack adds 1000, above any maximum.
    Walk({1, 0}, 0.45f);
    // The hero starts with 5 and spends 1 per unit walked sideways, so the exact rest depends on
    // the distance. 5 + 1000 leaves room for 45 units of walking before the bound of 960 fails.
    EXPECT_GT(hero()->GetComponent<PlayerOxygenComponent>()->currentOxygen, 1000 - 40);
}

TEST_F(Pickups, CollectRadiusIsTheBasePlusTheSkill) {
    Play({"######", "#P.Ec#", "######"},
         {{'P', {"Player", {}}}, {'E', {"Exit", {}}}, {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    GameObject* collector = player()->coinCollector.Get();
    EXPECT_FLOAT_EQ(collector->GetComponent<CircleCollider2D>()->radius(), 2.5f);
    auto* ring = collector->GetComponent<PlayerCollectCircleComponent>();
    // The ring is 0.3 wider than the collider that does the collecting, and equally so on both
    // axes.
    EXPECT_FLOAT_EQ(ring->xradius, 2.8f);
    EXPECT_FLOAT_EQ(ring->yradius, 2.8f);
}

// Oxygen: a unit sideways costs 1, a unit up or down 0.1; running out is announced once.
TEST_F(Pickups, OxygenCostByAxisAndOneEmptyNotice) {
    Play({"######", "#P.Ec#", "######"}, {{'P', {"Player", {{"oxygen", "12"}}}},
                                          {'E', {"Exit", {}}},
                                          {'c', {"Coin", {{"currencyType", "GOLD"}}}}});
    auto* oxygen = hero()->GetComponent<PlayerOxygenComponent>();
    ASSERT_NE(oxygen, nullptr);
    Frames(1);
    // The cases share one supply and must run in this order: 12 - 10 = 2, then 2 - 10 * 0.1 = 1,
    // then 1 - 5 = -4. Moving left costs as much as moving right, and the supply may go below
    // zero. The last case stands still while empty, which must neither cost anything nor announce
    // again.
    struct Case {
        Vec2 move;
        float left;
    } cases[] = {{{10, 0}, 2}, {{0, 10}, 1}, {{-5, 0}, -4}, {{0, 0}, -4}};
    int empties = 0;
    ClassEventSubscription<> sub;
    // The subscription is declared after the counter it captures, so it is destroyed first.
    sub.Set(PlayerOxygenComponent::OnOxygenEmpty(), [&] { ++empties; });
    for (const Case& c : cases) {
        // Cost is measured from this stored position, so resetting it makes each move count from
        // the origin, wherever the previous case left the hero.
        oxygen->position = {0, 0, 0};
        hero()->transform().SetPosition({c.move.x, c.move.y, 0});
        oxygen->Update();
        EXPECT_NEAR(oxygen->currentOxygen, c.left, 1e-4f) << c.move.x << "," << c.move.y;
    }
    EXPECT_EQ(empties, 1);
    oxygen->CollectOxygen(OxygenPackSize::LARGE);
    oxygen->position = {0, 0, 0};
    hero()->transform().SetPosition({200, 0, 0});
    oxygen->Update();
    EXPECT_EQ(empties, 1); // refilled and drained again: nothing more
    // This proves the line was logged at least once; the single notice is proved by the counter.
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(),
                            [](auto& l) { return l == "Player DIED because oxygen was empty"; }));
}

} // namespace
