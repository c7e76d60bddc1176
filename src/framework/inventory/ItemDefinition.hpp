#pragma once
// Designer data of the inventory items (the fruits of the home fields).
#include <string>
#include <vector>

namespace maz {

struct ItemDefinition {
    int itemId = 0;
    std::string code;
    int defaultAmount = 0; // carried, not applied: new entries start at 0
    std::string image;     // icon resource path
};

class ItemDefinitionCollection {
public:
    ItemDefinitionCollection() = default;
    explicit ItemDefinitionCollection(std::vector<ItemDefinition> definitions)
        : items(std::move(definitions)) {}

    const ItemDefinition* FindById(int itemId) const {
        for (const auto& d : items)
            if (d.itemId == itemId) return &d;
        return nullptr;
    }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }

    // Lemon 1, Apple 2, Orange 3.
    static ItemDefinitionCollection Defaults();

    std::vector<ItemDefinition> items;
};

// Reads item definitions (e.g. MAZ_ASSET_DIR "/MAZ/Data/items.json"); a bad file: one log line,
// the defaults.
ItemDefinitionCollection LoadItemDefinitions(const std::string& path);

} // namespace maz
