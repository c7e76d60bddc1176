/*
 * Builds the pictures of the merge board and finds them again by cell index. Init makes one list
 * entry per grid cell from the cell template, and an entry's place in the list is its cell's
 * index, which CellDisplay relies on. The two sweeps over the list skip entries whose display is
 * gone.
 */
#include "merge/MergeGridDisplayComponent.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "merge/MergeCellDisplayComponent.hpp"
#include "merge/MergeGrid.hpp"

namespace maz {

void MergeGridDisplayComponent::Init(std::shared_ptr<MergeGrid> grid) {
    mergeGrid = std::move(grid);
    // A second Init builds the board anew.
    for (auto& old : mergeCellList)
        if (MergeCellDisplayComponent* d = old.Get()) scene().Destroy(&d->gameObject());
    mergeCellList.clear();
    if (!mergeGrid) return;
    for (size_t i = 0; i < mergeGrid->cells.size(); ++i) {
        const MergeCell& cell = mergeGrid->cells[i];
        GameObject* g = Scene::HasTemplate(mergeCellDisplay)
                            ? scene().Instantiate(mergeCellDisplay, &gameObject())
                            : nullptr;
        auto* display = g ? g->GetComponent<MergeCellDisplayComponent>() : nullptr;
        // A cell that got no display still takes an entry, so the later indices stay in step with
        // the grid; CellDisplay then returns nullptr for it.
        mergeCellList.emplace_back(display);
        if (!display) continue;
        // With the default spacing of 2.4, column 2 of row 1 lands at (4.8, 2.4).
        g->transform().SetLocalPosition({positionDelta * static_cast<float>(cell.col()),
                                         positionDelta * static_cast<float>(cell.row()), 10});
        display->Init(mergeGrid, static_cast<int>(i));
    }
}

void MergeGridDisplayComponent::CheckUpgrade() {
    for (auto& ref : mergeCellList)
        if (MergeCellDisplayComponent* d = ref.Get())
            if (d->cell() && d->cell()->unlocked) d->RemoveTapCollider();
}

void MergeGridDisplayComponent::UpdateDisplay() {
    for (auto& ref : mergeCellList)
        if (MergeCellDisplayComponent* d = ref.Get()) d->UpdateDisplay();
}

MergeCellDisplayComponent* MergeGridDisplayComponent::CellDisplay(int cellIndex) const {
    if (cellIndex < 0 || static_cast<size_t>(cellIndex) >= mergeCellList.size()) return nullptr;
    return mergeCellList[static_cast<size_t>(cellIndex)].Get();
}

} // namespace maz
