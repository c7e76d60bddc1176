#pragma once

namespace maz {

class NumberHelper {
public:
    // One step of a displayed number moving toward its target: large steps first, never past the
    // target, the last ones by 1.
    static int CountIncremental(int from, int to);
};

} // namespace maz
