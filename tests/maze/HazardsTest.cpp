/*
 * Plays small mazes drawn as text and checks the slider, the water, the reset button and the
 * dropping of blocks. Each test builds its level with Play, moves the hero with Walk or calls a
 * component directly, lets frames or seconds pass, then reads the scene. The order matters: what a
 * call sets off may only show after the next frame or two, so checks on spawned, filled or rebuilt
 * objects come after Frames. Times and distances are tied together through cells 20 units wide.
 */
#include "MazeTestSupport.hpp"

#include "engine/render/SpriteAnimation.hpp"
#include "engine/render/TextMesh.hpp"
#include "engine/tween/TweenManager.hpp"
#include "maze/pieces/ResetButtonComponent.hpp"
#include "maze/pieces/SliderComponent.hpp"
#include "maze/pieces/WaterComponent.hpp"
#include "maze/player/FixedJoystick.hpp"
#include "maze/player/PlayerBlockDropComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Hazards : MazeFixture {};

// A map is refused without at least one coin, so every level here places this one, off the row
// where the action happens.
const PieceSpec kCoin{"Coin", {{"currencyType", "GOLD"}}};

TEST_F(Hazards, EachSliderHitCostsItsDamageAndDeathTearsTheLevelDown) {
    // Distance 0 and delay 100 keep the slider still for the whole test, so only the hero's own
    // walking makes contact.
    Play({"#######", "#P.S.E#", "#c....#", "#######"},
         {{'P', {"Player", {{"health", "100"}}}},
          {'S', {"Slider", {{"distance", "0"}, {"delay", "100"}, {"damage", "60"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    // Pressing on for 0.6 s must count as one hit: 100 - 60 = 40.
    Walk({1, 0}, 0.6f); // into the (still) slider and pressing on
    EXPECT_EQ(player()->_health, 40);
    // Backing off ends the contact and costs nothing, which lets the next approach count as a new
    // hit.
    Walk({-1, 0}, 0.3f);
    EXPECT_EQ(player()->_health, 40);
    int deaths = 0;
    ClassEventSubscription<GameObject&> sub;
    // Subscribed only now, before the fatal hit: 60 damage against the 40 health left.
    sub.Set(PlayerComponent::OnDeath(), [&](GameObject&) { ++deaths; });
    Walk({1, 0}, 0.6f);
    EXPECT_EQ(deaths, 1);
    MAZManager* m = manager();
    EXPECT_FALSE(m->_isRunning);
    EXPECT_FALSE(m->_currentLevel);
    EXPECT_EQ(hero(), nullptr);
    // The listener outlives the level, so the teardown has to drop its maze subscriptions.
    EXPECT_FALSE(scene.FindWithTag("EventListener")->GetComponent<EventListener>()->mazeEventsSubscribed());
    EXPECT_TRUE(std::any_of(infos.begin(), infos.end(), [](auto& l) { return l == "Player died"; }));
}

TEST_F(Hazards, SliderWaitsItsDelayThenSweeps) {
    Play({"#######", "#P...E#", "#c.S..#", "#######"},
         {{'P', {"Player", {}}},
          {'S', {"Slider", {{"distance", "30"}, {"delay", "2"}, {"duration", "1"}}}},
          {'c', kCoin},
          {'E', {"Exit", {}}}});
    // The moving part is the slider's sprite object, so its local x gives the travel whatever the
    // cell.
    GameObject* part = scene.FindObjectOfType<SliderComponent>()->sprite.Get();
    // With delay 2 and duration 1 the part still rests at 1.9 s, is out at 30 by 3.0 s and is back
    // at 0 by 4.0 s.
    Seconds(1.9f);
    EXPECT_FLOAT_EQ(part->transform().localPosition().x, 0);
    Seconds(1.1f);
    EXPECT_NEAR(part->transform().localPosition().x, 30, 1);
    Seconds(1.0f);
    EXPECT_NEAR(part->transform().localPosition().x, 0, 1);
}

TEST_F(Hazards, ABlockDroppedAtTheWaterFillsItAndOpensTheWay) {
    Play({"#######", "#P.W.E#", "#c....#", "#######"},
         {{'P', {"Player", {}}}, {'W', {"Water", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    // Hands the hero a block directly, so the map needs no Block piece.
    player()->CollectBlock();
    Walk({1, 0}, 0.8f);
    EXPECT_LT(hero()->transform().position().x, 55); // the water stops the hero
    player()->DropBlock();
    // The fill is seen only after the dropped block has spent some frames in the scene.
    Frames(3);
    auto* water = scene.FindObjectOfType<WaterComponent>();
    ASSERT_NE(water, nullptr);
    EXPECT_TRUE(water->isFilled);
    // Filling uses the block up; nothing is left to pick up again.
    EXPECT_EQ(scene.FindWithTag("Block"), nullptr);
    EXPECT_EQ(scene.FindObjectsOfType<SpriteAnimation>().size(), 1u); // the poof
    Walk({1, 0}, 1.2f);
    EXPECT_EQ(match->goals.size(), 1u); // over the filled water to the exit
}

TEST_F(Hazards, ResetNeedsTwoPressesAndLeavesOneJoystick) {
    Play({"#######", "#PR..E#", "#c....#", "#######"},
         {{'P', {"Player", {}}}, {'R', {"ResetButton", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    GameObject* firstHero = hero();
    // Moves the hero off its start cell, otherwise the position check after the reset would prove
    // nothing.
    Walk({0, -1}, 0.3f);
    auto* reset = scene.FindObjectOfType<ResetButtonComponent>();
    // The first press only asks for confirmation, so the same hero must still stand.
    reset->OnPointerDown();
    EXPECT_TRUE(reset->sure->enabled());
    EXPECT_EQ(hero(), firstHero);
    reset->OnPointerDown();
    Frames(2);
    ASSERT_NE(hero(), nullptr);
    EXPECT_NE(hero(), firstHero);
    EXPECT_EQ(hero()->transform().position().xy(), Cell(1, 1, 4)); // back at the start
    // A rebuild that kept the old joystick would leave two.
    EXPECT_EQ(scene.FindObjectsOfType<FixedJoystick>().size(), 1u);
    EXPECT_FALSE(scene.FindObjectOfType<ResetButtonComponent>()->sure->enabled());
    // The rebuilt level still reports: the hub listens again.
    Walk({1, 0}, 1.4f);
    EXPECT_EQ(match->goals.size(), 1u);
}

TEST_F(Hazards, DropButtonShowsWhileCarryingWithOneBobbingPointer) {
    Play({"#######", "#P...E#", "#c....#", "#######"},
         {{'P', {"Player", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    auto* button = scene.FindObjectOfType<PlayerBlockDropComponent>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->shown());
    auto& tweens = scene.System<TweenManager>();
    // Other tweens may already be running, so the counts are compared with this baseline rather
    // than with zero.
    const size_t idle = tweens.activeCount();
    // Repeated calls must not stack: three shows add one tween, and a single hide brings the count
    // back to idle.
    button->ShowButton();
    button->ShowButton();
    button->ShowButton();
    Frames(1);
    EXPECT_TRUE(button->shown());
    EXPECT_EQ(tweens.activeCount(), idle + 1);
    button->HideButton();
    Frames(1);
    EXPECT_FALSE(button->pointerBobbing());
    EXPECT_EQ(tweens.activeCount(), idle);

    // Carrying shows it, dropping hides it, and the block lands in the level.
    player()->CollectBlock();
    EXPECT_TRUE(button->shown());
    button->Drop();
    EXPECT_FALSE(button->shown());
    EXPECT_FALSE(player()->isCarryingBlock);
    Frames(1);
    GameObject* block = scene.FindWithTag("Block");
    ASSERT_NE(block, nullptr);
    // Sharing the hero's parent makes the block part of the level rather than a loose object in
    // the scene.
    EXPECT_EQ(block->parent(), hero()->parent());
}

TEST_F(Hazards, ADroppedBlockWaitsHalfASecondBeforeItCanBeTakenAgain) {
    Play({"#######", "#P...E#", "#c....#", "#######"},
         {{'P', {"Player", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    player()->CollectBlock();
    player()->DropBlock();
    Frames(2);
    GameObject* block = scene.FindWithTag("Block");
    ASSERT_NE(block, nullptr);
    // The touch is reported by hand, so only the waiting time decides whether the block is taken.
    player()->OnCollisionEnter(*block);
    EXPECT_FALSE(player()->isCarryingBlock);
    Seconds(0.5f);
    player()->OnCollisionEnter(*block);
    EXPECT_TRUE(player()->isCarryingBlock);
}

} // namespace

namespace {

TEST_F(Hazards, OneBlockFillsOneWaterEvenBetweenTwo) {
    Play({"#######", "#P.WWE#", "#c....#", "#######"},
         {{'P', {"Player", {}}}, {'W', {"Water", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    GameObject* block = scene.Instantiate("Maze/Block", hero()->parent());
    // The waters cover x 60 to 80 and 80 to 100, so a block centred on 80 touches both at once.
    block->transform().SetPosition({80, 50, 0}); // across the edge of the two waters
    Frames(3);
    int filled = 0;
    for (auto* w : scene.FindObjectsOfType<WaterComponent>())
        filled += w->isFilled ? 1 : 0;
    EXPECT_EQ(filled, 1);
}

} // namespace

namespace {

TEST_F(Hazards, ABlockGoesIntoTheWaterTheHeroFacesOnly) {
    Play({"#########", "#c..PWE.#", "#########"},
         {{'P', {"Player", {}}}, {'W', {"Water", {}}}, {'c', kCoin}, {'E', {"Exit", {}}}});
    auto* water = scene.FindObjectOfType<WaterComponent>();
    player()->CollectBlock();
    // The three short walks leave the hero near the water but facing down, so the drop must follow
    // the facing and not mere closeness.
    Walk({-1, 0}, 0.1f);  // a step away: the water is behind
    Walk({1, 0}, 0.05f);  // and a touch back towards it
    Walk({0, -1}, 0.05f); // then turned down, away from it
    player()->DropBlock();
    Frames(3);
    EXPECT_FALSE(water->isFilled);
    GameObject* block = scene.FindWithTag("Block");
    ASSERT_NE(block, nullptr);
    // Column 4 has its centre at 4 * 20 + 10 = 90. The hero stands a little left of it by now, so
    // the block lands on the cell's centre.
    EXPECT_NEAR(block->transform().position().x, 90, 0.5f); // on the hero's own cell
    // Longer than the half second during which a dropped block can't be taken.
    Seconds(0.6f);
    player()->OnCollisionEnter(*block); // take it again, face the water, drop
    ASSERT_TRUE(player()->isCarryingBlock);
    Walk({1, 0}, 0.5f); // up to the water's edge
    player()->DropBlock();
    Frames(3);
    EXPECT_TRUE(water->isFilled);
}

} // namespace
