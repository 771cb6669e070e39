// The main loop's wait for its next event or the moment its next pass is
// due. SDL 1.2's SDL_WaitEvent on sdl12-compat polls: it pumps, looks, and
// sleeps 10 ms, so a game at rest would wake 100 times a second for
// nothing. This wait sleeps in SDL2 itself (which sdl12-compat has loaded
// and started) until the X connection has input or the pass is due, then
// takes the event from SDL 1.2's queue as SDL_WaitEvent would: the same
// queue, in the same order. No timer thread takes part.
#pragma once

#include <SDL.h>

// Events pushed into SDL 1.2's queue from another thread do not wake SDL2:
// a wait with nothing due still looks into the queue this often.
constexpr Uint32 QUEUE_LOOK_MS = 1000;

// The next event, as SDL_WaitEvent gives it (1), or 0 once `due` (SDL
// ticks) has come with none. With `timed` false the wait has no end but an
// event. Without SDL2 underneath (the classic SDL 1.2) it looks every few
// milliseconds, as SDL_WaitEvent does there.
int waitForEvent(SDL_Event* event, bool timed, Uint32 due);
