// Keyboard and mouse: letter moves, guesses, and request flags for the main
// loop. The handlers never draw.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "display/tiles.h"

void onKeyRelease(const SDL_Event* event, AnswerEntry* answers, Tile** tiles);
void onMouseDown(int x, int y, AnswerEntry* answers, Tile** tiles);
