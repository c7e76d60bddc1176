/*
 * Keeps one count per colour in memory and copies the counts to the preference store at chosen
 * moments. Awake fills in the starting counts and lays the saved ones over them; after that Add
 * and Subtract change the map and refresh the linked display. A delayed credit waits in a list
 * under its own id until its routine books it or a pause or quit notice does, whichever comes
 * first. Taking the entry out of the list is what keeps a credit from being booked twice.
 */
#include "bank/Bank.hpp"

#include "bank/BankDisplayComponent.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/Routine.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "framework/utilities/NumberHelper.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

// A type outside the table gives an empty string, not null.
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
    // Colour values run from 1 to kCurrencyTypeCount. The starting counts must be in place before
    // Load, which leaves a colour without a saved key untouched: GOLD then stays at 25.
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

// Leaves the balances and the waiting list alone: with 10 booked and 5 on their way it stores 15,
// while Get still returns 10.
void Bank::WriteKeys() {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (auto& [t, key] : kKeys)
        prefs.SetInt(key, SaturatingAdd(_balance[t], PendingCredit(t)));
}

int Bank::PendingCredit(CurrencyType type) const {
    // Summed in 64 bits and clamped at the end, so two waiting credits of 2,000,000,000 give
    // 2,147,483,647 instead of overflowing an int.
    int64_t n = 0;
    for (auto& p : _pending)
        if (p.amount.currencyType() == type) n += p.amount.amount();
    return static_cast<int>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

void Bank::BookPendingCredits() {
    std::vector<PendingCreditEntry> pending;
    // Emptying the member list first means a routine that wakes later finds no entry for its id,
    // and the loop is unaffected if _pending changes while Add refreshes the display.
    pending.swap(_pending);
    for (auto& p : pending)
        Add(p.amount);
}

void Bank::Save() {
    WriteKeys();
    PreferenceStore::Global().RequestSave();
}

// The app writes the store once after every pause and quit notice; the bank books the credits
// still on their way and puts its counts in.
void Bank::OnApplicationPause(bool) {
    // The flag is ignored, so a resume notice books and writes too.
    BookPendingCredits();
    WriteKeys();
}

void Bank::OnApplicationQuit() {
    BookPendingCredits();
    WriteKeys();
}

// A null display just unlinks the old one. The refresh here comes after the display has selected
// its GOLD slot, so a GOLD count of 0 ends up shown as empty.
void Bank::Init(BankDisplayComponent* display) {
    _bankDisplayComponent = display;
    if (!display) return;
    display->Init(this);
    display->UpdateDisplays();
}

// Uses find because operator[] would insert a missing colour and cannot be called on a const map.
int Bank::Get(CurrencyType type) const {
    auto it = _balance.find(type);
    return it == _balance.end() ? 0 : it->second;
}

void Bank::Refresh(CurrencyType type) {
    if (BankDisplayComponent* d = _bankDisplayComponent.Get()) d->UpdateDisplay(type);
}

// Changes memory only; the new count reaches the store with the next Save, WriteKeys, pause or
// quit.
void Bank::Add(const CurrencyAmount& amount) {
    int& balance = _balance[amount.currencyType()];
    balance = SaturatingAdd(balance, amount.amount());
    Refresh(amount.currencyType());
}

// Credits are looked up by id because positions shift whenever an earlier entry is erased.
void Bank::BookCredit(int creditId) {
    for (size_t i = 0; i < _pending.size(); ++i)
        if (_pending[i].id == creditId) {
            // Copied out because the erase destroys or overwrites the entry, and erased before Add
            // so the credit is never both waiting and booked.
            CurrencyAmount amount = _pending[i].amount;
            _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(i));
            Add(amount);
            return;
        }
    // Booked already (a pause or quit booked every waiting credit).
}

Routine Bank::AddLater(int creditId, float delaySeconds) {
    co_await Seconds(delaySeconds);
    BookCredit(creditId);
}

void Bank::Add_Delayed(const CurrencyAmount& amount, float delaySeconds) {
    // The sound plays at the call, before the delay. The entry is listed before the routine
    // starts, since the routine carries only the id and BookCredit needs the entry to find the
    // amount.
    if (AudioSource* s = sound_1.Get()) s->Play();
    const int id = _nextCreditId++;
    _pending.push_back({id, amount});
    StartRoutine(AddLater(id, delaySeconds));
}

// A negative amount is refused: -5 would pass the balance test, and Subtract would then add 5.
bool Bank::SubtractPossible(const CurrencyAmount& amount) const {
    return amount.amount() >= 0 && Get(amount.currencyType()) >= amount.amount();
}

void Bank::Subtract(const CurrencyAmount& amount) {
    // An amount that cannot be paid changes nothing and is not reported, so a caller that hands
    // something over in return must ask SubtractPossible first.
    if (!SubtractPossible(amount)) return;
    int& balance = _balance[amount.currencyType()];
    balance = SaturatingAdd(balance, -static_cast<int64_t>(amount.amount()));
    Refresh(amount.currencyType());
    Save(); // a purchase reaches the disk at the end of the frame
}

} // namespace maz
