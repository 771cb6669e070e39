/*
 * Reads CLOCK_MONOTONIC afresh on each call, cutting off fractions.
 */
#include "platform/steadyclock.h"

#include <ctime>

int64_t steadySeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec);
}

int64_t steadyMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 5 s and 999,999,999 ns give 5,999.
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}
