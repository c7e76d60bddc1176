#pragma once
// A circle centred on the collider's offset. Under a non-uniform scale the radius follows the
// larger axis.
#include "engine/physics/Collider2D.hpp"

namespace maz {

class CircleCollider2D : public Collider2D {
    MAZ_COMPONENT(CircleCollider2D, Collider2D)
public:
    float radius() const { return _radius; }
    void SetRadius(float radius); // at run time too ("CoinCollector": r + 2.5)
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    float _radius = 0.5f;
};

} // namespace maz
