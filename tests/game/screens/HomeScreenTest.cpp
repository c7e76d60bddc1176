/*
 * Plays the home screen as a player would: taps at world positions become pointer frames, and the
 * commands that come out are caught by spies. A ripe field should lead to two commands, one that
 * adds the items and one that shows them flying off. The screen does not update itself here, so a
 * test calls screen.Update after its frames. While a popup is open, neither fields nor companions
 * may react.
 */
#include "ScreenTestSupport.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "framework/inventory/InventoryMessages.hpp"
#include "game/EffectMessages.hpp"
#include "game/home/HomeFieldComponent.hpp"
#include "game/home/HomeScreen.hpp"
#include "game/home/TamagotchiMessages.hpp"

namespace maz {
namespace {

using namespace test;

// Two fields side by side over the middle of the garden; the companions stand at its bottom.
class HomeScreenTest : public ScreenTest {
protected:
    HomeScreenTest() {
        // The members are already built when this body runs, `screen` included. The fields still
        // arrive in time because the scene is not made before Show.
        auto& fields = definitions.homeSceneDefinition.homeFieldDefinitionCollection.fields;
        fields.resize(2);
        fields[0].fieldId = 1;
        // The resource and amount of field 1 are left at their defaults, and the harvest below
        // expects these to be 5 lemons.
        fields[0].position = {-5, 5, -1};
        fields[1].fieldId = 2;
        fields[1].position = {5, 5, -1};
        fields[1].resourceId = ResourceId::Apple;
        fields[1].amount = 3;
        screen.SetEventDispatcher(&buses.eventDispatcher);
    }

    // Needs the screen's camera, so it can be used after Show.
    Vec2 OnScreen(Vec3 world) const {
        const Vec3 p = screen.camera->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    // A tap takes two frames, one pressed and one released at the same spot, with the screen
    // updated after each so that it sees both.
    void GameTap(Vec3 world) {
        Frame(OnScreen(world), true);
        screen.Update();
        Frame(OnScreen(world), false);
        screen.Update();
    }
    // Found by name in the scene, so the screen must have been shown first.
    Vec3 Companion(int id) { return scene.Find("Companion " + std::to_string(id))->transform().position(); }
    // Asks through the service, which makes the entry if there is none, so the reference is good
    // even before the first update.
    const HomeField& Field(int id) { return *services.homeFieldService.GetOrCreate(id); }

    UIManager* ui = MakeUIManager();
    HomeScreen screen{buses.commandBus,          AssetCatalogue(),           definitions.homeSceneDefinition,
                      services.homeFieldService, services.loginBonusService, ui};
    CommandSpy<AddItemCommand> added{buses.commandDispatcher};
    CommandSpy<SpawnResourceEffectCommand> effects{buses.commandDispatcher};
    CommandSpy<ShowTamagotchiPopupCommand> companions{buses.commandDispatcher};
};

TEST_F(HomeScreenTest, OnlyARipeFieldIsHarvestedAndOnlyByATapOnIt) {
    screen.Show(nullptr);
    Frames(1);
    screen.Update();
    ASSERT_EQ(Field(1).state, HomeFieldState::Growing);
    // The garden picture is 20 units wide and as tall as the screen: the whole of it shows.
    EXPECT_NEAR(screen.camera->orthographicSize, 17.78f, 0.01f);
    EXPECT_NEAR(screen.homeCamera->transform().position().y, 0, 1e-3f);

    GameTap({-5, 5, 0}); // still growing: nothing at all
    EXPECT_TRUE(added.received.empty());
    EXPECT_TRUE(effects.received.empty());
    // A tap that comes too early must not restart the timer.
    EXPECT_EQ(Field(1).timeEnd, T0 + 10);

    Clock::SetUtc(T0 + 11);
    Frames(1);
    screen.Update();
    ASSERT_EQ(Field(1).state, HomeFieldState::Harvestable);
    // The scene's first child is field 1. Once ripe it shows the full sprite from its definition.
    GameObject* field = screen.homeScene->child(0);
    EXPECT_EQ(field->GetComponent<HomeFieldComponent>()->fieldDefinition->fieldId, 1);
    EXPECT_EQ(field->FindDotted<SpriteRenderer>("Background")->sprite,
              Resources::LoadSprite(
                  definitions.homeSceneDefinition.homeFieldDefinitionCollection.fields[0].spriteFull));

    // Seven units above the field's centre: the field is ripe by now, so the place of the tap is
    // the only reason that nothing happens.
    GameTap({-5, 12, 0}); // grass above the field
    EXPECT_TRUE(added.received.empty());

    GameTap({-5, 5, 0});
    ASSERT_EQ(added.received.size(), 1u);
    EXPECT_EQ(added.received[0].itemId, 1);
    EXPECT_EQ(added.received[0].amount, 5);
    ASSERT_EQ(effects.received.size(), 1u);
    const SpawnResourceEffectCommand& fly = effects.received[0];
    EXPECT_EQ(fly.resourceId, ResourceId::Lemon);
    EXPECT_EQ(fly.amount, 5);
    EXPECT_EQ(fly.numParticles, 5);
    // The particles start at the field's own position, turned into screen pixels, with half a
    // pixel of tolerance.
    EXPECT_NEAR(fly.startPosition.x, OnScreen({-5, 5, -1}).x, 0.5f);
    EXPECT_NEAR(fly.startPosition.y, OnScreen({-5, 5, -1}).y, 0.5f);
    EXPECT_EQ(Field(1).state, HomeFieldState::Growing);
    // Harvested at T0 + 11, ripe again ten seconds later.
    EXPECT_EQ(Field(1).timeEnd, T0 + 21);
}

TEST_F(HomeScreenTest, WithAPopupOpenTapsDoNothingAndACompanionOpensItsOwn) {
    screen.Show(nullptr);
    Frames(1);
    screen.Update();
    Clock::SetUtc(T0 + 11);
    screen.Update();
    ASSERT_EQ(Field(2).state, HomeFieldState::Harvestable);

    // With the popup up, both a ripe field and a companion are tapped, and neither may send its
    // command.
    buses.commandBus.Dispatch(ShowLoginBonusPopupCommand());
    ASSERT_TRUE(ui->IsAnyPopupVisible());
    GameTap({5, 5, 0});
    GameTap(Companion(1));
    EXPECT_TRUE(added.received.empty());
    EXPECT_TRUE(companions.received.empty());

    // The same tap works once the popup is closed. The blocked tap therefore neither used up the
    // harvest nor was kept for later.
    buses.commandBus.Dispatch(HidePopupCommand(PopupId::LoginBonus));
    GameTap({5, 5, 0});
    ASSERT_EQ(added.received.size(), 1u);
    EXPECT_EQ(added.received[0].itemId, 2);
    EXPECT_EQ(added.received[0].amount, 3);
    GameTap(Companion(1));
    ASSERT_EQ(companions.received.size(), 1u);
    EXPECT_EQ(companions.received[0].tamagotchiId, 1);
}

} // namespace
} // namespace maz
