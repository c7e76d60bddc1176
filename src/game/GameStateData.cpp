#include "game/GameStateData.hpp"

#include <nlohmann/json.hpp>

namespace maz {

using Json = nlohmann::ordered_json;

namespace {

// --- writing: members in declaration order ---

Json ToJson(const DataProtectionSettingCollection& c) {
    Json settings = Json::array();
    for (const auto& s : c)
        settings.push_back({{"serviceId", static_cast<int>(s.serviceId)}, {"isChecked", s.isChecked}});
    return {{"settings", settings}};
}

Json ToJson(const WorldMapLevelCollection& c) {
    Json levels = Json::array();
    for (const auto& l : c)
        levels.push_back({{"level", l.level}, {"stars", l.stars}, {"unlocked", l.unlocked}});
    return {{"levels", levels}};
}

Json ToJson(const LoginBonusData& d) {
    return {{"timeLastCollected", d.timeLastCollected},
            {"timeCurrentLogin", d.timeCurrentLogin},
            {"timePreviousLogin", d.timePreviousLogin},
            {"numLogins", d.numLogins},
            {"notificationId", d.notificationId}};
}

Json ToJson(const CurrencyQuantityCollection& c) {
    Json list = Json::array();
    for (const auto& q : c)
        list.push_back({{"currencyId", q.currencyId}, {"amount", q.amount}});
    return {{"currencies", list}};
}

Json ToJson(const ItemQuantityCollection& c) {
    Json list = Json::array();
    for (const auto& q : c)
        list.push_back({{"itemId", q.itemId}, {"amount", q.amount}});
    return {{"items", list}};
}

// --- reading: a member that is missing or of another kind keeps its default ---

void Read(const Json& object, const char* key, int& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_number_integer()) out = it->get<int>();
}

void Read(const Json& object, const char* key, bool& out) {
    auto it = object.find(key);
    if (it != object.end() && it->is_boolean()) out = it->get<bool>();
}

// Calls `each` for every object in the list `key`; a missing list is an empty one.
template <class F>
void ForEachObject(const Json& object, const char* key, F&& each) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_array()) return;
    for (const auto& element : *it)
        if (element.is_object()) each(element);
}

void FromJson(const Json& j, DataProtectionSettingCollection& c) {
    ForEachObject(j, "settings", [&](const Json& e) {
        int serviceId = 0;
        DataProtectionSetting s;
        Read(e, "serviceId", serviceId);
        Read(e, "isChecked", s.isChecked);
        s.serviceId = static_cast<DataProtectionServiceId>(serviceId);
        c.Append(s);
    });
}

void FromJson(const Json& j, WorldMapLevelCollection& c) {
    ForEachObject(j, "levels", [&](const Json& e) {
        WorldMapLevel l;
        Read(e, "level", l.level);
        Read(e, "stars", l.stars);
        Read(e, "unlocked", l.unlocked);
        c.Add(l);
    });
}

void FromJson(const Json& j, LoginBonusData& d) {
    Read(j, "timeLastCollected", d.timeLastCollected);
    Read(j, "timeCurrentLogin", d.timeCurrentLogin);
    Read(j, "timePreviousLogin", d.timePreviousLogin);
    Read(j, "numLogins", d.numLogins);
    Read(j, "notificationId", d.notificationId);
}

void FromJson(const Json& j, CurrencyQuantityCollection& c) {
    ForEachObject(j, "currencies", [&](const Json& e) {
        CurrencyQuantity q;
        Read(e, "currencyId", q.currencyId);
        Read(e, "amount", q.amount);
        c.Add(q);
    });
}

void FromJson(const Json& j, ItemQuantityCollection& c) {
    ForEachObject(j, "items", [&](const Json& e) {
        ItemQuantity q;
        Read(e, "itemId", q.itemId);
        Read(e, "amount", q.amount);
        c.Add(q);
    });
}

// Reads record `key` into `record`, or notes that it had to be made new.
template <class T>
void ReadRecord(const Json& root, const char* key, T& record, std::vector<std::string>& repaired) {
    auto it = root.find(key);
    if (it == root.end() || !it->is_object()) {
        repaired.emplace_back(key);
        return;
    }
    FromJson(*it, record);
}

} // namespace

std::string GameStateData::ToJsonText() const {
    Json root;
    root["dataProtectionSettings"] = ToJson(dataProtectionSettings);
    root["worldMapLevels"] = ToJson(worldMapLevels);
    root["loginBonusData"] = ToJson(loginBonusData);
    root["currencies"] = ToJson(currencies);
    root["items"] = ToJson(items);
    return root.dump();
}

std::optional<GameStateData::Parsed> GameStateData::FromJsonText(const std::string& text) {
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return std::nullopt;
    Parsed parsed;
    ReadRecord(root, "dataProtectionSettings", parsed.data.dataProtectionSettings, parsed.repaired);
    ReadRecord(root, "worldMapLevels", parsed.data.worldMapLevels, parsed.repaired);
    ReadRecord(root, "loginBonusData", parsed.data.loginBonusData, parsed.repaired);
    ReadRecord(root, "currencies", parsed.data.currencies, parsed.repaired);
    ReadRecord(root, "items", parsed.data.items, parsed.repaired);
    return parsed;
}

} // namespace maz
