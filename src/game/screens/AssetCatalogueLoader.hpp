#pragma once
// Reads an asset catalogue (asset id -> template name) from a designer data file:
// {"items":[{"assetId":"house","templateName":"WorldMapProp_house"},...]}.
#include <string>

#include "framework/utilities/AssetCatalogue.hpp"

namespace maz {

// A bad file: one log line and an empty catalogue.
AssetCatalogue LoadAssetCatalogue(const std::string& path);

} // namespace maz
