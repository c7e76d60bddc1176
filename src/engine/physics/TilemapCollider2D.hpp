#pragma once
// The maze walls: many boxes (tile cells, local space, offset applied) in one collider, built as
// one body with one fixture per box. Contacts are reported once per collider, not per cell.
#include "engine/physics/Collider2D.hpp"

namespace maz {

class TilemapCollider2D : public Collider2D {
    MAZ_COMPONENT(TilemapCollider2D, Collider2D)
public:
    const std::vector<Rect>& cells() const { return _cells; }
    void SetCells(std::vector<Rect> cells); // each cell: bottom-left corner and size
    void AddCell(Rect cell);
    void ClearCells();
    void CollectShapes(std::vector<ColliderShape>& out) const override;

private:
    std::vector<Rect> _cells;
};

} // namespace maz
