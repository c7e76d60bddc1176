#include "bank/Bank.hpp"

#include "bank/BankDisplayComponent.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "framework/utilities/NumberHelper.hpp"

#include <array>
#include <utility>

namespace maz {

namespace {
// In the order they are read; the names follow the colours of the coin art.
constexpr std::array<std::pair<CurrencyType, const char*>, kCurrencyTypeCount> kKeys{{
    {CurrencyType::GOLD, "Currency_White_1"},
    {CurrencyType::BROWN, "Currency_Yellow_2"},
    {CurrencyType::GRASS, "Currency_Orange_3"},
    {CurrencyType::RED, "Currency_Red_4"},
    {CurrencyType::DARKBLUE, "Currency_Purple_5"},
    {CurrencyType::LILAC, "Currency_Lilac_6"},
    {CurrencyType::SILVER, "Currency_DarkLilac_7"},
    {CurrencyType::LIGHTBLUE, "Currency_Blue_8"},
    {CurrencyType::TURKOISE, "Currency_Turkoise_9"},
    {CurrencyType::GREEN, "Currency_Green_10"},
}};
} // namespace

const char* Bank::PrefsKey(CurrencyType type) {
    for (auto& [t, key] : kKeys)
        if (t == type) return key;
    return "";
}

int Bank::StartingCount(CurrencyType type) {
    switch (type) {
    case CurrencyType::GOLD:
        return 25;
    case CurrencyType::RED:
        return 30;
    case CurrencyType::BROWN:
        return 30;
    case CurrencyType::GRASS:
        return 20;
    default:
        return 0;
    }
}

void Bank::Awake() {
    for (int i = 1; i <= kCurrencyTypeCount; ++i) {
        auto t = static_cast<CurrencyType>(i);
        _balance[t] = StartingCount(t);
    }
    Load();
}

void Bank::Load() {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (auto& [t, key] : kKeys) {
        if (!prefs.HasKey(key)) continue;
        // A count is 0 or more; anything else (a negative count, a text) loads as 0, said once.
        const int value = prefs.GetInt(key, -1);
        if (value < 0) {
            Log::Warning(std::string("bank: saved ") + key + " = " + prefs.ValueText(key).substr(0, 40) +
                         " is not a count of 0 or more; set to 0");
            _balance[t] = 0;
            continue;
        }
        _balance[t] = value;
    }
}

void Bank::WriteKeys() {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (auto& [t, key] : kKeys)
        prefs.SetInt(key, _balance[t]);
}

void Bank::Save() {
    WriteKeys();
    PreferenceStore::Global().RequestSave();
}

// The app writes the store once after every pause and quit notice; the bank only puts its
// counts in.
void Bank::OnApplicationPause(bool) {
    WriteKeys();
}

void Bank::OnApplicationQuit() {
    WriteKeys();
}

void Bank::Init(BankDisplayComponent* display) {
    _bankDisplayComponent = display;
    if (!display) return;
    display->Init(this);
    display->UpdateDisplays();
}

int Bank::Get(CurrencyType type) const {
    auto it = _balance.find(type);
    return it == _balance.end() ? 0 : it->second;
}

void Bank::Refresh(CurrencyType type) {
    if (BankDisplayComponent* d = _bankDisplayComponent.Get()) d->UpdateDisplay(type);
}

void Bank::Add(const CurrencyAmount& amount) {
    int& balance = _balance[amount.currencyType()];
    balance = SaturatingAdd(balance, amount.amount());
    Refresh(amount.currencyType());
}

Routine Bank::AddLater(CurrencyAmount amount, float delaySeconds) {
    co_await Seconds(delaySeconds);
    Add(amount);
}

void Bank::Add_Delayed(const CurrencyAmount& amount, float delaySeconds) {
    if (AudioSource* s = sound_1.Get()) s->Play();
    StartRoutine(AddLater(amount, delaySeconds));
}

bool Bank::SubtractPossible(const CurrencyAmount& amount) const {
    return amount.amount() >= 0 && Get(amount.currencyType()) >= amount.amount();
}

void Bank::Subtract(const CurrencyAmount& amount) {
    if (!SubtractPossible(amount)) return;
    int& balance = _balance[amount.currencyType()];
    balance = SaturatingAdd(balance, -static_cast<int64_t>(amount.amount()));
    Refresh(amount.currencyType());
    Save(); // a purchase reaches the disk at the end of the frame
}

} // namespace maz
