#pragma once
// The saved state: five records, each owned by one service, which receives it by reference and
// changes it in place. Home fields and companions are not saved.
//
// Saved as one JSON text (no indentation) under the preference key "gamestate", members in
// declaration order:
//   {"dataProtectionSettings":{"settings":[{"serviceId":2,"isChecked":false}]},
//    "worldMapLevels":{"levels":[{"level":1,"stars":3,"unlocked":true}]},
//    "loginBonusData":{"timeLastCollected":0,"timeCurrentLogin":0,"timePreviousLogin":0,
//                      "numLogins":0,"notificationId":0},
//    "currencies":{"currencies":[{"currencyId":1,"amount":100}]},
//    "items":{"items":[{"itemId":1,"amount":4}]}}
#include <optional>
#include <string>
#include <vector>

#include "framework/currency/CurrencyQuantity.hpp"
#include "framework/dataprotection/DataProtectionSetting.hpp"
#include "framework/inventory/ItemQuantity.hpp"
#include "game/services/LoginBonusData.hpp"
#include "game/services/WorldMapLevel.hpp"

namespace maz {

struct GameStateData {
    DataProtectionSettingCollection dataProtectionSettings;
    WorldMapLevelCollection worldMapLevels;
    LoginBonusData loginBonusData;
    CurrencyQuantityCollection currencies;
    ItemQuantityCollection items;

    std::string ToJsonText() const;

    struct Parsed;
    // Reads a saved text. Empty when it is not a JSON object. Members missing from the text keep
    // their defaults; a missing record comes out new and empty, and its name is listed in
    // `repaired`. Every value is checked: one of the wrong kind keeps its default, one out of range
    // (amounts and counts 0..INT32_MAX, stars 0..3, levels from 1) is brought into range, an entry
    // that cannot stand is dropped; each such repair is one line in `repairs`.
    static std::optional<Parsed> FromJsonText(const std::string& text);
};

struct GameStateData::Parsed {
    GameStateData data;
    std::vector<std::string> repaired; // records made new
    std::vector<std::string> repairs;  // "field: what was wrong and what was done"
};

} // namespace maz
