// How large the window is made, worked out without a display: the first
// size from the screen's usable area and the window's frame, the player's
// SDL12COMPAT_WINDOW_SCALING judged against them, and the size remembered
// from the last run. Every size keeps the picture's 4:3 shape except one
// the player dragged the window to.
#pragma once

#include <cstddef>

struct WindowSize {
    int w = 0;
    int h = 0;
};

// The smallest picture still played: every button and tile letter can be
// hit and read at 0.4 of 800 x 600.
constexpr int MIN_WINDOW_W = 320;
constexpr int MIN_WINDOW_H = 240;

// The height of a 4:3 picture `width` pixels wide.
constexpr int pictureHeightFor(int width) { return width * 3 / 4; }

// Whether a window of `size` with its frame fits a usable area.
bool windowFits(WindowSize size, WindowSize usable, WindowSize frame);

// The first window: the largest scale in steps of one half whose window
// and frame fit the usable area; below 1 the largest 4:3 window that fits
// (its width a multiple of 4, so its height is whole), never below the
// smallest. The screen's frame allowance is part of the fit.
WindowSize fittedWindowSize(WindowSize usable, WindowSize frame);

// The window sdl12-compat opens for a scale: it truncates the products.
WindowSize scaledWindowSize(double scale);

// The SDL12COMPAT_WINDOW_SCALING text that makes sdl12-compat open `size`
// (its 4:3 width, rounded safely against float truncation).
void scalingTextFor(WindowSize size, char* out, size_t outSize);

// Judges the player's SDL12COMPAT_WINDOW_SCALING text: 1 when it is a
// number whose window fits the usable area with its frame and is not
// smaller than the smallest, else 0 with why (naming what was asked) in
// `why`.
int playerScalingUsable(const char* text, WindowSize usable, WindowSize frame, char* why,
                        size_t whySize);

// The remembered size as written to its file ("1200x900\n") and read back;
// parse gives 0 for anything else, or a size below the smallest.
int formatWindowSize(WindowSize size, char* out, size_t outSize);
int parseWindowSize(const char* text, WindowSize* size);
