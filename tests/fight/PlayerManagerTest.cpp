// The hero's progression: XP from coins and rewards, one level per call, the saved equipment and
// level read back after a restart (with the mends for missing keys, ids and levels).
#include "../maze/MazeTestSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "fight/PlayerLevelPopUpComponent.hpp"
#include "fight/PlayerManager.hpp"
#include "maze/character/CharacterData.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Hero : MazeFixture {
    PlayerLevelDefinitionCollection levels;

    // The boot scene's manager; its first frame reads the saved state.
    PlayerManager* AddManager() {
        GameObject* g = scene.CreateObject("PlayerManager");
        g->SetTag("PlayerManager");
        auto* pm = g->AddComponent<PlayerManager>();
        Frames(1);
        return pm;
    }

    // A restart: the store goes through its file text, and a fresh scene starts.
    PlayerManager* Restart() {
        const std::string text = PreferenceStore::Global().ToJsonText();
        scene.DestroyAll();
        PreferenceStore::Global().Clear();
        EXPECT_TRUE(PreferenceStore::Global().FromJsonText(text));
        host = nullptr;
        return AddManager();
    }

    int Threshold(int level) const { return levels.Get(level)->nextLevelXP; }
    int Health(int level) const { return levels.Get(level)->health; }

    std::vector<PlayerLevelPopUpComponent*> Popups() const {
        return scene.FindObjectsOfType<PlayerLevelPopUpComponent>();
    }
    static std::string TextOf(PlayerLevelPopUpComponent* p, const char* path) {
        auto* t = p->gameObject().FindDotted<Text>(path);
        return t ? t->text() : "<none>";
    }
};

