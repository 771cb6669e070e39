// What the window must be shown again at the next frame. Sending the whole
// 800 x 600 screen to the window costs several times more than the tile
// work of a frame, and at rest nothing on screen changes, so each frame
// presents only the areas that changed since the last one.
#pragma once

#include <SDL.h>

// The whole screen changed (background or answer grid painted, or the
// window was exposed).
void markScreenChanged();

// One area changed (a tile moved or a panel face was repainted).
void markAreaChanged(int x, int y, int w, int h);

// 1 while some area waits to be shown: a frame would change the window.
int screenChangesPending();

// Shows the changed areas in the window and forgets them. A screen whose
// window is really double-buffered is always flipped whole.
void presentChanges(SDL_Surface* screen);
