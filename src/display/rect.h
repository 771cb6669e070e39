// SDL 1.2 rectangles have 16-bit fields; every rectangle the display builds
// goes through here so the narrowing is written once.
#pragma once

#include <SDL.h>

// A fresh rectangle for each blit or fill: SDL clips the one it is given in
// place, so a rectangle is never reused after a call.
constexpr SDL_Rect makeRect(int x, int y, int w, int h) {
    return SDL_Rect{static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Uint16>(w),
                    static_cast<Uint16>(h)};
}
