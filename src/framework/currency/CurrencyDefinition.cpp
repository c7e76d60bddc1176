/*
 * Supplies the currency definitions, either read and checked from a data file or taken from
 * built-in defaults. LoadCurrencyDefinitions hands both routes to LoadDesignerData, with
 * ReadCurrencyDefinitions as the parser and Defaults as the fallback.
 */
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

namespace {
// Checks each entry as it is read, then the list as a whole. The final check for ids 1 and 2 is
// skipped once something has failed, so an earlier error is not followed by a second one about
// missing currencies.
CurrencyDefinitionCollection ReadCurrencyDefinitions(DataReader& reader) {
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
        // insert reports false in second when the id is already there, so two entries with id 1
        // fail at the second. Lookups return the first match and would never reach a duplicate.
        if (!ids.insert(d.currencyId).second) reader.Fail("currencyId", "listed twice");
        if (d.defaultAmount < 0) reader.Fail("defaultAmount", "must not be negative");
        collection.currencies.push_back(std::move(d));
    });
    // The game pays in coins and charges lives in health: without both no match can start.
    if (!reader.Failed() && (!ids.count(1) || !ids.count(2)))
        reader.Fail("currencies", "must define coins (currencyId 1) and health (currencyId 2)");
    return collection;
}
} // namespace

CurrencyDefinitionCollection LoadCurrencyDefinitions(const std::string& path) {
    return LoadDesignerData<CurrencyDefinitionCollection>(
        path, "currencies.json", ReadCurrencyDefinitions,
        [] { return CurrencyDefinitionCollection::Defaults(); });
}

} // namespace maz
