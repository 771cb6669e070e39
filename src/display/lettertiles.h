// The seven letter tiles of a game, built from the shuffle row; they fly in
// from random points to their slots.
#pragma once

#include "display/tiles.h"

// Builds one tile per letter of gameState.shuffleRow into a new list and
// sets *tiles to it ('#' or a space makes no tile and is stored as '#').
void makeLetterTiles(Tile** tiles, SDL_Surface* screen);

// Creates a tile surface of the given size in the screen's pixel format.
SDL_Surface* makeTileSurface(SDL_Surface* screen, int w, int h);

// A new unlinked tile with a blank face and its under, both w × h, and the
// tile's w and h taken from the face; every other field is zero.
Tile* makeTile(SDL_Surface* screen, int w, int h);
