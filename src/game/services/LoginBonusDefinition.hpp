#pragma once
// Designer data of the login bonus: rewards by length of absence, listed by growing duration
// (the last one that qualifies wins), and the daily reminder's title and text.
#include <string>
#include <vector>

#include "framework/currency/CurrencyId.hpp"

namespace maz {

struct LoginBonusDefinition {
    CurrencyId currencyId = CurrencyId::Coins;
    int amount = 0;
    int duration = 0; // seconds of absence needed
};

class LoginBonusDefinitionCollection {
public:
    LoginBonusDefinitionCollection() = default;
    LoginBonusDefinitionCollection(std::string title, std::string text,
                                   std::vector<LoginBonusDefinition> items)
        : notifiactionTitle(std::move(title)), notificationText(std::move(text)), _items(std::move(items)) {}

    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t Size() const { return _items.size(); }

    // 1 h, 8 h and 24 h away, and the reminder.
    static LoginBonusDefinitionCollection Defaults();

    std::string notifiactionTitle; // the reminder's title
    std::string notificationText;

private:
    std::vector<LoginBonusDefinition> _items;
};

// Reads e.g. MAZ_ASSET_DIR "/MAZ/Data/loginbonus.json"; a bad file: one log line, the defaults.
LoginBonusDefinitionCollection LoadLoginBonusDefinitions(const std::string& path);

} // namespace maz
