#pragma once
// Grows the home fields: a field starts growing on the first update, ripens 10 seconds later
// (on the first update strictly after its end time) and grows again when harvested.
#include <optional>

#include "framework/inventory/ItemQuantity.hpp"
#include "framework/messaging/EventBus.hpp"
#include "game/home/HomeField.hpp"
#include "game/home/HomeFieldDefinition.hpp"

namespace maz {

class HomeFieldService {
public:
    static constexpr int GrowSeconds = 10;

    HomeFieldService(EventBus& eventBus, const HomeSceneDefinition& homeSceneDefinition,
                     HomeFieldCollection& homeFieldCollection);
    HomeFieldService(const HomeFieldService&) = delete;
    HomeFieldService& operator=(const HomeFieldService&) = delete;

    // The field of a defined id, created (level 1, Locked) on first use; nullptr otherwise.
    HomeField* GetOrCreate(int fieldId);
    // Called every frame while the home screen is shown.
    void Update();
    void SwitchToStateGrowing(HomeField& homeField);
    void SwitchToStateHarvestable(HomeField& homeField);
    // The harvest of a ripe field, which starts growing again. Nothing for a field that is not
    // ripe (its timer keeps running) or not defined.
    std::optional<ItemQuantity> HarvestHomeField(int fieldId);

private:
    EventBus& _eventBus;
    [[maybe_unused]] const HomeSceneDefinition& _homeSceneDefinition;
    const HomeFieldDefinitionCollection& _homeFieldDefinitionCollection;
    HomeFieldCollection& _homeFieldCollection;
};

} // namespace maz
