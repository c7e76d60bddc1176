/*
 * Builds the service graph in one initialiser list, handing each service the buses, definitions
 * and saved records it works on. Services that depend on others get references to members of the
 * same object.
 */
#include "game/Services.hpp"

namespace maz {

// Member declaration order decides construction, whatever the order here. For example,
// matchService takes worldMapService and currencyService, so both must stay declared above it.
// Each saved record is passed as a reference into `state`, so what a service changes there is what
// a later save writes.
Services::Services(MessageBuses& buses, GameStateData& state, const GameDefinitions& definitions,
                   PreferenceStore& prefs, ILocalNotifications& notifications, IAnalyticsSdk& analytics)
    : tamagotchiCollection(), notificationService(notifications),
      currencyService(definitions.currencyDefinitionCollection, state.currencies, buses.commandBus,
                      buses.eventBus),
      inventoryService(buses.commandBus, buses.eventBus, definitions.itemDefinitionCollection, state.items),
      legalService(buses.commandBus, buses.queryBus, buses.eventBus, prefs),
      dataProtectionService(state.dataProtectionSettings),
      analyticsService(buses.eventDispatcher, dataProtectionService, legalService, analytics),
      loginBonusService(buses.commandBus, buses.eventBus, notificationService,
                        definitions.loginBonusDefinitionCollection, state.loginBonusData),
      worldMapService(buses.eventBus, definitions.worldMapDefinition, state.worldMapLevels, currencyService),
      matchService(buses.commandBus, buses.eventBus, worldMapService, currencyService), homeFieldCollection(),
      homeFieldService(buses.eventBus, definitions.homeSceneDefinition, homeFieldCollection),
      tamagotchiService(buses.commandBus, buses.eventBus, currencyService, inventoryService,
                        definitions.tamagotchiDefinitionCollection, tamagotchiCollection) {}

} // namespace maz
