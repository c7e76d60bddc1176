#pragma once
// Physics layers of the maze that queries pick by; every other piece stays on layer 0.
namespace maz {

inline constexpr int kWallLayer = 6;     // the hedges
inline constexpr int kMirrorLayer = 8;   // beam mirrors
inline constexpr int kReceiverLayer = 9; // beam receivers

} // namespace maz
