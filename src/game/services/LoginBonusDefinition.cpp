/*
 * Supplies the login bonus table, either read from designer data or built in. The loader passes a
 * reader function and a fallback to the shared designer-data helper; the reader checks each item
 * as it goes. The checks keep durations strictly growing, which the reward choice depends on,
 * since it takes the last item that qualifies.
 */
#include "game/services/LoginBonusDefinition.hpp"

#include "framework/utilities/DataReader.hpp"

namespace maz {

// Kept in the same growing order that the reader demands of a file: 3600, 28800 and 86400 seconds.
LoginBonusDefinitionCollection LoginBonusDefinitionCollection::Defaults() {
    return LoginBonusDefinitionCollection("Your daily bonus is waiting",
                                          "Come back to the maze and collect your reward!",
                                          {
                                              {CurrencyId::Coins, 50, 3600},
                                              {CurrencyId::Coins, 150, 8 * 3600},
                                              {CurrencyId::Health, 3, 24 * 3600},
                                          });
}

namespace {
LoginBonusDefinitionCollection ReadLoginBonusDefinitions(DataReader& reader) {
    const std::string title = reader.String("notificationTitle");
    const std::string text = reader.String("notificationText");
    std::vector<LoginBonusDefinition> items;
    // Starts below zero so that a first item with duration 0 passes the growth check.
    int previousDuration = -1;
    reader.List("items", [&](int) {
        LoginBonusDefinition d;
        const int currency = reader.Int("currencyId");
        d.amount = reader.Int("amount");
        d.duration = reader.Int("duration");
        // Checked while still a plain number, before the cast to CurrencyId further down.
        if (currency != static_cast<int>(CurrencyId::Coins) &&
            currency != static_cast<int>(CurrencyId::Health))
            reader.Fail("currencyId", "not a currency id (1 coins, 2 health)");
        if (d.amount <= 0) reader.Fail("amount", "must be positive");
        if (d.duration < 0) reader.Fail("duration", "must not be negative");
        // Equal durations fail too: 3600 after 3600 is refused, because the earlier item could
        // never be chosen.
        if (d.duration <= previousDuration) reader.Fail("duration", "must grow from one item to the next");
        previousDuration = d.duration;
        d.currencyId = static_cast<CurrencyId>(currency);
        items.push_back(d);
    });
    return LoginBonusDefinitionCollection(title, text, std::move(items));
}
} // namespace

LoginBonusDefinitionCollection LoadLoginBonusDefinitions(const std::string& path) {
    return LoadDesignerData<LoginBonusDefinitionCollection>(
        path, "loginbonus.json", ReadLoginBonusDefinitions,
        [] { return LoginBonusDefinitionCollection::Defaults(); });
}

} // namespace maz
