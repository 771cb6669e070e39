// SDL input events built the way SDL delivers them, to hand to the game's
// input handlers or to push onto its event queue.
#pragma once

#include <SDL.h>

#include <vector>

// A key released: the game acts on releases, not on presses.
SDL_Event keyRelease(int sym);

// A key pressed, with the modifiers held and the character it types (SDL
// gives it on presses alone, once asked to).
SDL_Event keyPress(int sym, SDLMod mod = KMOD_NONE, Uint16 unicode = 0);

// One key release per character of `keys`, '\n' standing for Return.
std::vector<SDL_Event> typedKeys(const char* keys);

// A mouse button pressed at (x, y).
SDL_Event mousePress(int x, int y, Uint8 button);
