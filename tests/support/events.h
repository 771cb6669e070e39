// SDL input events built the way SDL delivers them, to hand to the game's
// input handlers or to push onto its event queue.
#pragma once

#include <SDL.h>

#include <vector>

// A key released: the game acts on releases, not on presses.
SDL_Event keyRelease(int sym);

// One key release per character of `keys`, '\n' standing for Return.
std::vector<SDL_Event> typedKeys(const char* keys);

// A mouse button pressed at (x, y).
SDL_Event mousePress(int x, int y, Uint8 button);
