/*
 * Supplies the companion definitions, from a designer file or from the two built in here.
 * LoadTamagotchiDefinitions gives LoadDesignerData one callback for each source, and the reader
 * reports repeated ids and feed effects that are not positive.
 */
#include "game/home/TamagotchiDefinition.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

TamagotchiDefinitionCollection TamagotchiDefinitionCollection::Defaults() {
    TamagotchiDefinition pip;
    pip.tamagotchiId = 1;
    pip.image = "MAZ/Images/Home/companion_1";
    TamagotchiDefinition bramble;
    bramble.tamagotchiId = 2;
    bramble.image = "MAZ/Images/Home/companion_2";
    // Twice the gain of pip, which keeps the struct's default of 0.1.
    bramble.feedEffect = 0.2f;
    return TamagotchiDefinitionCollection({pip, bramble});
}

namespace {
TamagotchiDefinitionCollection ReadTamagotchiDefinitions(DataReader& reader) {
    TamagotchiDefinitionCollection collection;
    std::set<int> ids;
    reader.List("companions", [&](int) {
        TamagotchiDefinition t;
        t.tamagotchiId = reader.Int("tamagotchiId");
        t.image = reader.String("image", "");
        t.feedEffect = reader.Float("feedEffect", 0.1f);
        t.feedEffectDuration = reader.Float("feedEffectDuration", 300.0f);
        // FindById returns the first match, so a second companion with the same id could never be
        // reached.
        if (!ids.insert(t.tamagotchiId).second) reader.Fail("tamagotchiId", "listed twice");
        // At 0 a feeding would cost fruit for no gain, and at -0.1 it would lower the mood.
        if (t.feedEffect <= 0.0f) reader.Fail("feedEffect", "must be positive");
        collection.tamagotchis.push_back(std::move(t));
    });
    // The costs list is optional designer data that feeding does not read.
    return collection;
}
} // namespace

TamagotchiDefinitionCollection LoadTamagotchiDefinitions(const std::string& path) {
    return LoadDesignerData<TamagotchiDefinitionCollection>(
        path, "companions.json", ReadTamagotchiDefinitions,
        [] { return TamagotchiDefinitionCollection::Defaults(); });
}

} // namespace maz
