// Weapons and armour found in a maze: the popup compares the worn piece with the found one before
// it is worn, the hero wears it, and the pick-up is gone for good once collected. The level format
// checks the item ids, and the checker wants every pick-up reachable (though never required).
#include "../maze/MazeTestSupport.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "fight/ItemCollectPopUpComponent.hpp"
#include "fight/PlayerManager.hpp"
#include "maze/level/LevelChecker.hpp"
#include "maze/pieces/ArmorComponent.hpp"
#include "maze/pieces/WeaponComponent.hpp"

using namespace maz;
using namespace maz::test;

namespace {

struct Items : MazeFixture {
    PlayerManager* pm = nullptr;

    void AddManager() {
        GameObject* g = scene.CreateObject("PlayerManager");
        g->SetTag("PlayerManager");
        pm = g->AddComponent<PlayerManager>();
        Frames(1);
    }
    // The hero, a weapon and a chest piece in a row.
    MAZManager* PlayRow() {
        return Play({"########", "#PwaC.E#", "########"}, {{'P', {"Player", {}}},
                                                           {'w', {"Weapon", {{"itemId", "3"}}}},
                                                           {'a', {"Armor", {{"itemId", "104"}}}},
                                                           {'C', {"Coin", {{"currencyType", "GOLD"}}}},
                                                           {'E', {"Exit", {}}}});
    }
    ItemCollectPopUpComponent* Popup() const { return scene.FindObjectOfType<ItemCollectPopUpComponent>(); }
    static std::string TextAt(Component* c, const char* path) {
        auto* t = c->gameObject().FindDotted<Text>(path);
        return t ? t->text() : "<none>";
    }
    static bool Shown(Component* c, const char* path) {
        GameObject* g = c->gameObject().FindDotted(path);
        return g && g->activeInHierarchy();
    }
};

TEST_F(Items, AWeaponIsComparedWithTheWornOneThenWorn) {
    AddManager();
    PlayRow();
    const CharacterItemDefinitionCollection& table = pm->itemDefinitions();
    ASSERT_NE(scene.FindObjectOfType<WeaponComponent>(), nullptr);
    Walk({1, 0}, 0.25f); // onto the weapon only

    ItemCollectPopUpComponent* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The first weapon is compared with weapon 0.
    EXPECT_EQ(TextAt(popup, "Background.Old.Value"), std::to_string(table.GetWeapon(0).damage));
    EXPECT_EQ(TextAt(popup, "Background.New.Value"), std::to_string(table.GetWeapon(3).damage));
    EXPECT_EQ(TextAt(popup, "Background.New.Name"), table.GetWeapon(3).itemName);
    EXPECT_TRUE(Shown(popup, "Background.New.DamageIcon"));
    EXPECT_FALSE(Shown(popup, "Background.New.ArmorIcon"));
    EXPECT_EQ(popup->gameObject().FindDotted<Image>("Background.New.Icon")->sprite->path,
              table.GetWeapon(3).menuIcon);
    EXPECT_EQ(pm->playerCharacter()->Weapon.ID, 3);
    EXPECT_EQ(PreferenceStore::Global().GetInt("Item_Equipped_Weapon"), 3);
    EXPECT_EQ(PreferenceStore::Global().GetInt("Item_Weapon_3_IsCollected"), 1);

    // A double tap closes it once.
    auto* close = popup->gameObject().FindDotted<Button>("Background.ButtonClose");
    close->onClick.Invoke();
    close->onClick.Invoke();
    Seconds(0.6f); // the press pulse, then the close
    EXPECT_FALSE(popup->Close());
    Seconds(2.0f);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<WeaponComponent>(), nullptr);
}

