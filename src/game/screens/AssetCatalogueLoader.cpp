/*
 * Turns a designer data list into an AssetCatalogue, keeping the items in file order. A repeated
 * assetId or an empty templateName is reported through the reader's Fail.
 */
#include "game/screens/AssetCatalogueLoader.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

namespace {
AssetCatalogue ReadAssetCatalogue(DataReader& reader) {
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
    return catalogue;
}
} // namespace

// The name is what follows the last slash: "data/a.json" gives "a.json". Without a slash
// find_last_of returns npos, npos + 1 wraps to 0 and the whole path is the name.
AssetCatalogue LoadAssetCatalogue(const std::string& path) {
    // A broken catalogue falls back to the shipped copy of the file of that name.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    return LoadDesignerData<AssetCatalogue>(path, name, ReadAssetCatalogue, [] { return AssetCatalogue{}; });
}

} // namespace maz
