/*
 * Checks the skill menu against a real bank, skill manager and event hub, with only the player
 * faked. The fixture wires the managers together in its constructor, and Open then adds a menu
 * that reads prices and levels from the skill manager. Clicks on a bar's button change the
 * manager's counters, and the tests read the result back from the texts, points and icons on
 * screen. The last test needs no scene and covers the number formats alone.
 */
#include "bank/Bank.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "maze/EventListener.hpp"
#include "skills/SkillBarComponent.hpp"
#include "skills/SkillDisplayComponent.hpp"
#include "skills/SkillManager.hpp"
#include "skills/SkillText.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "ui/PlayerStatsSource.hpp"
#include "ui/UIButtonComponent.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace maz;

namespace {

// It is a component so that it can sit on the object tagged PlayerManager. With known false it
// reports failure and leaves the stats it was handed untouched.
class FakePlayer : public Component, public PlayerStatsSource {
    MAZ_COMPONENT(FakePlayer, Component)
public:
    bool known = true;
    PlayerStats stats;
    bool GetPlayerStats(PlayerStats& out) const override {
        if (known) out = stats;
        return known;
    }
    // The items are filled in even when known is false. The menu must therefore go by the return
    // value: the test without a character expects "-" for the weapon although 12 was written.
    bool GetPlayerEquipment(PlayerEquipment& out) const override {
        out.weapon = {3, "Sword", "MAZ/Images/Items/weapon_03", 12};
        out.helmet = {201, "Cap", "MAZ/Images/Items/helmet_01", 4};
        return known;
    }
};

struct SkillMenu : ::testing::Test {
    Scene scene;
    Bank* bank = nullptr;
    SkillManager* skills = nullptr;
    EventListener* hub = nullptr;
    FakePlayer* player = nullptr;

