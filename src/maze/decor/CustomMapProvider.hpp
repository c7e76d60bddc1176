#pragma once
// A fixed map for the polygon navigation: the walkable square (-10,-10)..(10,10) with one square
// obstacle (-5,-5)..(5,5). When enabled it becomes the custom map of the current navigation.
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

#include <vector>

namespace maz {

struct NavigationMap {
    std::vector<Vec2> outline;                // walkable area, in order
    std::vector<std::vector<Vec2>> obstacles; // holes in it, each in order
};

// The navigation instance of the running level; the maze's path-finding reads its custom map.
class PolygonNavigation {
public:
    static PolygonNavigation& Current();
    void SetCustomMap(NavigationMap map) {
        _custom = std::move(map);
        _hasCustom = true;
    }
    void ClearCustomMap() {
        _custom = {};
        _hasCustom = false;
    }
    bool hasCustomMap() const { return _hasCustom; }
    const NavigationMap& customMap() const { return _custom; }

private:
    NavigationMap _custom;
    bool _hasCustom = false;
};

class CustomMapProvider : public Component {
    MAZ_COMPONENT(CustomMapProvider, Component)
public:
    static NavigationMap FixedMap();
    void OnEnable() override;
};

} // namespace maz
