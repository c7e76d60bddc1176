#pragma once
// Drawing depth in the maze. z grows with height, so what stands lower on the screen is drawn in
// front. Scenery uses (y + 200) / 40 and the hero (y + 199) / 40: at the same height the hero is in
// front. Flat things lie on their own sorting layers below everything that stands.
namespace maz {

inline float SceneryZ(float y) {
    return (y + 200.0f) / 40.0f;
}
inline float HeroZ(float y) {
    return (y + 199.0f) / 40.0f;
}
// The depth between two standing things dy apart in height (SceneryZ(y + dy) - SceneryZ(y)): a part
// of a piece that should sort as if it stood dy higher sits this far behind the piece.
inline float SceneryZOffset(float dy) {
    return dy / 40.0f;
}
inline float TileZ(float y) {
    return y / 100.0f;
}

// Sorting layers of maze renderers.
inline constexpr int kFloorSortingLayer = -20;  // the floor tiles
inline constexpr int kGroundSortingLayer = -10; // plates, portal bases, water, the exit, shadows
inline constexpr int kStandingSortingLayer = 0; // hedges, the hero and every piece that stands

} // namespace maz