    // The order matters: stored preferences are cleared before any manager exists, templates are
    // registered before they are instantiated by name, and the skill manager gets its bank before
    // the hub gets the skill manager.
    SkillMenu() {
        scene.MakeCurrent();
        Audio::OpenSilent();
        PreferenceStore::Global().Clear();
        Log::SetQuiet(true);
        RegisterMazeTemplates();
        GameObject* pm = scene.CreateObject("PlayerManager");
        pm->SetTag("PlayerManager");
        player = pm->AddComponent<FakePlayer>();
        hub = scene.Instantiate("Maze/EventListener")->GetComponent<EventListener>();
        bank = scene.Instantiate("Bank/Bank")->GetComponent<Bank>();
        skills = scene.Instantiate("SkillManager")->GetComponent<SkillManager>();
        skills->Init(*bank);
        hub->RegisterSkillManager(skills);
    }
    // Objects go first, so anything a component might store while being destroyed is cleared along
    // with the rest.
    ~SkillMenu() override {
        scene.DestroyAll();
        Log::SetQuiet(false);
        PreferenceStore::Global().Clear();
    }
    // Each call builds a new canvas and menu. The menu needs its skill manager and its place in
    // the hub before the first redraw, and one tick then runs a frame before a test looks at it.
    SkillDisplayComponent* Open() {
        GameObject* canvas = CreateUIObject(scene, "MAZCanvas");
        canvas->AddComponent<Canvas>();
        auto* menu = scene.Instantiate("SkillDisplay", canvas)->GetComponent<SkillDisplayComponent>();
        menu->Init(*skills);
        hub->RegisterSkillDisplay(menu);
        menu->UpdateDisplay();
        scene.Tick(1.0f / 60);
        return menu;
    }
    // A wrong path yields "<missing>", so the comparison fails with a readable message. An object
    // that is found must carry a Text.
    static std::string TextOf(GameObject* g, const char* path) {
        GameObject* t = g->FindDotted(path);
        return t ? t->GetComponent<Text>()->text() : "<missing>";
    }
    static int LitPoints(SkillBarComponent* bar) {
        int n = 0;
        for (auto& p : bar->barPointList)
            n += p->enabled();
        return n;
    }
};

TEST_F(SkillMenu, BarsFollowPurchasesRoundTheTenPoints) {
    // Each currency gets 100 because successive levels are priced in different currencies.
    for (int c = 1; c <= 10; ++c)
        bank->Add({static_cast<CurrencyType>(c), 100});
    SkillDisplayComponent* menu = Open();
    for (GameObject* row : {menu->speedDisplay.Get(), menu->collectRadiusDisplay.Get(),
                            menu->dropMultiDisplay.Get(), menu->mergeLuckDisplay.Get()}) {
        EXPECT_EQ(TextOf(row, "Level"), "Level 1 / 100");
        EXPECT_EQ(LitPoints(row->GetComponent<SkillBarComponent>()), 1);
        auto* b = row->GetComponent<SkillBarComponent>();
        // The expected price comes from the manager, not from a literal, so new numbers in the
        // skill table don't break this test.
        EXPECT_EQ(TextOf(row, "ButtonUpgrade.Cost"),
                  std::to_string(skills->skill(b->skillType)->GetUpgradeCost().amount()));
    }
    GameObject* speed = menu->speedDisplay.Get();
    auto* bar = speed->GetComponent<SkillBarComponent>();
    EXPECT_EQ(TextOf(speed, "Description"), "Speed increases our movement speed on the map.");
    EXPECT_EQ(TextOf(speed, "ButtonUpgrade.Cost"), std::to_string(skills->speed().GetUpgradeCost().amount()));
    // The upgrade button goes through the menu and the hub to the manager.
    for (int i = 0; i < 9; ++i)
        bar->button->Click();
    // One point is lit at position 0, so nine purchases light 9 + 1 = 10. The tenth wraps the
    // position back to 0 while the level goes on counting: counter 10 reads "Level 11".
    EXPECT_EQ(LitPoints(bar), 10);
    bar->button->Click();
    EXPECT_EQ(LitPoints(bar), 1);
    EXPECT_EQ(TextOf(speed, "Level"), "Level 11 / 100");
    EXPECT_EQ(TextOf(speed, "Value"), SkillText::Value(skills->speed().GetValue()));
    // The wrap also brings the price back to the first currency, hence icon 01.
    EXPECT_EQ(bar->costIcon->sprite->path, "MAZ/Images/UI/img_coin-bank01");

    // At the last level the button says so and takes nothing.
    skills->speed().SetCounters(99, 9);
    // The counters were set directly on the skill, past the hub, so the menu has to be redrawn by
    // hand. Counter 99 is shown as level 100, the last one.
    menu->UpdateDisplay();
    EXPECT_EQ(TextOf(speed, "ButtonUpgrade.Cost"), "Max");
    EXPECT_EQ(TextOf(speed, "NextLevelValue"), "");
}

// A full bar has an x scale of 0.83, so 50 of 100 gives 0.5 * 0.83 = 0.415. 150 of 100 is held at
// full, and a next value of 0 must not reach the division.
TEST_F(SkillMenu, XPBarIsAFractionAndNeverNaN) {
    struct Case {
        bool known;
        int xp, next;
        float scaleX;
        const char* level;
        const char* maxXP;
    } cases[] = {
        {true, 50, 100, 0.415f, "Level 3", "100"},
        {true, 7, 0, 0.83f, "Level 3", "0"}, // no next level: full
        {true, 150, 100, 0.83f, "Level 3", "100"},
        {false, 0, 0, 0.0f, "Level -", "-"}, // no character yet
    };
    for (const Case& c : cases) {
        player->known = c.known;
        // Filled by position, so the order of the fields in PlayerStats matters: 3 is the level,
        // 12 the damage and 9 the armor expected below.
        player->stats = {c.xp, c.next, 120, 120, 3, 12, 9, 1.0f};
        SkillDisplayComponent* menu = Open();
        SCOPED_TRACE(c.xp);
        Vec3 s = menu->XPBar->transform().localScale();
        EXPECT_FALSE(std::isnan(s.x));
        EXPECT_NEAR(s.x, c.scaleX, 1e-6);
        EXPECT_FLOAT_EQ(s.y, 1.4f);
        EXPECT_EQ(menu->playerLevel->text(), c.level);
        EXPECT_EQ(menu->MaxXP->text(), c.maxXP);
        EXPECT_EQ(menu->damage->text(), c.known ? "12" : "-");
        EXPECT_EQ(menu->armor->text(), c.known ? "9" : "-");
        EXPECT_EQ(TextOf(menu->skillItemDisplay_Weapon.Get(), "Value"), c.known ? "12" : "-");
        EXPECT_EQ(menu->skillItemDisplay_Helmet->FindChild("Icon")->activeSelf(), c.known);
        // The menu is removed and a frame run before the next case opens its own.
        menu->Destroy();
        scene.Tick(1.0f / 60);
    }
}

// Halves go to the even digit: 0.25 gives 0.2, 0.35 gives 0.4 and 0.045 gives 0.04. Plain printf
// rounding would differ, since 0.35f lies just below its half and 0.045f just above. A second
// decimal appears only if the first would read 0.0 and the second isn't 0 as well, so 0.001 stays
// "+ 0.0".
TEST(SkillTextTest, GainsShowOneDecimalOrTwoWhenOneWouldHideThem) {
    const std::pair<float, const char*> cases[] = {
        {0.25f, "+ 0.2"},  {0.35f, "+ 0.4"},   {1.0f, "+ 1.0"}, {0.063f, "+ 0.1"},
        {0.03f, "+ 0.03"}, {0.045f, "+ 0.04"}, {0.0f, "+ 0.0"}, {0.001f, "+ 0.0"},
    };
    for (auto [gain, text] : cases)
        EXPECT_EQ(SkillText::Gain(gain), text) << gain;
    // Values keep their own decimals and drop trailing zeros, unlike gains.
    EXPECT_EQ(SkillText::Value(0.063f), "0.063");
    EXPECT_EQ(SkillText::Value(2.0f), "2");
    EXPECT_EQ(SkillText::Level(0), "Level 1 / 100");
}

} // namespace