TEST_F(Items, ArmourComparesWithItsOwnSlotAndAFoundItemIsGoneNextTime) {
    AddManager();
    pm->ArmorCollect(pm->itemDefinitions().GetChest(102)); // found in an earlier level
    PlayRow();
    Walk({1, 0}, 0.6f); // over the weapon and the chest piece
    std::vector<ItemCollectPopUpComponent*> popups = scene.FindObjectsOfType<ItemCollectPopUpComponent>();
    ASSERT_EQ(popups.size(), 2u);
    ItemCollectPopUpComponent* armour = popups[1];
    const CharacterItemDefinitionCollection& table = pm->itemDefinitions();
    EXPECT_EQ(TextAt(armour, "Background.Old.Value"), std::to_string(table.GetChest(102).armor));
    EXPECT_EQ(TextAt(armour, "Background.New.Value"), std::to_string(table.GetChest(104).armor));
    EXPECT_TRUE(Shown(armour, "Background.New.ArmorIcon"));
    EXPECT_FALSE(Shown(armour, "Background.Old.DamageIcon"));
    EXPECT_EQ(pm->playerCharacter()->ChestArmor.ID, 104);

    // The level again: both pick-ups are gone as it loads; the coin is back.
    Seconds(1.5f);
    manager()->ReloadGame();
    Frames(2);
    EXPECT_EQ(scene.FindObjectOfType<WeaponComponent>(), nullptr);
    EXPECT_EQ(scene.FindObjectOfType<ArmorComponent>(), nullptr);
    EXPECT_NE(scene.FindWithTag("Coin"), nullptr);
}

TEST_F(Items, TheCollectRingDoesNotReachForItems) {
    AddManager();
    Play({"#######", "#P.wcE#", "#######"}, {{'P', {"Player", {}}},
                                             {'w', {"Weapon", {{"itemId", "1"}}}},
                                             {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                                             {'E', {"Exit", {}}}});
    auto* weapon = scene.FindObjectOfType<WeaponComponent>();
    ASSERT_NE(weapon, nullptr);
    GameObject* ring = player()->coinCollector.Get();
    ASSERT_NE(ring, nullptr);
    weapon->OnTriggerEnter(*ring);
    EXPECT_EQ(Popup(), nullptr);
    weapon->OnTriggerEnter(*hero());
    weapon->OnTriggerEnter(*hero()); // the same step again: taken once
    EXPECT_EQ(scene.FindObjectsOfType<ItemCollectPopUpComponent>().size(), 1u);
}

TEST_F(Items, MapsCheckTheItemIdsAndThatPickupsCanBeReached) {
    struct Case {
        const char* cls;
        const char* id;
        bool ok;
    };
    for (const Case& c :
         {Case{"Weapon", "0", true}, Case{"Weapon", "9", true}, Case{"Weapon", "10", false},
          Case{"Weapon", "104", false}, Case{"Armor", "104", true}, Case{"Armor", "309", true},
          Case{"Armor", "3", false}, Case{"Armor", "110", false}, Case{"Armor", "sword", false}}) {
        SCOPED_TRACE(std::string(c.cls) + " " + c.id);
        LevelLoadResult r = ParseLevelMap(
            MakeMapText({"#####", "#PxE#", "#####"},
                        {{'P', {"Player", {}}}, {'x', {c.cls, {{"itemId", c.id}}}}, {'E', {"Exit", {}}}}),
            "items.tmj", ".");
        // The map also needs a coin; only the item's own error counts here.
        bool itemError = false;
        for (auto& e : r.errors)
            itemError = itemError || e.find("itemId") != std::string::npos;
        EXPECT_EQ(itemError, !c.ok);
    }
    // Behind a hedge: the level can be won, but the checker names the pick-up.
    LevelLoadResult r = ParseLevelMap(MakeMapText({"#######", "#Pc.E##", "#####a#", "#######"},
                                                  {{'P', {"Player", {}}},
                                                   {'c', {"Coin", {{"currencyType", "GOLD"}}}},
                                                   {'a', {"Armor", {{"itemId", "201"}}}},
                                                   {'E', {"Exit", {}}}}),
                                      "hidden.tmj", ".");
    ASSERT_TRUE(r.ok());
    LevelCheckResult check = CheckLevel(*r.map);
    EXPECT_TRUE(check.exitReachable);
    EXPECT_FALSE(check.ok());
    ASSERT_EQ(check.unreachablePickups.size(), 1u);
    ASSERT_EQ(check.problems.size(), 1u);
    EXPECT_NE(check.problems[0].find("armour"), std::string::npos);
}

} // namespace
