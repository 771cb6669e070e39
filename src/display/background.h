// The background layer: the language's background image with its painted
// buttons, and the grid of small letter boxes that shows the answers. Both
// are painted straight onto the screen between frames.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "display/screen.h"

// Blits the BMP at `path` with its corner at (x, y), exact magenta
// transparent. A file that cannot be loaded, or is not of the screen's
// size, is reported, and the area it would have covered is cleared to black.
void drawBackground(const char* path, SDL_Surface* screen, int x, int y);

struct BoxColour {
    Uint8 r, g, b;
};
constexpr BoxColour FOUND_FILL = {255, 255, 255};
constexpr BoxColour HIDDEN_FILL = {217, 220, 255};
constexpr BoxColour MISSED_FILL = {124, 132, 200};
constexpr BoxColour HIGHLIGHT_FILL = {255, 206, 64};

// Paints one box per letter of every answer, in list order, in columns of 11.
void drawAnswerGrid(const AnswerEntry* answers, SDL_Surface* screen);

// Repaints the boxes of the answer at `index` in the list: highlighted (the
// flash of a find or a repeated guess) or in its own look. 0 when the list
// has no such answer.
int drawAnswerHighlighted(const AnswerEntry* answers, int index, SDL_Surface* screen,
                          int highlighted);

// The x just right of the grid's rightmost box (the first column's left
// edge for an empty list), found by the same layout walk as drawAnswerGrid.
int answerGridRight(const AnswerEntry* answers);

// 1 when every box of the grid lies inside the window.
int answerGridFits(const AnswerEntry* answers);
