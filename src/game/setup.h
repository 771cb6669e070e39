// Setting up a game: background, a seed word with an acceptable number of
// answers, the scrambled letters, the tiles and the empty answer grid.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/tiles.h"

// Draws at most this many seed words before giving up on the word list.
constexpr int MAX_SEED_ATTEMPTS = 10000;

void startGame(AnswerEntry** answers, const WordTreeNode* tree, SDL_Surface* screen, Tile** tiles);

// Permutes the first seven characters of `word` in place.
void scrambleSeed(char* word);
