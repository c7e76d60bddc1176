/*
 * Supplies the item definitions, either built in or read from a designer file through
 * LoadDesignerData, which is given both the reader and the fallback.
 */
#include "framework/inventory/ItemDefinition.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

ItemDefinitionCollection ItemDefinitionCollection::Defaults() {
    return ItemDefinitionCollection({
        {1, "lemon", 0, "MAZ/Images/UI/icon_lemon"},
        {2, "apple", 0, "MAZ/Images/UI/icon_apple"},
        {3, "orange", 0, "MAZ/Images/UI/icon_orange"},
    });
}

namespace {
ItemDefinitionCollection ReadItemDefinitions(DataReader& reader) {
    ItemDefinitionCollection collection;
    std::set<int> ids;
    reader.List("items", [&](int) {
        ItemDefinition d;
        d.itemId = reader.Int("itemId");
        d.code = reader.String("code");
        // The amount and icon have fallbacks, so an entry may leave them out; itemId and code are
        // read without one.
        d.defaultAmount = reader.Int("defaultAmount", 0);
        d.image = reader.String("image", "");
        if (d.itemId <= 0) reader.Fail("itemId", "must be positive");
        // insert reports false for a repeat, so ids 1, 2, 1 fail at the third entry; FindById
        // would never reach it.
        if (!ids.insert(d.itemId).second) reader.Fail("itemId", "listed twice");
        collection.items.push_back(std::move(d));
    });
    return collection;
}
} // namespace

ItemDefinitionCollection LoadItemDefinitions(const std::string& path) {
    return LoadDesignerData<ItemDefinitionCollection>(path, "items.json", ReadItemDefinitions,
                                                      [] { return ItemDefinitionCollection::Defaults(); });
}

} // namespace maz
