/*
 * Follows garden fields through their cycle of growing, ripening and being harvested. The service
 * reads the scene definition, keeps its results in `fields` and sends an event on a change of
 * state. The tests move the clock by hand and call Update, which is what makes a field ripen.
 */
#include <gtest/gtest.h>

#include "engine/platform/Clock.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/support/EventLog.hpp"
#include "game/home/HomeFieldMessages.hpp"
#include "game/home/HomeFieldService.hpp"

namespace maz {
namespace {

constexpr int T0 = 1700000000;

class HomeFieldServiceTest : public ::testing::Test {
protected:
    HomeFieldServiceTest() {
        Clock::SetUtc(T0);
        // Field 1 gives 5 lemons and field 2 gives 3 oranges.
        scene.homeFieldDefinitionCollection.fields = {
            {1, {}, {1, 1, 1}, ResourceId::Lemon, 5, "", ""},
            {2, {}, {1, 1, 1}, ResourceId::Orange, 3, "", ""},
        };
        // Written as "id:state", with the state as its number, so "1:1" is field 1 growing. The
        // state is looked up while the event is handled, so the service has to store the new state
        // before it sends the event.
        log.Listen<HomeFieldStateChangedEvent>([this](const auto& e) {
            return std::to_string(e.fieldId) + ":" +
                   std::to_string(static_cast<int>(fields.FindById(e.fieldId)->state));
        });
    }
    ~HomeFieldServiceTest() override { Clock::UseSystemClock(); }

    HomeFieldState State(int id) { return fields.FindById(id)->state; }

    MessageBuses buses;
    HomeSceneDefinition scene;
    HomeFieldCollection fields;
    HomeFieldService service{buses.eventBus, scene, fields};
    test::EventLog log{buses.eventDispatcher};
};

TEST_F(HomeFieldServiceTest, TheFirstUpdateStartsEveryFieldGrowing) {
    service.Update();
    EXPECT_EQ(log.lines, (std::vector<std::string>{"1:1", "2:1"}));
    EXPECT_EQ(fields.FindById(1)->level, 1);
    // A field takes ten seconds from the moment it starts growing.
    EXPECT_EQ(fields.FindById(1)->timeEnd, T0 + 10);
    service.Update();
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(HomeFieldServiceTest, AFieldRipensOnlyStrictlyAfterItsEndTime) {
    service.Update();
    // At exactly the end time the field is still growing. One second more is enough, as the
    // harvest test shows with T0 + 11.
    Clock::SetUtc(T0 + 10);
    service.Update();
    EXPECT_EQ(State(1), HomeFieldState::Growing);
    Clock::SetUtc(T0 + 60); // away for a minute: both ripe on the first update back
    service.Update();
    EXPECT_EQ(State(1), HomeFieldState::Harvestable);
    EXPECT_EQ(State(2), HomeFieldState::Harvestable);
}

TEST_F(HomeFieldServiceTest, OnlyARipeFieldYieldsAndRestarts) {
    service.Update();
    Clock::SetUtc(T0 + 11);
    service.Update();
    // Forgets the events of starting and ripening, so that the harvest's own event stands alone
    // below.
    log.lines.clear();

    Clock::SetUtc(T0 + 12);
    auto ripe = service.HarvestHomeField(1);
    ASSERT_TRUE(ripe);
    EXPECT_EQ(*ripe, ItemQuantity(1, 5));
    EXPECT_EQ(State(1), HomeFieldState::Growing);
    // The new ten seconds run from the harvest at T0 + 12, not from the time the field became
    // ripe.
    EXPECT_EQ(fields.FindById(1)->timeEnd, T0 + 22);

    EXPECT_FALSE(service.HarvestHomeField(1)); // still growing: nothing, timer untouched
    EXPECT_EQ(fields.FindById(1)->timeEnd, T0 + 22);
    EXPECT_EQ(log.lines, std::vector<std::string>{"1:1"});

    // An unknown id yields nothing and must not leave a new entry behind.
    EXPECT_FALSE(service.HarvestHomeField(9));
    EXPECT_EQ(fields.FindById(9), nullptr);
}

} // namespace
} // namespace maz
