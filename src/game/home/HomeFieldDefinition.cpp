/*
 * Supplies the home scene's data, from a designer JSON file or from three built-in fields.
 * LoadHomeSceneDefinition gives LoadDesignerData a reader callback and a fallback callback. The
 * reader fills one HomeFieldDefinition per entry of "fields" and reports a repeated id or an
 * out-of-range value through the DataReader.
 */
#include "game/home/HomeFieldDefinition.hpp"

#include <set>

#include "framework/utilities/DataReader.hpp"

namespace maz {

HomeSceneDefinition HomeSceneDefinition::Defaults() {
    HomeSceneDefinition d;
    d.background = "MAZ/Images/Home/home_bg";
    d.templateHomeField = "HomeField";
    d.homeFieldDefinitionCollection = HomeFieldDefinitionCollection({
        {1,
         {-2.0f, 1.0f, -1.0f},
         {1, 1, 1},
         ResourceId::Lemon,
         5,
         "MAZ/Images/Home/field_lemon_full",
         "MAZ/Images/Home/field_lemon_empty"},
        {2,
         {0.0f, -1.0f, -1.0f},
         {1, 1, 1},
         ResourceId::Apple,
         5,
         "MAZ/Images/Home/field_apple_full",
         "MAZ/Images/Home/field_apple_empty"},
        {3,
         {2.0f, 1.0f, -1.0f},
         {1, 1, 1},
         ResourceId::Orange,
         5,
         "MAZ/Images/Home/field_orange_full",
         "MAZ/Images/Home/field_orange_empty"},
    });
    return d;
}

namespace {
HomeSceneDefinition ReadHomeSceneDefinition(DataReader& reader) {
    HomeSceneDefinition scene;
    scene.background = reader.String("background");
    scene.templateHomeField = reader.String("templateHomeField");
    std::set<int> ids;
    reader.List("fields", [&](int) {
        HomeFieldDefinition f;
        f.fieldId = reader.Int("fieldId");
        f.position = reader.Vector3("position", {});
        f.scale = reader.Vector3("scale", {1.0f, 1.0f, 1.0f});
        const int resource = reader.Int("resourceId");
        f.amount = reader.Int("amount");
        f.spriteFull = reader.String("spriteFull", "");
        f.spriteEmpty = reader.String("spriteEmpty", "");
        // insert yields false in second when the id is already in the set. Ids must be unique
        // because FindById returns the first match, so a second entry with the same id would never
        // be found and would share the first one's run-time state.
        if (!ids.insert(f.fieldId).second) reader.Fail("fieldId", "listed twice");
        // Checked as a plain int before the cast below: 0 and 4 are both reported, 1 to 3 pass.
        if (resource < 1 || resource > 3)
            reader.Fail("resourceId", "not an item id (1 lemon, 2 apple, 3 orange)");
        if (f.amount <= 0) reader.Fail("amount", "must be positive");
        f.resourceId = static_cast<ResourceId>(resource);
        // Moved from last, since the checks above still read f.
        scene.homeFieldDefinitionCollection.fields.push_back(std::move(f));
    });
    return scene;
}
} // namespace

HomeSceneDefinition LoadHomeSceneDefinition(const std::string& path) {
    return LoadDesignerData<HomeSceneDefinition>(path, "homefields.json", ReadHomeSceneDefinition,
                                                 [] { return HomeSceneDefinition::Defaults(); });
}

} // namespace maz
