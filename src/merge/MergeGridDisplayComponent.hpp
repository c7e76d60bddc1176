#pragma once
// The board (tag "MergeGridDisplay"): one cell display per grid cell, laid out in the grid's list
// order at (positionDelta x col, positionDelta x row); row 0 is the bottom row, column 0 the left.
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"

#include <memory>
#include <string>
#include <vector>

namespace maz {

class MergeCellDisplayComponent;
class MergeGrid;

class MergeGridDisplayComponent : public Component {
    MAZ_COMPONENT(MergeGridDisplayComponent, Component)
public:
    float positionDelta = 2.4f;
    std::string mergeCellDisplay = "Merge/MergeCellDisplay";

    std::vector<Ref<MergeCellDisplayComponent>> mergeCellList; // index = the cell's index in the grid
    std::shared_ptr<MergeGrid> mergeGrid;

    void Init(std::shared_ptr<MergeGrid> grid);
    // Removes the tap collider of every unlocked cell.
    void CheckUpgrade();
    void UpdateDisplay();
    MergeCellDisplayComponent* CellDisplay(int cellIndex) const;
};

} // namespace maz