TEST_F(Hero, FreshInstallStartsAtLevelOneWithTheStartingPieces) {
    PreferenceStore::Global().SetInt("PlayerLevel", 0); // 0 counts as 1
    Character* hero = AddManager()->playerCharacter();
    EXPECT_EQ(hero->Level, 1);
    EXPECT_EQ(hero->XP, 0);
    EXPECT_EQ(hero->XP_NextLevel, Threshold(1));
    EXPECT_EQ(hero->MaxHealth, Health(1));
    EXPECT_EQ(hero->CurrentHealth, Health(1));
    EXPECT_EQ(hero->Weapon.ID, 0);
    EXPECT_EQ(hero->ChestArmor.ID, 100);
    EXPECT_EQ(hero->GlovesArmor.ID, 300);
    EXPECT_EQ(hero->HelmetArmor.ID, 200);
    EXPECT_EQ(hero->TotalArmor, hero->ChestArmor.armor + hero->GlovesArmor.armor + hero->HelmetArmor.armor);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Hero, OneCoinAtTheThresholdRaisesOneLevelWithThePopup) {
    const int t1 = Threshold(1);
    PreferenceStore::Global().SetInt("PlayerXP", t1 - 1);
    PlayerManager* pm = AddManager();
    Play({"######", "#Pc.E#", "######"},
         {{'P', {"Player", {}}}, {'c', {"Coin", {{"currencyType", "GOLD"}}}}, {'E', {"Exit", {}}}});
    Character* hero = pm->playerCharacter();
    hero->CurrentHealth = 40; // hurt in a fight: a level-up does not heal
    Walk({1, 0}, 0.4f);

    EXPECT_EQ(hero->Level, 2);
    EXPECT_EQ(hero->XP, 0);
    EXPECT_EQ(hero->XP_NextLevel, Threshold(2));
    EXPECT_EQ(hero->MaxHealth, Health(2));
    EXPECT_EQ(hero->CurrentHealth, 40);
    EXPECT_EQ(PreferenceStore::Global().GetInt("PlayerLevel"), 2);
    EXPECT_EQ(PreferenceStore::Global().GetInt("PlayerXP"), 0);
    ASSERT_EQ(Popups().size(), 1u);
    PlayerLevelPopUpComponent* popup = Popups()[0];
    EXPECT_EQ(popup->gameObject().parent(), canvas);
    EXPECT_EQ(TextOf(popup, "Background.LevelRow.Old"), "1");
    EXPECT_EQ(TextOf(popup, "Background.LevelRow.New"), "2");
    EXPECT_EQ(TextOf(popup, "Background.HealthRow.Old"), std::to_string(Health(1)));
    EXPECT_EQ(TextOf(popup, "Background.HealthRow.New"), std::to_string(Health(2)));

    // A double tap closes it once; it is gone after the slide-out.
    auto* close = popup->gameObject().FindDotted<Button>("Background.ButtonClose");
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    close->onClick.Invoke();
    Seconds(2.5f);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(Hero, ABigRewardGivesOneLevelAndCarriesNoXP) {
    PlayerManager* pm = AddManager();
    Character* hero = pm->playerCharacter();
    pm->AddXP(Threshold(1) - 1);
    EXPECT_EQ(hero->Level, 1);
    pm->AddXP(Threshold(1) + Threshold(2) + 25); // enough for two levels
    EXPECT_EQ(hero->Level, 2);
    EXPECT_EQ(hero->XP, 0);
    EXPECT_EQ(Popups().size(), 1u);
}

TEST_F(Hero, TheLastDefinedLevelHoldsAndKeepsItsXP) {
    const int top = levels.HighestDefinedLevel();
    ASSERT_GE(top, 60);
    // A saved level past the table steps down to its top; more XP than its threshold stays.
    PreferenceStore::Global().SetInt("PlayerLevel", top + 40);
    PreferenceStore::Global().SetInt("PlayerXP", 3);
    PlayerManager* pm = AddManager();
    Character* hero = pm->playerCharacter();
    EXPECT_EQ(hero->Level, top);
    EXPECT_EQ(errors.size(), 1u);
    pm->AddXP(Threshold(top) + 5);
    EXPECT_EQ(hero->Level, top);
    EXPECT_EQ(hero->XP, 3 + Threshold(top) + 5);
    EXPECT_FALSE(pm->LevelUp());
    EXPECT_TRUE(Popups().empty());
    PlayerStats stats;
    ASSERT_TRUE(pm->GetPlayerStats(stats));
    EXPECT_EQ(stats.level, top);
}

TEST_F(Hero, EquipmentIsReadBackPerSlotAfterARestart) {
    PlayerManager* pm = AddManager();
    const CharacterItemDefinitionCollection& items = pm->itemDefinitions();
    // Armour found before any weapon: the weapon slot's key does not exist yet.
    pm->ArmorCollect(items.GetChest(105));
    pm->ArmorCollect(items.GetGloves(302));
    EXPECT_EQ(pm->playerCharacter()->TotalArmor,
              items.GetChest(105).armor + items.GetGloves(302).armor + items.GetHelmet(200).armor);
    EXPECT_EQ(PreferenceStore::Global().GetInt("Item_Chest_105_IsCollected"), 1);
    EXPECT_FALSE(PreferenceStore::Global().HasKey("Item_Equipped_Weapon"));

    Character* hero = Restart()->playerCharacter();
    EXPECT_EQ(hero->ChestArmor.ID, 105);
    EXPECT_EQ(hero->GlovesArmor.ID, 302);
    EXPECT_EQ(hero->HelmetArmor.ID, 200);
    EXPECT_EQ(hero->Weapon.ID, 0);

    // A weaker weapon found later still replaces the one worn, and survives the next restart.
    PlayerManager* again = PlayerManager::Find(scene);
    again->WeaponCollect(items.GetWeapon(4));
    again->WeaponCollect(items.GetWeapon(2));
    hero = Restart()->playerCharacter();
    EXPECT_EQ(hero->Weapon.ID, 2);
    EXPECT_EQ(hero->Weapon.damage, items.GetWeapon(2).damage);
    EXPECT_EQ(PreferenceStore::Global().GetInt("Item_Weapon_4_IsCollected"), 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(Hero, SavedIdsOutsideTheTableAreTheStartingPieces) {
    struct Case {
        const char* key;
        int value;
        int weapon, chest, helmet, gloves;
        size_t logLines;
    };
    const Case cases[] = {
        {"Item_Equipped_Gloves", 999, 0, 100, 200, 300, 1}, // not an id at all
        {"Item_Equipped_Helmet", 105, 0, 100, 200, 300, 1}, // a chest id in the helmet slot
        {"Item_Equipped_Weapon", 10, 0, 100, 200, 300, 1},  // past the ten weapons
        {"Item_Equipped_Chest", 0, 0, 100, 200, 300, 0},    // 0: the starting piece
        {"Item_Equipped_Weapon", 9, 9, 100, 200, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.value));
        scene.DestroyAll();
        errors.clear();
        PreferenceStore::Global().Clear();
        PreferenceStore::Global().SetInt(c.key, c.value);
        Character* hero = AddManager()->playerCharacter();
        EXPECT_EQ(hero->Weapon.ID, c.weapon);
        EXPECT_EQ(hero->ChestArmor.ID, c.chest);
        EXPECT_EQ(hero->HelmetArmor.ID, c.helmet);
        EXPECT_EQ(hero->GlovesArmor.ID, c.gloves);
        EXPECT_EQ(errors.size(), c.logLines);
    }
}

TEST_F(Hero, ProgressIsSavedOnPauseAndReadBack) {
    PlayerManager* pm = AddManager();
    pm->AddXP(Threshold(1)); // level 2
    pm->AddXP(3);
    pm->OnApplicationPause(true);
    Character* hero = Restart()->playerCharacter();
    EXPECT_EQ(hero->Level, 2);
    EXPECT_EQ(hero->XP, 3);
    EXPECT_EQ(hero->MaxHealth, Health(2));
    EXPECT_EQ(hero->CurrentHealth, Health(2)); // health is not saved: a new run starts at full
}

} // namespace
