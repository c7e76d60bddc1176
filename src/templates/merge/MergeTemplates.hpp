#pragma once
// Registers the merge board's templates: "MergeManager" (the board the maze host opens),
// "Merge/MergeCellDisplay", "Merge/Poof" and "Merge/MergeEffect". Calling it again is harmless.
namespace maz {

void RegisterMergeTemplates();

} // namespace maz
