/*
 * Moves a displayed counter one step toward its target.
 */
#include "framework/utilities/NumberHelper.hpp"

#include <cstdlib>
#include <initializer_list>

namespace maz {

int NumberHelper::CountIncremental(int from, int to) {
    const long long diff = static_cast<long long>(to) - from;
    if (diff == 0) return to;
    const long long size = std::llabs(diff);
    long long step = 1;
    for (long long threshold : {1000000LL, 100000LL, 10000LL, 1000LL, 100LL, 10LL}) {
        // Strictly greater keeps the step short of the target: 0 to 250 shows 100, 200, 210 and on
        // to 240, then ones.
        if (size > threshold) {
            step = threshold;
            break;
        }
    }
    return static_cast<int>(diff > 0 ? from + step : from - step);
}

} // namespace maz
