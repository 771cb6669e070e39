/*
 * Reads CLOCK_MONOTONIC and drops the nanoseconds: 5.9 seconds gives 5.
 */
#include "platform/steadyclock.h"

#include <ctime>

int64_t steadySeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec);
}
