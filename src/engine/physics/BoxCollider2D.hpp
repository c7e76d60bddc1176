#pragma once
// A box centred on the collider's offset.
#include "engine/physics/Collider2D.hpp"

namespace maz {

class BoxCollider2D : public Collider2D {
    MAZ_COMPONENT(BoxCollider2D, Collider2D)
public:
    Vec2 size() const { return _size; }
    void SetSize(Vec2 size);
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    Vec2 _size{1, 1};
};

} // namespace maz
