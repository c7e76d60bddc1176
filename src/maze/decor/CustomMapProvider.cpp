/*
 * Enabling the component replaces the custom map held by the one shared navigation instance.
 */
#include "maze/decor/CustomMapProvider.hpp"

namespace maz {

PolygonNavigation& PolygonNavigation::Current() {
    static PolygonNavigation navigation;
    return navigation;
}

NavigationMap CustomMapProvider::FixedMap() {
    NavigationMap map;
    map.outline = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    // Listed clockwise with y up, opposite to the outline's counter-clockwise order.
    map.obstacles = {{{-5, -5}, {-5, 5}, {5, 5}, {5, -5}}};
    return map;
}

void CustomMapProvider::OnEnable() {
    PolygonNavigation::Current().SetCustomMap(FixedMap());
}

} // namespace maz
