// The game's one window: everything is drawn and laid out for 800 × 600
// pixels at 16 bits (RGB565), a software surface that keeps its pixels
// across flips.
#pragma once

#include <SDL.h>

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int SCREEN_BPP = 16;
constexpr Uint32 SCREEN_FLAGS = SDL_HWSURFACE | SDL_DOUBLEBUF;
