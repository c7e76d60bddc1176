/*
 * Tests buying skill upgrades: what a purchase charges, announces and stores, and when it is
 * refused. The fixture puts a bank and a skill manager in one scene and counts two hub
 * notifications through subscriptions. Stored counters are read while the manager is made, so a
 * test that needs given values writes the preferences before calling Make(). Balances are set to
 * exact amounts, so that a wrong price or currency shows in what is left.
 */
#include "skills/SkillManager.hpp"
#include "bank/Bank.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "maze/HubNotifications.hpp"
#include "skills/SkillTable.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace maz;

namespace {

struct Skills : ::testing::Test {
    Scene scene;
    Bank* bank = nullptr;
    std::vector<std::string> warnings;
    int upgradeEvents = 0, displayUpdates = 0;
    // Declared after the counters their callbacks change, so they are destroyed before them.
    ClassEventSubscription<> upgradeSub, displaySub;

    Skills() {
        scene.MakeCurrent();
        Audio::OpenSilent();
        PreferenceStore::Global().Clear();
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level != LogLevel::Info) warnings.emplace_back(line);
        });
        RegisterMazeTemplates();
        bank = scene.Instantiate("Bank/Bank")->GetComponent<Bank>();
        upgradeSub.Set(HubNotifications::SkillUpgradeEvent(), [this] { ++upgradeEvents; });
        displaySub.Set(HubNotifications::SkillDisplayUpdate(), [this] { ++displayUpdates; });
    }
    // The scene is torn down while the sink is still in place; the sink captures this fixture and
    // must not outlive it.
    ~Skills() override {
        scene.DestroyAll();
        Log::SetSink({});
        Log::SetQuiet(false);
        PreferenceStore::Global().Clear();
    }
    SkillManager* Make() {
        auto* m = scene.Instantiate("SkillManager")->GetComponent<SkillManager>();
        m->Init(*bank);
        return m;
    }
    // Emptying the currency first makes the balance exactly n, whatever was there before.
    void SetCoins(CurrencyType t, int n) {
        bank->Subtract({t, bank->Get(t)});
        bank->Add({t, n});
    }
};

