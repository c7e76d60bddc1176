#pragma once
// A plain x, y, z triple for designer data (positions, scales); the scene side turns it into its
// own vector type.

namespace maz {

struct Float3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    friend bool operator==(const Float3&, const Float3&) = default;
};

} // namespace maz
