#pragma once

namespace maz {

class TimeHelper {
public:
    // Whole seconds since 1970-01-01 00:00:00 UTC, fractions cut off. Login times, field growth
    // and feeding times are kept in this unit.
    static int UtcTime();
};

} // namespace maz
