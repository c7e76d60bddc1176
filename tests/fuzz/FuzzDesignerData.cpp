// Designer data: every loader over any text. A bad file gives one line and the built-in data,
// never a crash. The first byte picks the loader; the rest is the file.
#include "engine/platform/Log.hpp"
#include "framework/currency/CurrencyDefinition.hpp"
#include "framework/inventory/ItemDefinition.hpp"
#include "framework/rewardedvideo/RewardedVideoSettings.hpp"
#include "game/home/HomeFieldDefinition.hpp"
#include "game/home/TamagotchiDefinition.hpp"
#include "game/screens/AssetCatalogueLoader.hpp"
#include "game/services/LoginBonusDefinition.hpp"
#include "game/services/WorldMapDefinition.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

namespace {
const std::string& File() {
    static const std::string path = "/tmp/maz-fuzz-data-" + std::to_string(::getpid()) + ".json";
    return path;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    maz::Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* f = std::fopen(File().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data + 1, 1, size - 1, f);
    std::fclose(f);
    switch (data[0] % 8) {
    case 0:
        if (maz::LoadCurrencyDefinitions(File()).currencies.empty()) __builtin_trap();
        break;
    case 1:
        maz::LoadItemDefinitions(File());
        break;
    case 2:
        maz::LoadLoginBonusDefinitions(File());
        break;
    case 3:
        maz::LoadTamagotchiDefinitions(File());
        break;
    case 4:
        maz::LoadHomeSceneDefinition(File());
        break;
    case 5:
        maz::LoadRewardedVideoSettings(File());
        break;
    case 6:
        if (maz::LoadWorldMapDefinition(File()).sectors.empty()) __builtin_trap(); // never an empty world
        break;
    default:
        maz::LoadAssetCatalogue(File());
        break;
    }
    return 0;
}
