#pragma once
// Designer data of the home scene: the background and the fruit fields on it.
#include <string>
#include <vector>

#include "framework/currency/CurrencyId.hpp"
#include "framework/utilities/Float3.hpp"

namespace maz {

struct HomeFieldDefinition {
    int fieldId = 0;
    Float3 position;                // local position in the home scene
    Float3 scale{1.0f, 1.0f, 1.0f}; // local scale
    ResourceId resourceId = ResourceId::Lemon;
    int amount = 0;          // items per harvest
    std::string spriteFull;  // the ripe field
    std::string spriteEmpty; // the field otherwise
};

class HomeFieldDefinitionCollection {
public:
    HomeFieldDefinitionCollection() = default;
    explicit HomeFieldDefinitionCollection(std::vector<HomeFieldDefinition> definitions)
        : fields(std::move(definitions)) {}

    const HomeFieldDefinition* FindById(int fieldId) const {
        for (const auto& f : fields)
            if (f.fieldId == fieldId) return &f;
        return nullptr;
    }
    auto begin() const { return fields.begin(); }
    auto end() const { return fields.end(); }

    std::vector<HomeFieldDefinition> fields;
};

struct HomeSceneDefinition {
    std::string background;        // sprite resource path; its bounds are the scene's extent
    std::string templateHomeField; // template carrying a HomeFieldComponent
    HomeFieldDefinitionCollection homeFieldDefinitionCollection;

    // One field of each fruit.
    static HomeSceneDefinition Defaults();
};

// Reads e.g. MAZ_ASSET_DIR "/MAZ/Data/homefields.json"; a bad file: one log line, the defaults.
HomeSceneDefinition LoadHomeSceneDefinition(const std::string& path);

} // namespace maz
