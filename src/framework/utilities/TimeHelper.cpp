/*
 * Narrows the platform clock's UTC seconds to an int.
 */
#include "framework/utilities/TimeHelper.hpp"

#include "engine/platform/Clock.hpp"

namespace maz {

int TimeHelper::UtcTime() {
    return static_cast<int>(Clock::UtcSeconds());
}

} // namespace maz
