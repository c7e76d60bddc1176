#pragma once
// A simple polygon (convex or not, any winding), points in local space around the offset. Concave
// outlines and outlines of more than eight points are split into triangles.
#include "engine/physics/Collider2D.hpp"

namespace maz {

class PolygonCollider2D : public Collider2D {
    MAZ_COMPONENT(PolygonCollider2D, Collider2D)
public:
    const std::vector<Vec2>& points() const { return _points; }
    void SetPoints(std::vector<Vec2> points);
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Vec2> _points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

} // namespace maz
