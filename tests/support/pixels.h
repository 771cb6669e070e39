// Reading surfaces' pixels in tests: one raw 16-bit pixel, one pixel of any
// depth as its colour, and snapshots of a whole 16-bit surface (the game's
// screen, a tile's face) to compare pictures by.
#pragma once

#include <SDL.h>

#include <vector>

// The raw 16-bit pixel at (x, y) of a surface.
Uint16 pixelAt(SDL_Surface* surface, int x, int y);

struct Rgb {
    int r, g, b;
};

// The colour at (x, y) of a software surface of any depth that needs no
// lock, as a loaded BMP.
Rgb rgbAt(SDL_Surface* surface, int x, int y);

// Every pixel of a 16-bit surface, row by row: the pixel at (x, y) is
// element y * surface->w + x.
std::vector<Uint16> snapshot(SDL_Surface* surface);

// How many pixels of two snapshots differ (of unequal sizes, the ones only
// the longer holds count too).
int pixelsDiffering(const std::vector<Uint16>& a, const std::vector<Uint16>& b);

// The WCAG 2 contrast ratio of two colours, from 1 (equal) to 21.
double contrastRatio(Rgb a, Rgb b);