TEST_F(Skills, EachPurchasePaysItsRowAndColourAndIsSavedUnderItsKeys) {
    SkillManager* m = Make();
    SkillTable table = Reader::Read();
    struct Case {
        SkillType type;
        const char* counterKey;
        const char* levelKey;
    } cases[] = {
        {SkillType::SPEED, "Skill_Speed_LevelCounter", "Skill_Speed_Level"},
        {SkillType::COLLECTRADIUS, "Skill_CollectRadius_LevelCounter", "Skill_CollectRadius_Level"},
        {SkillType::DROP_MULTIPLIER, "Skill_dropMulti_LevelCounter", "Skill_dropMulti_Level"},
        {SkillType::MERGELUCK, "Skill_mergeLuck_LevelCounter", "Skill_mergeLuck_Level"},
    };
    PreferenceStore& prefs = PreferenceStore::Global();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(SkillTypeName(c.type)));
        auto costs = table.CostList(c.type);
        // Ten purchases walk the bar through rows 1-10, GOLD .. SILVER; the eleventh is row 1 again.
        for (int buy = 0; buy < 11; ++buy) {
            // Prices repeat every ten purchases and start at row 1: buy 0 pays row 1, buy 9 row
            // 10, and buy 10 row 1 again. Row 0 is not charged.
            const CurrencyAmount price = costs[static_cast<size_t>(buy % 10 + 1)];
            SetCoins(price.currencyType(), price.amount()); // exactly the price
            const int events = upgradeEvents;
            m->OnSkillUpgrade(static_cast<int>(c.type));
            // Nothing left proves both amount and currency, as a charge in another colour would
            // leave this balance untouched.
            EXPECT_EQ(bank->Get(price.currencyType()), 0) << buy;
            EXPECT_EQ(upgradeEvents, events + 1);
        }
        const Skill& s = *m->skill(c.type);
        EXPECT_EQ(s.levelCounter, 11);
        // After eleven purchases the counter stands at 11, while the level within the bar has
        // started over and is 1. The value is looked up by the counter, the price by the place in
        // the bar.
        EXPECT_EQ(s.level, 1);
        EXPECT_FLOAT_EQ(s.GetValue(), table.ValueList(c.type)[11]);
        // The default of -1 makes a key that was not written fail the check.
        EXPECT_EQ(prefs.GetInt(c.counterKey, -1), 11);
        EXPECT_EQ(prefs.GetInt(c.levelKey, -1), 1);
    }
    EXPECT_EQ(displayUpdates, upgradeEvents);
    EXPECT_FLOAT_EQ(m->mergeLuckSkill(), table.ValueList(SkillType::MERGELUCK)[11]);

    // A new start reads the counters back.
    scene.Destroy(&m->gameObject());
    // A frame is run after Destroy() before the next manager is made; only the preferences carry
    // the counters across.
    scene.Tick(1.0f / 60);
    SkillManager* again = Make();
    EXPECT_EQ(again->speed().levelCounter, 11);
    EXPECT_EQ(again->mergeLuck().level, 1);
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(Skills, RefusedWithoutCoinsAtTheLastLevelAndForHealth) {
    SkillManager* m = Make();
    const CurrencyAmount price = m->speed().GetUpgradeCost();
    // One coin short of the price, the closest balance that must still be refused.
    SetCoins(price.currencyType(), price.amount() - 1);
    m->OnSkillUpgrade(static_cast<int>(SkillType::SPEED));
    m->OnSkillUpgrade(static_cast<int>(SkillType::HEALTH));
    // 42 stands for no skill and must be ignored like HEALTH, leaving coins and counters alone.
    m->OnSkillUpgrade(42);
    EXPECT_EQ(bank->Get(price.currencyType()), price.amount() - 1);
    EXPECT_EQ(m->speed().levelCounter, 0);

    // At Level 100 / 100 nothing is charged and nothing is announced.
    m->speed().SetCounters(99, 9);
    // From place 9 the next price would be row 10 in SILVER, or row 1 in GOLD if the bar wrapped.
    // Both hold coins, so either charge would show.
    SetCoins(CurrencyType::SILVER, 50);
    SetCoins(CurrencyType::GOLD, 50);
    EXPECT_FALSE(m->CanBuy(SkillType::SPEED));
    m->OnSkillUpgrade(static_cast<int>(SkillType::SPEED));
    EXPECT_EQ(bank->Get(CurrencyType::SILVER), 50);
    EXPECT_EQ(bank->Get(CurrencyType::GOLD), 50);
    EXPECT_EQ(m->speed().levelCounter, 99);
    // Zero covers all the refused calls of this test, not just the last one.
    EXPECT_EQ(upgradeEvents, 0);
    EXPECT_EQ(displayUpdates, 0);
}

TEST_F(Skills, StoredCountersAreClampedToTheirRanges) {
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt("Skill_Speed_LevelCounter", 250);
    prefs.SetInt("Skill_Speed_Level", -3);
    prefs.SetInt("Skill_CollectRadius_LevelCounter", 42);
    prefs.SetInt("Skill_CollectRadius_Level", 2);
    SkillManager* m = Make();
    EXPECT_EQ(m->speed().levelCounter, 99);
    EXPECT_EQ(m->speed().level, 0);
    EXPECT_EQ(m->collectRadius().levelCounter, 42);
    EXPECT_EQ(m->collectRadius().level, 2);
    EXPECT_EQ(m->dropMulti().levelCounter, 0);
    // One warning for each value out of range, 250 and -3. The missing keys of the drop multiplier
    // read as 0 without one.
    EXPECT_EQ(warnings.size(), 2u);
}

} // namespace
