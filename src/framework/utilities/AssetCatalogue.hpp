#pragma once
// Maps text ids to templates (the names of the builder functions in src/templates/). The home
// and world map screens instantiate their scene pieces by id through it.
#include <string>
#include <vector>

namespace maz {

struct AssetCatalogueItem {
    std::string assetId;
    std::string templateName;
};

class AssetCatalogue {
public:
    AssetCatalogue() = default;
    explicit AssetCatalogue(std::vector<AssetCatalogueItem> items) : assetCatalogueItems(std::move(items)) {}

    // The first item whose id equals `assetId` exactly, or nullptr.
    const AssetCatalogueItem* FindByAssetId(const std::string& assetId) const {
        for (const auto& item : assetCatalogueItems)
            if (item.assetId == assetId) return &item;
        return nullptr;
    }

    std::vector<AssetCatalogueItem> assetCatalogueItems;
};

} // namespace maz
