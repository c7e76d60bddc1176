/*
 * Drives each defined field from Locked to Growing to Harvestable, and back to Growing on harvest.
 * Update makes the moves that depend on time, HarvestHomeField the one that depends on the player.
 * Both go through the SwitchToState methods, which write the field before they dispatch the event,
 * so a listener that looks the field up sees the new state.
 */
#include "game/home/HomeFieldService.hpp"

#include <vector>

#include "framework/utilities/TimeHelper.hpp"
#include "game/home/HomeFieldMessages.hpp"

namespace maz {

HomeFieldService::HomeFieldService(EventBus& eventBus, const HomeSceneDefinition& homeSceneDefinition,
                                   HomeFieldCollection& homeFieldCollection)
    : _eventBus(eventBus), _homeSceneDefinition(homeSceneDefinition),
      _homeFieldDefinitionCollection(homeSceneDefinition.homeFieldDefinitionCollection),
      _homeFieldCollection(homeFieldCollection) {}

HomeField* HomeFieldService::GetOrCreate(int fieldId) {
    if (!_homeFieldDefinitionCollection.FindById(fieldId)) return nullptr;
    if (HomeField* field = _homeFieldCollection.FindById(fieldId)) return field;
    _homeFieldCollection.Add(HomeField(fieldId, 1));
    // Looked up again so that the caller gets the stored field, not the temporary handed to Add.
    return _homeFieldCollection.FindById(fieldId);
}

void HomeFieldService::SwitchToStateGrowing(HomeField& homeField) {
    const int now = TimeHelper::UtcTime();
    homeField.state = HomeFieldState::Growing;
    homeField.timeStart = now;
    homeField.timeEnd = now + GrowSeconds;
    _eventBus.Dispatch(HomeFieldStateChangedEvent(homeField.fieldId));
}

void HomeFieldService::SwitchToStateHarvestable(HomeField& homeField) {
    homeField.state = HomeFieldState::Harvestable;
    _eventBus.Dispatch(HomeFieldStateChangedEvent(homeField.fieldId));
}

void HomeFieldService::Update() {
    // By id, looked up afresh each time: a listener may create fields.
    std::vector<int> ids;
    for (const auto& definition : _homeFieldDefinitionCollection)
        ids.push_back(definition.fieldId);
    for (int id : ids) {
        HomeField* field = GetOrCreate(id);
        if (!field) continue;
        // One step per call. A field started at second 100 gets timeEnd 110: at 110 the test 110 <
        // 110 fails, at 111 it ripens.
        if (field->state == HomeFieldState::Locked)
            SwitchToStateGrowing(*field);
        else if (field->state == HomeFieldState::Growing && field->timeEnd < TimeHelper::UtcTime())
            SwitchToStateHarvestable(*field);
    }
}

std::optional<ItemQuantity> HomeFieldService::HarvestHomeField(int fieldId) {
    const HomeFieldDefinition* definition = _homeFieldDefinitionCollection.FindById(fieldId);
    HomeField* field = GetOrCreate(fieldId);
    if (!definition || !field) return std::nullopt;
    // Only a ripe field yields; a growing (or still locked) one gives nothing and keeps its timer.
    if (field->state != HomeFieldState::Harvestable) return std::nullopt;
    // Listeners run inside this call and may create fields, so the field pointer is not used
    // afterwards; the yield comes from the definition.
    SwitchToStateGrowing(*field);
    return ItemQuantity(static_cast<int>(definition->resourceId), definition->amount);
}

} // namespace maz
