/*
 * Follows bought skill levels from the stored counters through the skill manager to the hero's
 * walking speed and collecting circle. The test plays a small room, ends it, buys more levels and
 * plays the room again. The skill manager is kept across both rooms, and the hero is measured
 * afresh in each.
 */
#include "maze/MazeTestSupport.hpp"

#include "engine/physics/CircleCollider2D.hpp"
#include "engine/physics/Rigidbody2D.hpp"
#include "maze/player/PlayerCollectCircleComponent.hpp"
#include "skills/SkillManager.hpp"
#include "skills/SkillTable.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct SkillsOnHero : MazeFixture {
    // The map gives the player a base speed of 40, so the expected walking speed is 40 * (1 +
    // bonus).
    void PlayRoom() {
        MAZManager::SetNextLevelOverride(
            WriteMap({"######", "#P.cE#", "######"}, {{'P', {"Player", {{"speed", "40"}}}},
                                                      {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                                                      {'E', {"Exit", {}}}}));
        host->LoadLevel(0);
        Frames(1);
    }
    float Radius() { return player()->coinCollector->GetComponent<CircleCollider2D>()->radius(); }
    float Ring() { return player()->coinCollector->GetComponent<PlayerCollectCircleComponent>()->xradius; }
    // Starts the hero walking right and reads the velocity at once, without running a frame.
    float WalkSpeed() {
        player()->Move({1, 0});
        return hero()->GetComponent<Rigidbody2D>()->velocity().x;
    }
};

TEST_F(SkillsOnHero, BoughtLevelsReachTheHeroInTheNextLevel) {
    SkillTable table = Reader::Read();
    auto speed = table.ValueList(SkillType::SPEED);
    auto radius = table.ValueList(SkillType::COLLECTRADIUS);
    // Stored before BuildHost so that the skill manager starts from them. Counter 10 with bar
    // position 0 is the state ten purchases leave behind.
    PreferenceStore::Global().SetInt("Skill_CollectRadius_LevelCounter", 10);
    PreferenceStore::Global().SetInt("Skill_CollectRadius_Level", 0);
    BuildHost();
    auto* skills = scene.FindWithTag("SkillManager")->GetComponent<SkillManager>();
    ASSERT_NE(skills, nullptr);
    PlayRoom();
    EXPECT_FLOAT_EQ(WalkSpeed(), 40 * (1 + speed[0]));
    EXPECT_FLOAT_EQ(Radius(), radius[10] + 2.5f);
    EXPECT_FLOAT_EQ(Ring(), radius[10] + 2.8f);
    const float ringBefore = Ring();
    manager()->DestroyGame();
    Frames(2);

    // Two speed levels and one radius level from the starting purse, then the next level.
    for (SkillType t : {SkillType::SPEED, SkillType::SPEED, SkillType::COLLECTRADIUS})
        skills->OnSkillUpgrade(static_cast<int>(t));
    // Stops here if a purchase was refused, since the table rows used below would then be the
    // wrong ones.
    ASSERT_EQ(skills->speed().levelCounter, 2);
    ASSERT_EQ(skills->collectRadius().levelCounter, 11);
    PlayRoom();
    EXPECT_FLOAT_EQ(WalkSpeed(), 40 * (1 + speed[2]));
    // Guards the check above: with a bonus near 0 it would pass even if the skill had no effect.
    EXPECT_GT(speed[2], 0.05f);
    EXPECT_FLOAT_EQ(Radius(), radius[11] + 2.5f);
    EXPECT_GT(Ring(), ringBefore);
}

} // namespace
