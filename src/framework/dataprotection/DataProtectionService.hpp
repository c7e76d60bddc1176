#pragma once
// The data-protection switches. Analytics and the social SDK run only while theirs is on (and
// only once legal consent is stored, see LegalService); the settings popup shows all four.
#include "framework/dataprotection/DataProtectionSetting.hpp"

namespace maz {

class DataProtectionService {
public:
    explicit DataProtectionService(DataProtectionSettingCollection& dataProtectionSettingCollection)
        : _dataProtectionSettingCollection(dataProtectionSettingCollection) {}

    bool IsServiceChecked(DataProtectionServiceId serviceId) const {
        return _dataProtectionSettingCollection.IsChecked(serviceId);
    }
    // Saved with the game state (on pause and quit).
    void SetServiceChecked(DataProtectionServiceId serviceId, bool isChecked) {
        _dataProtectionSettingCollection.SetChecked(serviceId, isChecked);
    }

private:
    DataProtectionSettingCollection& _dataProtectionSettingCollection;
};

} // namespace maz
