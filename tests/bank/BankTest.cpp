/*
 * Follows coin counts from the saved preferences through credits and purchases to the slots of the
 * display. A bank takes its counts from the preferences when it is made, so a test writes saved
 * values before it calls MakeBank; later changes to the store do not alter a living bank.
 * MakeDisplay links a display to an existing bank, and tests that look only at counts do without
 * one. Preferences are global, so the fixture clears them before and after every test.
 */
#include "bank/Bank.hpp"
#include "bank/BankDisplayComponent.hpp"
#include "bank/BankDisplayItemComponent.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "templates/maze/MazeTemplates.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace maz;

namespace {

struct BankTest : ::testing::Test {
    Scene scene;
    // Templates are registered here because MakeBank and MakeDisplay create their objects by
    // template path. Opening audio silently lets the bank's sounds run without a device.
    BankTest() {
        scene.MakeCurrent();
        Audio::OpenSilent();
        PreferenceStore::Global().Clear();
        RegisterMazeTemplates();
    }
    // The objects go first, so anything they might write on their way out is cleared as well.
    ~BankTest() override {
        scene.DestroyAll();
        PreferenceStore::Global().Clear();
    }
    Bank* MakeBank() { return scene.Instantiate("Bank/Bank")->GetComponent<Bank>(); }
    // Needs a bank that already exists: Init hands it the display that it refreshes from then on.
    BankDisplayComponent* MakeDisplay(Bank* bank) {
        GameObject* canvas = CreateUIObject(scene, "MAZCanvas");
        canvas->AddComponent<Canvas>();
        auto* d = scene.Instantiate("Bank/BankDisplay", canvas)->GetComponent<BankDisplayComponent>();
        bank->Init(d);
        return d;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            scene.Tick(1.0f / 60.0f);
    }
};

struct KeyCase {
    CurrencyType type;
    const char* key;
};
// The colour in a key often differs from the name of the type: GOLD is kept under White, BROWN
// under Yellow. Players' counts are found by these exact strings, so each pair is spelled out.
const KeyCase kKeys[] = {
    {CurrencyType::GOLD, "Currency_White_1"},        {CurrencyType::BROWN, "Currency_Yellow_2"},
    {CurrencyType::GRASS, "Currency_Orange_3"},      {CurrencyType::RED, "Currency_Red_4"},
    {CurrencyType::DARKBLUE, "Currency_Purple_5"},   {CurrencyType::LILAC, "Currency_Lilac_6"},
    {CurrencyType::SILVER, "Currency_DarkLilac_7"},  {CurrencyType::LIGHTBLUE, "Currency_Blue_8"},
    {CurrencyType::TURKOISE, "Currency_Turkoise_9"}, {CurrencyType::GREEN, "Currency_Green_10"},
};

TEST_F(BankTest, FreshInstallStartsWithTheStartingCoins) {
    Bank* bank = MakeBank();
    for (int c = 1; c <= 10; ++c) {
        auto t = static_cast<CurrencyType>(c);
        // Gold starts at 25, red and brown at 30, grass at 20 and the other six at nothing.
        int want = t == CurrencyType::GOLD                                ? 25
                   : (t == CurrencyType::RED || t == CurrencyType::BROWN) ? 30
                   : t == CurrencyType::GRASS                             ? 20
                                                                          : 0;
        EXPECT_EQ(bank->Get(t), want) << c;
    }
}

TEST_F(BankTest, EveryColourIsSavedAndLoadedUnderItsOwnKey) {
    PreferenceStore& prefs = PreferenceStore::Global();
    // Every colour gets its own number, 100 to 109, so two swapped keys would show up.
    int n = 100;
    for (const KeyCase& k : kKeys)
        prefs.SetInt(k.key, n++);
    prefs.SetInt("Currency_White_1", 0); // a saved 0 is 0, not the starting 25
    Bank* bank = MakeBank();
    n = 100;
    for (const KeyCase& k : kKeys) {
        // n moves on for gold too, which keeps the others in step with the values written above:
        // BROWN is still 101.
        int want = k.type == CurrencyType::GOLD ? 0 : n;
        EXPECT_EQ(bank->Get(k.type), want) << k.key;
        ++n;
    }
    // Each colour changes its own key only.
    prefs.Clear();
    int i = 1;
    for (const KeyCase& k : kKeys)
        bank->Add(CurrencyAmount(k.type, i++ * 1000));
    // The store was emptied after the bank had loaded, so whatever is found below was written by
    // this call.
    bank->OnApplicationPause(true);
    i = 1;
    n = 100;
    for (const KeyCase& k : kKeys) {
        int was = k.type == CurrencyType::GOLD ? 0 : n;
        // The default of -1 sets a missing key apart from a saved 0. BROWN, second in the table,
        // must hold 101 + 2 * 1000 = 2101.
        EXPECT_EQ(prefs.GetInt(k.key, -1), was + i * 1000) << k.key;
        ++i;
        ++n;
    }
}

TEST_F(BankTest, SavedCountsAreCheckedAndCreditsSaturate) {
    PreferenceStore& prefs = PreferenceStore::Global();
    prefs.SetInt("Currency_White_1", -5);
    prefs.SetString("Currency_Red_4", "lots");
    prefs.SetInt("Currency_Green_10", 2147483647);
    Bank* bank = MakeBank();
    // The negative count and the text under a number's key both load as 0, not as the starting 25
    // and 30.
    EXPECT_EQ(bank->Get(CurrencyType::GOLD), 0);
    EXPECT_EQ(bank->Get(CurrencyType::RED), 0);
    bank->Add(CurrencyAmount(CurrencyType::GREEN, 10));
    // The count was already the largest int, so the credit of 10 leaves it there instead of
    // wrapping to a negative number.
    EXPECT_EQ(bank->Get(CurrencyType::GREEN), 2147483647);
    // A negative price is refused even with a full purse, as subtracting it would add coins.
    EXPECT_FALSE(bank->SubtractPossible(CurrencyAmount(CurrencyType::GREEN, -1)));
    // A purchase asks for a save at the end of the frame.
    EXPECT_FALSE(prefs.SaveRequested());
    bank->Subtract(CurrencyAmount(CurrencyType::GREEN, 7));
    EXPECT_TRUE(prefs.SaveRequested());
    // The new count is in the store at once; only the saving of the store is left for later.
    EXPECT_EQ(prefs.GetInt("Currency_Green_10"), 2147483640);
    // The store outlives the test, so the pending request is settled here.
    prefs.Save();
}

TEST_F(BankTest, SubtractRefusesToGoBelowZero) {
    Bank* bank = MakeBank();
    BankDisplayComponent* display = MakeDisplay(bank);
    auto* red = display->bankItems[1].Get();
    ASSERT_EQ(red->amount, 30);
    EXPECT_FALSE(bank->SubtractPossible(CurrencyAmount(CurrencyType::RED, 31)));
    red->amount = 12345; // a refresh would overwrite this
    bank->Subtract(CurrencyAmount(CurrencyType::RED, 31));
    EXPECT_EQ(bank->Get(CurrencyType::RED), 30);
    // The planted number is still there, so a refused purchase does not even refresh the display.
    EXPECT_EQ(red->amount, 12345);
    EXPECT_TRUE(bank->SubtractPossible(CurrencyAmount(CurrencyType::RED, 30)));
    bank->Subtract(CurrencyAmount(CurrencyType::RED, 30));
    EXPECT_EQ(bank->Get(CurrencyType::RED), 0);
    EXPECT_EQ(red->amount, 0);
    // An empty slot shows no text rather than "0".
    EXPECT_EQ(red->amountText->text(), "");
}

TEST_F(BankTest, DelayedCreditBooksAfterItsWaitAndIsLostWhenTheBankGoesFirst) {
    Bank* bank = MakeBank();
    // 0.4 s is 24 frames: after 20 the coins are still on their way, after 26 they are booked. The
    // sound does not wait for them.
    bank->Add_Delayed(CurrencyAmount(CurrencyType::SILVER, 3), 0.4f);
    EXPECT_TRUE(bank->sound_1->isPlaying());
    EXPECT_EQ(bank->Get(CurrencyType::SILVER), 0);
    Frames(20); // 0.33 s
    EXPECT_EQ(bank->Get(CurrencyType::SILVER), 0);
    Frames(6);
    EXPECT_EQ(bank->Get(CurrencyType::SILVER), 3);

    bank->Add_Delayed(CurrencyAmount(CurrencyType::SILVER, 5), 0.3f);
    scene.Destroy(&bank->gameObject());
    // 30 frames are 0.5 s, well past the 0.3 s at which the credit would have been booked.
    Frames(30); // nothing left to book it, and nothing breaks
    Bank* again = MakeBank();
    EXPECT_EQ(again->Get(CurrencyType::SILVER), 0); // never saved: the credit is gone
}

TEST_F(BankTest, DisplaySelectsGoldAndShowsEmptySlotsEmpty) {
    Bank* bank = MakeBank();
    BankDisplayComponent* display = MakeDisplay(bank);
    Frames(1);
    ASSERT_EQ(display->bankItems.size(), 10u);
    auto* gold = display->bankItems[0].Get();
    EXPECT_TRUE(gold->isSelected);
    EXPECT_EQ(gold->amountText->text(), "25");
    EXPECT_EQ(gold->background->sprite->path, Resources::LoadSprite("MAZ/Images/UI/ui_coin-bg_active")->path);
    auto* green = display->bankItems[4].Get();
    EXPECT_EQ(green->amountText->text(), "");
    EXPECT_EQ(green->coinImage->sprite, Resources::LoadSprite("MAZ/Images/UI/img_coin-bank00"));
    EXPECT_EQ(green->background->sprite, Resources::LoadSprite("MAZ/Images/UI/ui_coin-bg_deactive"));
    // A first coin of an empty colour turns its slot normal with the colour's coin.
    bank->Add(CurrencyAmount(CurrencyType::GREEN, 1));
    // The slot changes within the call to Add; no frame has to pass.
    EXPECT_EQ(green->amountText->text(), "1");
    EXPECT_EQ(green->coinImage->sprite, Resources::LoadSprite("MAZ/Images/UI/img_coin-bank05"));
    EXPECT_EQ(green->background->sprite, Resources::LoadSprite("MAZ/Images/UI/ui_coin-bg_normal"));
    // Tapping a slot does nothing while the merge board is closed.
    green->ButtonPress();
    EXPECT_FALSE(green->isSelected);
    EXPECT_TRUE(gold->isSelected);
}

} // namespace
