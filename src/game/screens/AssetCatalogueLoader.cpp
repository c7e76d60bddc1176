#include "game/screens/AssetCatalogueLoader.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

AssetCatalogue LoadAssetCatalogue(const std::string& path) {
    DataReader reader(path);
    AssetCatalogue catalogue;
    std::set<std::string> ids;
    reader.List("items", [&](int) {
        AssetCatalogueItem item;
        item.assetId = reader.String("assetId");
        item.templateName = reader.String("templateName");
        if (!ids.insert(item.assetId).second) reader.Fail("assetId", "listed twice");
        if (item.templateName.empty()) reader.Fail("templateName", "must not be empty");
        catalogue.assetCatalogueItems.push_back(std::move(item));
    });
    if (!reader.Finish()) return {};
    return catalogue;
}

} // namespace maz
