// The clock and score tiles at the right of the screen, and the painting of
// their digits.
#pragma once

#include "display/tiles.h"

constexpr int PANEL_X = 690;
constexpr int CLOCK_Y = 35;
constexpr int SCORE_Y = 67;
constexpr int PANEL_W = 90;
constexpr int PANEL_H = 32;

// Appends the clock tile (showing 05:00) and sets gameState.clockTile.
void makeClockTile(Tile** tiles, SDL_Surface* screen);

// Appends the score tile (showing 0) and sets gameState.scoreTile.
void makeScoreTile(Tile** tiles, SDL_Surface* screen);

// Paints the remaining time; ticks while 1 to 10 seconds remain.
void paintClock();

// Paints gameState.runningScore.
void paintScore();
