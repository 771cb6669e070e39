// Magenta (255, 0, 255) is the transparent colour of every image the game
// draws with a colour key.
#pragma once

#include <SDL.h>

// Sets the surface's colour key to magenta in its own pixel format.
void setMagentaKey(SDL_Surface* surface);
