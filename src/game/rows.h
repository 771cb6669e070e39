// The two letter rows and the moves of letters between them, keeping the
// row strings and the letter tiles' destinations in step.
#pragma once

#include "display/tiles.h"

// Moves the letter in slot *slot of the other row to the leftmost free slot
// of the `destination` row (PLACE_ANSWER or PLACE_SHUFFLE); stores that slot
// in *slot and returns its x. A full destination row (or a slot outside the
// row) refuses the move: nothing changes and the result is -1.
int moveLetter(int destination, int32_t* slot);

// Sends a letter tile to the `destination` row (PLACE_ANSWER or
// PLACE_SHUFFLE): the row strings, the tile's slot, destination and place
// all change together. Returns 1, or 0 when that row is full (nothing
// changes).
int sendTileToRow(Tile* tile, int32_t destination);

// Sends every answer-row tile back to the shuffle row; returns how many.
int returnAnswerTiles(Tile** tiles);

// Sends the tiles of the answer row's first `letters` slots (a judged
// guess) back to the shuffle row and slides the letters after them to the
// left, so a letter typed after the guess starts the next one in slot 0.
// Returns how many went back.
int returnGuessTiles(Tile** tiles, int letters);

// The same for the answer-row slots whose bits `slots` holds (bit s for
// slot s). The letters that stay slide left in order, and the bits of a
// pending clear's kept letters move with them.
int returnSlotTiles(Tile** tiles, int32_t slots);

// Carries out a clear: every answer-row tile goes back but those that came
// down after the clear was asked for (keptFromClear), which slide left.
// Returns how many went back.
int returnClearedTiles(Tile** tiles);

// Permutes the row string's seven slots and moves the shuffle-row tiles
// to match.
void shuffleLetters(char* row, Tile** tiles);

// Index of the first occurrence of `ch` in `text`, 0 when absent.
int charIndex(const char* text, char ch);

// One more than the index of the row's first free slot, 0 when full.
int firstFreeSlot(const char* row);
