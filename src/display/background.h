// The background layer: the language's background image with its painted
// buttons, and the grid of small letter boxes that shows the answers. Both
// are painted straight onto the screen between frames.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"

// Blits the BMP at `path` with its corner at (x, y), magenta transparent.
// A file that cannot be loaded is reported and nothing is drawn.
void drawBackground(const char* path, SDL_Surface* screen, int x, int y);

// Paints one box per letter of every answer, in list order, in columns of 11.
void drawAnswerGrid(const AnswerEntry* answers, SDL_Surface* screen);
