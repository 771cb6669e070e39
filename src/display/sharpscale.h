// The picture shown at a scale that is not whole, kept sharp: sdl12-compat
// scales the 800 x 600 screen to the window either nearest-neighbour
// (uneven blocks: some source pixels a pixel wider than others) or
// linearly (every edge blurred over the whole scale). Here the screen is
// scaled up by the next whole number with square pixels, then smoothly
// down to the window ("sharp bilinear"): each edge is soft over at most
// one window pixel, and every source pixel keeps its size. Whole scales
// are left to sdl12-compat, whose nearest-neighbour picture is exact there.
#pragma once

#include <SDL.h>

// The scale sdl12-compat now shows the screen at in its window (the
// smaller of the two ratios, the picture centred with bars), or 0 without
// sdl12-compat's renderer.
double shownScale();

// 1 when the picture is shown at a scale this presenter must draw.
int sharpScaleNeeded();

// Shows the screen's changed areas (all of it when `areas` is null) in the
// window at its scale: only those areas where the renderer keeps the
// window's picture between presents (the software one) and the window's
// size has not changed, else the whole window.
void presentSharp(SDL_Surface* screen, const SDL_Rect* areas, int count);

// Frees the textures (at shutdown, before SDL goes).
void endSharpScale();
