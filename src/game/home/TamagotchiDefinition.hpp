#pragma once
// Designer data of the companions.
#include <string>
#include <vector>

#include "framework/inventory/ItemQuantity.hpp"

namespace maz {

struct TamagotchiDefinition {
    int tamagotchiId = 0;
    std::string image;                 // picture resource path
    ItemQuantityCollection costs;      // carried; feeding uses the fixed costs of TamagotchiService
    float feedEffect = 0.1f;           // mood gained per feeding
    float feedEffectDuration = 300.0f; // carried, not read
};

class TamagotchiDefinitionCollection {
public:
    TamagotchiDefinitionCollection() = default;
    explicit TamagotchiDefinitionCollection(std::vector<TamagotchiDefinition> definitions)
        : tamagotchis(std::move(definitions)) {}

    const TamagotchiDefinition* FindById(int tamagotchiId) const {
        for (const auto& t : tamagotchis)
            if (t.tamagotchiId == tamagotchiId) return &t;
        return nullptr;
    }
    auto begin() const { return tamagotchis.begin(); }
    auto end() const { return tamagotchis.end(); }

    static TamagotchiDefinitionCollection Defaults();

    std::vector<TamagotchiDefinition> tamagotchis;
};

// Reads e.g. MAZ_ASSET_DIR "/MAZ/Data/companions.json"; a bad file: one log line, the defaults.
TamagotchiDefinitionCollection LoadTamagotchiDefinitions(const std::string& path);

} // namespace maz
