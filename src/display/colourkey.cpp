/*
 * Maps magenta to the surface's format, because SDL keys on raw pixel values.
 */
#include "display/colourkey.h"

void setMagentaKey(SDL_Surface* surface) {
    SDL_SetColorKey(surface, SDL_SRCCOLORKEY, SDL_MapRGB(surface->format, 255, 0, 255));
}
