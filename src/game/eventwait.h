// The main loop's wait for its next event. SDL 1.2's SDL_WaitEvent on
// sdl12-compat polls: it pumps, looks, and sleeps 10 ms, so a game at rest
// wakes 100 times a second for nothing. This wait sleeps in SDL2 itself
// (which sdl12-compat has loaded and started) until the X connection has
// input or the armed frame is due, then takes the event from SDL 1.2's
// queue as SDL_WaitEvent would: the same queue, in the same order.
#pragma once

#include <SDL.h>

// The next event, as SDL_WaitEvent gives it (1, or 0 on failure). Events
// pushed from another thread wake the wait only at `frameDue` (SDL ticks),
// when the frame timer's event is looked for; without an armed frame, or
// without SDL2 underneath (the classic SDL 1.2), this is SDL_WaitEvent.
int waitForEvent(SDL_Event* event, bool frameArmed, Uint32 frameDue);
