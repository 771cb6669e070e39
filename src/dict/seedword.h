// Draws a random seven-letter seed word straight from the word-list file.
#pragma once

#include <cstddef>
#include <cstdio>

constexpr int SEED_LETTERS = 7;
constexpr int SEED_BUFFER_SIZE = SEED_LETTERS + 2;  // letters, a space, the terminator

// Fills `out` (at least SEED_BUFFER_SIZE bytes) with seven letters and a
// space, read from dataDir + "wordlist.txt" (left in pathBuffer). A list
// that cannot be read or holds no seven-byte token is reported and the
// program exits with status 1.
void pickSeedWord(char* out);

// The search behind pickSeedWord, from byte `offset` of an open word list:
// the first token of exactly seven bytes up to the end, then from the
// start; a byte-order mark at the start is skipped.
// Fills `out` like pickSeedWord and returns 1; returns 0 when the whole list
// holds no such token.
int findSeedToken(FILE* list, long offset, char* out);
