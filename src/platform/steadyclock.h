// Time for timing the game: a clock that only moves forward, whatever the
// wall clock does (a player or NTP setting it back an hour must not add an
// hour to the game, nor forward four minutes end it).
#pragma once

#include <cstdint>

// Whole seconds on the system's monotonic clock, from an arbitrary start.
int64_t steadySeconds();

// The same clock in milliseconds (steadySeconds() is this divided by 1,000).
int64_t steadyMilliseconds();
