#pragma once
// The player's on/off switches for outside services and music, saved in the game state as
// GameStateData.dataProtectionSettings: {"settings":[{"serviceId":2,"isChecked":false},...]}.
#include <vector>

namespace maz {

enum class DataProtectionServiceId : int { CloudServices = 1, Analytics = 2, SocialSDK = 3, MusicOn = 4 };

struct DataProtectionSetting {
    DataProtectionSetting() = default;
    DataProtectionSetting(DataProtectionServiceId id, bool checked) : serviceId(id), isChecked(checked) {}
    DataProtectionServiceId serviceId = DataProtectionServiceId::CloudServices;
    bool isChecked = false;
};

class DataProtectionSettingCollection {
public:
    // The switch of the first entry with that id; on when there is none, so every switch is on
    // until the player turns it off.
    bool IsChecked(DataProtectionServiceId serviceId) const {
        for (const auto& s : _settings)
            if (s.serviceId == serviceId) return s.isChecked;
        return true;
    }
    // Updates the first entry with that id, or appends one.
    void SetChecked(DataProtectionServiceId serviceId, bool isChecked) {
        for (auto& s : _settings) {
            if (s.serviceId == serviceId) {
                s.isChecked = isChecked;
                return;
            }
        }
        _settings.emplace_back(serviceId, isChecked);
    }

    const std::vector<DataProtectionSetting>& Entries() const { return _settings; }
    auto begin() const { return _settings.begin(); }
    auto end() const { return _settings.end(); }
    // Only the saved-state reader appends entries as they come.
    void Append(DataProtectionSetting setting) { _settings.push_back(setting); }

private:
    std::vector<DataProtectionSetting> _settings;
};

} // namespace maz
