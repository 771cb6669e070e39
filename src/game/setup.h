// Setting up a game: background, a seed word with an acceptable number of
// answers, the scrambled letters, the tiles and the empty answer grid.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "dict/seedlist.h"
#include "dict/wordtree.h"
#include "display/tiles.h"

// Draws at most this many seed words, each a different one, before giving
// up on the word list.
constexpr int MAX_SEED_ATTEMPTS = 10000;

// 1 once the game is set up; 0 when the player asked to quit while its seed
// was sought (the quit event stays queued, and the last game's tiles stay).
int startGame(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
              SDL_Surface* screen, Tile** tiles);

// Permutes the first seven characters of `word` in place.
void scrambleSeed(char* word);
