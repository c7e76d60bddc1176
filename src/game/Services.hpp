#pragma once
// The game's services, made once at start-up, after the buses and the saved state, in the order
// below: later services receive earlier ones. The members are constructed in declaration order,
// which is that order. The GameManager owns one Services for the whole run; nothing is torn down.
#include "framework/analytics/AnalyticsService.hpp"
#include "framework/currency/CurrencyService.hpp"
#include "framework/dataprotection/DataProtectionService.hpp"
#include "framework/inventory/InventoryService.hpp"
#include "framework/legal/LegalService.hpp"
#include "framework/messaging/MessageBuses.hpp"
#include "framework/notifications/NotificationService.hpp"
#include "game/GameDefinitions.hpp"
#include "game/GameStateData.hpp"
#include "game/home/HomeFieldService.hpp"
#include "game/home/TamagotchiService.hpp"
#include "game/services/LoginBonusService.hpp"
#include "game/services/MatchService.hpp"
#include "game/services/WorldMapService.hpp"

namespace maz {

class IAnalyticsSdk;
class ILocalNotifications;
class PreferenceStore;

class Services {
public:
    // The buses, state, definitions, store and SDKs must outlive the services.
    Services(MessageBuses& buses, GameStateData& state, const GameDefinitions& definitions,
             PreferenceStore& prefs, ILocalNotifications& notifications, IAnalyticsSdk& analytics);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Made empty with the GameManager itself, before any service.
    TamagotchiCollection tamagotchiCollection;

    NotificationService notificationService;
    CurrencyService currencyService;
    InventoryService inventoryService;
    LegalService legalService;
    DataProtectionService dataProtectionService;
    AnalyticsService analyticsService;
    LoginBonusService loginBonusService;
    WorldMapService worldMapService;
    MatchService matchService;
    HomeFieldCollection homeFieldCollection; // new and empty at each launch
    HomeFieldService homeFieldService;
    TamagotchiService tamagotchiService;
};

} // namespace maz
