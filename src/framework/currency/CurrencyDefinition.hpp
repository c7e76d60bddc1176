#pragma once
// Designer data of the meta currencies.
#include <string>
#include <vector>

namespace maz {

struct CurrencyDefinition {
    int currencyId = 0;
    std::string code;
    int defaultAmount = 0; // the balance a player starts with
    int maxAmount = -1;    // carried, not applied
    std::string image;     // icon resource path
};

class CurrencyDefinitionCollection {
public:
    CurrencyDefinitionCollection() = default;
    explicit CurrencyDefinitionCollection(std::vector<CurrencyDefinition> definitions)
        : currencies(std::move(definitions)) {}

    // The first definition with that id, or nullptr.
    const CurrencyDefinition* FindById(int currencyId) const {
        for (const auto& d : currencies)
            if (d.currencyId == currencyId) return &d;
        return nullptr;
    }
    auto begin() const { return currencies.begin(); }
    auto end() const { return currencies.end(); }

    // What the game uses when its data file cannot be read: Coins 100, Health 5.
    static CurrencyDefinitionCollection Defaults();

    std::vector<CurrencyDefinition> currencies;
};

// Reads currency definitions (e.g. MAZ_ASSET_DIR "/MAZ/Data/currencies.json"). A bad file gives
// one log line and the defaults.
CurrencyDefinitionCollection LoadCurrencyDefinitions(const std::string& path);

} // namespace maz
