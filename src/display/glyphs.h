// The three glyph images of the data directory, loaded once by main and kept
// until shutdown. Each is one row of equal cells from the top-left corner.
// A surface is null when its image failed to load: glyphs then stay blank.
#pragma once

#include <SDL.h>

constexpr int LETTER_CELL_W = 80;
constexpr int LETTER_CELL_H = 90;
constexpr int SMALL_LETTER_CELL_W = 10;
constexpr int SMALL_LETTER_CELL_H = 16;
constexpr int NUMBER_CELL_W = 18;
constexpr int NUMBER_CELL_H = 32;
constexpr int NUMBER_CELL_COLON = 10;
constexpr int NUMBER_CELL_BLANK = 11;
constexpr int ALPHABET_CELLS = 26;
constexpr int NUMBER_CELLS = NUMBER_CELL_BLANK + 1;
// An image file larger than this is no image of ours (the 800 × 600
// background at 32 bits per pixel is under 2 MB).
constexpr long IMAGE_MAX_BYTES = 4L * 1024 * 1024;
// Any image loaded without a given size is at most this many pixels wide
// and high, so that a header's claim cannot make SDL allocate gigabytes.
constexpr int IMAGE_MAX_SIDE = 4096;

extern SDL_Surface* letterBank;
extern SDL_Surface* smallLetterBank;
extern SDL_Surface* numberBank;

// Loads a BMP file through an SDL stream; null (with SDL's error text set)
// when it is no regular file of at most IMAGE_MAX_BYTES, its header is no
// BMP's or claims a side beyond IMAGE_MAX_SIDE, or SDL cannot read it.
SDL_Surface* loadBmpFile(const char* path);

// Like loadBmpFile, but also refuses an image whose header does not give
// exactly `width` × `height` pixels (0 × 0 takes any size, as loadBmpFile).
SDL_Surface* loadSizedBmp(const char* path, int width, int height);

// Loads the three banks from the data directory. A bank that is missing or
// not of its size (one row of its cells) stays null, its glyphs blank, and
// is reported as "Couldn't load <path>: <why>".
void loadGlyphBanks();

// The cell index of a letter a–z, or -1 for any other byte (drawn blank).
int letterCell(char letter);

// Copies cell `cell` (cells of cellW × cellH in one row) of `bank` to (x, y)
// on `target`. Keyed, magenta in the glyph leaves the target as it was;
// unkeyed, the cell is copied whole, magenta included, so it replaces what
// was there. A missing bank or a negative cell copies nothing.
void blitGlyph(SDL_Surface* bank, int cell, int cellW, int cellH, SDL_Surface* target, int x, int y,
               bool keyed);
