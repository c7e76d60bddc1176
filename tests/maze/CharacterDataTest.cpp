// The hero's designer data: every shipped file loads cleanly and makes a usable progression; a
// broken file gives one log line naming the file and the field, and the safe default.
#include "maze/character/CharacterData.hpp"
#include "engine/platform/Log.hpp"
#include "maze/character/Character.hpp"
#include "maze/character/CharacterItemDefinitionCollection.hpp"
#include "ui/PlayerStatsSource.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

using namespace maz;

namespace {

// Collects log lines above Info level while a test runs, so a test can demand either silence or an
// exact number of complaints.
struct CharacterData : ::testing::Test {
    std::vector<std::string> lines;
    CharacterData() {
        Log::SetQuiet(true);
        // The line arrives as a view, so it is stored as a string of its own to remain readable
        // after the call.
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) lines.emplace_back(line);
        });
    }
    // The sink captures this fixture and the log is global, so it must be detached before the
    // fixture goes away; otherwise later logging would write into a dead object.
    ~CharacterData() override {
        Log::SetSink({});
        Log::SetQuiet(false);
    }
    // A data file outside the assets, by absolute resource path (without ".json").
    static std::string Write(const std::string& name, const std::string& json) {
        // The loaders take the path without its extension, so that form is returned while the file
        // gets ".json". The temporary stream closes at the end of its statement, so the data is on
        // disk before a loader reads it.
        std::string path = ::testing::TempDir() + "hero_" + name;
        std::ofstream(path + ".json") << json;
        return path;
    }
};

