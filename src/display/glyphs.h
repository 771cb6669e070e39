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

extern SDL_Surface* letterBank;
extern SDL_Surface* smallLetterBank;
extern SDL_Surface* numberBank;

// Loads a BMP file through an SDL stream; null when it cannot be read.
SDL_Surface* loadBmpFile(const char* path);

// The cell index of a letter a–z, or -1 for any other byte (drawn blank).
int letterCell(char letter);

// Copies cell `cell` (cells of cellW × cellH in one row) of `bank` to (x, y)
// on `target`. Keyed, magenta in the glyph leaves the target as it was;
// unkeyed, the cell is copied whole, magenta included, so it replaces what
// was there. A missing bank or a negative cell copies nothing.
void blitGlyph(SDL_Surface* bank, int cell, int cellW, int cellH, SDL_Surface* target, int x, int y, bool keyed);
