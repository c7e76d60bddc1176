#include "framework/currency/CurrencyDefinition.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

CurrencyDefinitionCollection CurrencyDefinitionCollection::Defaults() {
    return CurrencyDefinitionCollection({
        {1, "coins", 100, -1, "MAZ/Images/UI/icon_coins"},
        {2, "health", 5, -1, "MAZ/Images/UI/icon_health"},
    });
}

CurrencyDefinitionCollection LoadCurrencyDefinitions(const std::string& path) {
    DataReader reader(path);
    CurrencyDefinitionCollection collection;
    std::set<int> ids;
    reader.List("currencies", [&](int) {
        CurrencyDefinition d;
        d.currencyId = reader.Int("currencyId");
        d.code = reader.String("code");
        d.defaultAmount = reader.Int("defaultAmount");
        d.maxAmount = reader.Int("maxAmount", -1);
        d.image = reader.String("image", "");
        if (d.currencyId <= 0) reader.Fail("currencyId", "must be positive");
        if (!ids.insert(d.currencyId).second) reader.Fail("currencyId", "listed twice");
        if (d.defaultAmount < 0) reader.Fail("defaultAmount", "must not be negative");
        collection.currencies.push_back(std::move(d));
    });
    if (!reader.Finish()) return CurrencyDefinitionCollection::Defaults();
    return collection;
}

} // namespace maz
