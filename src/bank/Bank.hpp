#pragma once
// The maze side's purse of coloured coins (tag "Bank"). Ten colours counted apart, kept in the
// preference store under one key each, saved on every pause notice and on quit.
#include "bank/CurrencyAmount.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <map>
#include <string>
#include <vector>

namespace maz {

class AudioSource;
class BankDisplayComponent;
class Routine;

class Bank : public Component {
    MAZ_COMPONENT(Bank, Component)
public:
    // Preference key of a colour ("Currency_White_1" for GOLD ...).
    static const char* PrefsKey(CurrencyType type);
    // Count before anything was saved (25 GOLD, 30 RED, 30 BROWN, 20 GRASS, else 0).
    static int StartingCount(CurrencyType type);

    Ref<AudioSource> sound_1; // played when a delayed credit is booked

    void Init(BankDisplayComponent* display);
    void Add(const CurrencyAmount& amount);
    void Add_Delayed(const CurrencyAmount& amount, float delaySeconds);
    bool SubtractPossible(const CurrencyAmount& amount) const;
    void Subtract(const CurrencyAmount& amount);
    int Get(CurrencyType type) const;
    const std::map<CurrencyType, int>& balance() const { return _balance; }
    // Puts the counts in the store and asks for a write at the end of the frame (a purchase, the
    // end of a match).
    void Save();
    // Puts the counts in the store without writing it to disk. A credit still on its way is
    // counted as booked, so a stone that has left the merge board is never missing from both.
    void WriteKeys();
    // Books every delayed credit still waiting, now (before a save on pause or quit).
    void BookPendingCredits();
    int PendingCredit(CurrencyType type) const;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Load();
    void Refresh(CurrencyType type);
    Routine AddLater(int creditId, float delaySeconds);
    void BookCredit(int creditId);

    struct PendingCreditEntry {
        int id;
        CurrencyAmount amount;
    };
    std::vector<PendingCreditEntry> _pending;
    int _nextCreditId = 1;

    std::map<CurrencyType, int> _balance;
    Ref<BankDisplayComponent> _bankDisplayComponent;
};

} // namespace maz
