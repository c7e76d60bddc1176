/*
 * Owns the four skills, restores and stores their counters, and carries out purchases. Awake must
 * run before Init: it replaces the Skill objects with ones built from the table, whose counters
 * start at 0, and Init then loads the saved counters into them. Until Init has supplied a bank,
 * CanBuy refuses everything. A purchase checks, announces itself, checks again, pays, raises the
 * level, saves, and then tells the display to update.
 */
#include "skills/SkillManager.hpp"

#include "bank/Bank.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/Prefs.hpp"
#include "engine/render/Camera.hpp"
#include "framework/utilities/Tags.hpp"
#include "maze/HubNotifications.hpp"
#include "skills/SkillTable.hpp"
#include "skills/SkillText.hpp"

#include <string>

namespace maz {

namespace {

constexpr SkillType kSkills[] = {SkillType::SPEED, SkillType::COLLECTRADIUS, SkillType::DROP_MULTIPLIER,
                                 SkillType::MERGELUCK};

bool ValidColour(CurrencyType t) {
    int i = static_cast<int>(t);
    return i >= 1 && i <= kCurrencyTypeCount;
}

// A stored counter, clamped to its range; an out-of-range value is logged.
int ReadCounter(const char* key, int current, int highest) {
    PreferenceStore& prefs = PreferenceStore::Global();
    // Nothing stored yet keeps the counter the skill already has, which is 0 on a first start.
    if (!prefs.HasKey(key)) return current;
    int v = prefs.GetInt(key, current);
    if (v < 0 || v > highest) {
        // With a highest value of 99, a stored 120 becomes 99 and a stored -3 becomes 0.
        int c = v < 0 ? 0 : highest;
        Log::Warning(std::string("saved ") + key + " " + std::to_string(v) + " is outside 0-" +
                     std::to_string(highest) + ": read as " + std::to_string(c));
        return c;
    }
    return v;
}

} // namespace

// Saved progress is found by these exact spellings, mixed case included, so changing one would
// lose that counter. Types without a skill get null keys; Load and Save avoid them by looping over
// kSkills.
SkillManager::Keys SkillManager::KeysOf(SkillType type) {
    switch (type) {
    case SkillType::SPEED:
        return {"Skill_Speed_LevelCounter", "Skill_Speed_Level"};
    case SkillType::COLLECTRADIUS:
        return {"Skill_CollectRadius_LevelCounter", "Skill_CollectRadius_Level"};
    case SkillType::DROP_MULTIPLIER:
        return {"Skill_dropMulti_LevelCounter", "Skill_dropMulti_Level"};
    case SkillType::MERGELUCK:
        return {"Skill_mergeLuck_LevelCounter", "Skill_mergeLuck_Level"};
    default:
        return {nullptr, nullptr};
    }
}

Skill* SkillManager::skill(SkillType type) {
    // Reuses the const lookup so the switch exists once; casting const away is valid because this
    // overload runs on a non-const object.
    return const_cast<Skill*>(static_cast<const SkillManager*>(this)->skill(type));
}

const Skill* SkillManager::skill(SkillType type) const {
    switch (type) {
    case SkillType::SPEED:
        return &_speedSkill;
    case SkillType::COLLECTRADIUS:
        return &_collectRadiusSkill;
    case SkillType::DROP_MULTIPLIER:
        return &_dropMultiSkill;
    case SkillType::MERGELUCK:
        return &_mergeLuckSkill;
    default:
        return nullptr;
    }
}

void SkillManager::Awake() {
    // One read of the table for the four skills, one warning for its bad cells.
    SkillTable table = Reader::Read();
    std::vector<std::string> problems;
    for (SkillType t : kSkills)
        *skill(t) = Skill(t, table.ValueList(t, &problems), table.CostList(t, &problems));
    // All four skills add to the same list, so bad cells give one warning however many there are.
    if (!problems.empty()) Log::Warning(SkillTableWarning(SkillTable::kResourcePath, problems));
    // Skill clamps its lookups: with 40 rows, levelCounter 40 to 99 would all read row 39.
    if (table.rows() > 0 && table.rows() < static_cast<size_t>(Skill::kMaxLevelCounter + 1))
        Log::Warning("skill table " + std::string(SkillTable::kResourcePath) + " has " +
                     std::to_string(table.rows()) + " rows, fewer than the 100 levels: its last row repeats");
}

void SkillManager::Init(Bank& bank) {
    // Without a tagged camera the reference stays empty, and Open and Close do nothing.
    if (GameObject* cam = scene().FindWithTag(Tags::MergeCamera)) _skillCamera = cam->GetComponent<Camera>();
    _bank = &bank;
    Load();
}

void SkillManager::Load() {
    for (SkillType t : kSkills) {
        Skill& s = *skill(t);
        Keys k = KeysOf(t);
        s.SetCounters(ReadCounter(k.levelCounter, s.levelCounter, Skill::kMaxLevelCounter),
                      ReadCounter(k.level, s.level, Skill::kBarPoints - 1));
    }
}

void SkillManager::Save() {
    PreferenceStore& prefs = PreferenceStore::Global();
    for (SkillType t : kSkills) {
        const Skill& s = *skill(t);
        Keys k = KeysOf(t);
        prefs.SetInt(k.levelCounter, s.levelCounter);
        prefs.SetInt(k.level, s.level);
    }
}

// The flag is ignored, so the counters are written on pausing and on resuming alike.
void SkillManager::OnApplicationPause(bool) {
    Save();
}

void SkillManager::OnApplicationQuit() {
    Save();
}

void SkillManager::Open() {
    if (Camera* c = _skillCamera.Get()) c->SetEnabled(true);
}

void SkillManager::Close() {
    if (Camera* c = _skillCamera.Get()) c->SetEnabled(false);
}

bool SkillManager::CanBuy(SkillType type) const {
    const Skill* s = skill(type);
    const Bank* bank = _bank.Get();
    if (!s || !bank || !s->CanUpgrade()) return false;
    CurrencyAmount cost = s->GetUpgradeCost();
    // An unreadable colour cell arrives as 0, which is outside the valid colours, so that level
    // cannot be bought. Negative prices are refused too, before the bank is asked.
    return ValidColour(cost.currencyType()) && cost.amount() >= 0 && bank->SubtractPossible(cost);
}

void SkillManager::OnSkillUpgrade(int skillType) {
    auto type = static_cast<SkillType>(skillType);
    Skill* s = skill(type);
    if (!s || !CanBuy(type)) return;
    // Listeners run inside Raise and could destroy this component; this reference shows whether it
    // still exists before members, or s, which points into it, are used again.
    Ref<SkillManager> self(this);
    // Copied before Upgrade, which moves the skill on to the next price; the payment and the log
    // line must both use the old one.
    const CurrencyAmount cost = s->GetUpgradeCost();
    HubNotifications::SkillUpgradeEvent().Raise();
    if (!self) return;
    Bank* bank = _bank.Get();
    // The balance may have changed while listeners ran, so the bank is fetched and asked again
    // just before paying.
    if (!bank || !bank->SubtractPossible(cost)) return;
    bank->Subtract(cost);
    s->Upgrade();
    // The counter starts at 0, so the first purchase, which makes it 1, is logged as level 2.
    Log::Info("skill " + std::string(SkillTypeName(type)) + " bought: level " +
              std::to_string(s->levelCounter + 1) + " / 100, value " + SkillText::Value(s->GetValue()) +
              ", paid " + std::to_string(cost.amount()) + " " +
              std::string(CurrencyTypeName(cost.currencyType())));
    // A purchase is a safe point: the counters and the coins that paid for them are written together.
    Save();
    bank->Save();
    // Raised after payment and upgrade, so listeners that redraw read the new level and balance.
    HubNotifications::SkillDisplayUpdate().Raise();
    if (!self) return;
    if (AudioSource* sound = upgradeSound.Get()) sound->Play();
}

} // namespace maz