TEST_F(CharacterData, ShippedItemsLoadWithTheirIdsAndGrowStronger) {
    CharacterItemDefinitionCollection items;
    // Starts below zero so that the first weapon passes the strict comparison even with a damage
    // of 0.
    int lastDamage = -1;
    for (int t = 0; t < 10; ++t) {
        WeaponDefinition w = items.GetWeapon(t);
        EXPECT_EQ(w.ID, t);
        EXPECT_GT(w.damage, lastDamage);
        lastDamage = w.damage;
        EXPECT_FALSE(w.menuIcon.empty());
        EXPECT_FALSE(w.attackAnimation.empty());
        int set = 0;
        for (ItemType type : {ItemType::Chest, ItemType::Helmet, ItemType::Gloves}) {
            // Armour ids are numbered per slot: the slot's starting id plus the tier. Tier 3 of
            // the chest, which starts at 100, is 103.
            ArmorDefinition a = items.GetArmor(type, CharacterItemDefinitionCollection::StartingId(type) + t);
            EXPECT_EQ(a.armorType, type);
            EXPECT_EQ(a.ID, CharacterItemDefinitionCollection::StartingId(type) + t);
            // Adds up chest, helmet and gloves of one tier for the comparison with that tier's
            // weapon.
            set += a.armor;
        }
        // A weapon always gets through a full set of its own tier.
        EXPECT_GT(w.damage, set) << "tier " << t;
    }
    // Id 0 is the starting piece of each armour slot.
    EXPECT_EQ(items.GetChest(0).ID, 100);
    EXPECT_EQ(items.GetHelmet(0).ID, 200);
    EXPECT_EQ(items.GetGloves(0).ID, 300);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(CharacterData, ShippedLevelsEnemiesAndBossesMakeAProgression) {
    PlayerLevelDefinitionCollection levels;
    const int top = levels.HighestDefinedLevel();
    ASSERT_GE(top, 60);
    // Levels must run from 1 to the top without a gap, each with strictly more health than the one
    // before. Level 1 has no predecessor to compare with.
    for (int l = 1; l <= top; ++l) {
        auto d = levels.Get(l);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->level, l);
        if (l > 1) {
            EXPECT_GT(d->health, levels.Get(l - 1)->health);
        }
    }
    auto enemies = BossDefinitionCollection::Enemies();
    EXPECT_GE(enemies.Ids().size(), 6u);
    auto bosses = BossDefinitionCollection::Bosses();
    const std::vector<int> ids = bosses.Ids();
    ASSERT_GE(ids.size(), 50u); // five dungeon levels of ten
    // Starting values for the minimum and maximum; the size check above ensures that the loop runs
    // and replaces them.
    int lowest = 1000, highest = 0;
    for (int id : ids) {
        auto b = bosses.Get(id);
        ASSERT_TRUE(b) << id;
        EXPECT_EQ(b->ID, id);
        EXPECT_FALSE(b->bossName.empty());
        // A character built from a boss definition starts with full health and carries the boss's
        // XP and coin rewards.
        Character enemy(*b);
        EXPECT_EQ(enemy.CurrentHealth, b->Health);
        EXPECT_EQ(enemy.XP, b->XPRewardAmount);
        ASSERT_TRUE(enemy.rewardCurrencyAmount);
        EXPECT_EQ(enemy.rewardCurrencyAmount->amount(), b->coinRewardAmount);
        lowest = std::min(lowest, b->Level);
        highest = std::max(highest, b->Level);
    }
    // The bosses have to span the hero's whole progression, from level 1 to at least the highest
    // level defined for the player.
    EXPECT_EQ(lowest, 1);
    EXPECT_GE(highest, top);
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(CharacterData, ABrokenFileIsOneLineNamingFileAndField) {
    struct Case {
        std::string name, json, field;
    };
    // The cases cover a missing field, a field of the wrong type, an id outside the weapon range
    // and text that does not parse.
    const std::vector<Case> cases = {
        {"weapon_no_damage", R"({"ID": 3, "collectImage": "a", "menuIcon": "b"})", "damage"},
        {"weapon_text_damage", R"({"ID": 3, "collectImage": "a", "menuIcon": "b", "damage": "lots"})",
         "damage"},
        {"weapon_bad_id", R"({"ID": 130, "collectImage": "a", "menuIcon": "b", "damage": 4})", "ID"},
        {"weapon_not_json", R"({"ID": 3,)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        lines.clear();
        const std::string path = Write(c.name, c.json);
        EXPECT_FALSE(LoadWeaponDefinition(path));
        // This must stop the test on failure, since the next checks index the first line.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.field), std::string::npos) << lines[0];
    }
    // The id 105 fits the chest slot, but a weapon type is no armour slot, so the complaint must
    // be about the type.
    lines.clear();
    EXPECT_FALSE(LoadArmorDefinition(
        Write("armor_wrong_slot", R"({"ID": 105, "collectImage": "a", "menuIcon": "b", "armor": 2,
                                       "armorType": "Weapon"})")));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("armorType"), std::string::npos);
    // Only the chest piece is wrong: 205 lies in the helmet range, while gloves 300 and helmet 200
    // match their slots. The line must name that one field.
    lines.clear();
    EXPECT_FALSE(LoadBossDefinition(Write("boss_bad_item", R"({"ID": 1, "bossName": "x", "icon": "i",
        "Weapon": 2, "ChestArmor": 205, "GlovesArmor": 300, "HelmetArmor": 200, "Health": 10, "Level": 1,
        "AttackSpeed": 2, "coinRewardType": "GOLD", "coinRewardAmount": 1, "XPRewardAmount": 1})")));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("ChestArmor"), std::string::npos);
    // A missing file is no error of its own: the caller decides.
    lines.clear();
    EXPECT_FALSE(LoadPlayerLevelDefinition(::testing::TempDir() + "hero_no_such_level"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(CharacterData, AnIdOutsideTheTableIsTheStartingPieceWithOneLine) {
    CharacterItemDefinitionCollection items;
    // Three ways to miss the table: beyond the last weapon, an id from another slot, and a
    // negative number. Each falls back to the first piece of the requested slot and logs once.
    EXPECT_EQ(items.GetWeapon(12).ID, 0);
    EXPECT_EQ(items.GetChest(250).ID, 100);
    EXPECT_EQ(items.GetGloves(-3).ID, 300);
    EXPECT_EQ(lines.size(), 3u);
}

TEST(Bars, AZeroMaximumIsAFullBarNeverNaN) {
    struct Case {
        float value, maximum, fraction;
    };
    // A maximum of zero or less gives a full bar whatever the value. Otherwise the fraction is
    // limited to 0 to 1: 5 of 10 is 0.5, 15 of 10 is 1 and -2 of 10 is 0.
    for (const Case& c : {Case{0, 0, 1}, Case{5, 0, 1}, Case{5, 10, 0.5f}, Case{15, 10, 1}, Case{-2, 10, 0},
                          Case{0, -4, 1}, Case{0, 100, 0}}) {
        const float f = BarFraction(c.value, c.maximum);
        EXPECT_FALSE(std::isnan(f));
        EXPECT_FLOAT_EQ(f, c.fraction) << c.value << " of " << c.maximum;
    }
}

} // namespace
