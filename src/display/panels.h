// The clock and score tiles at the right of the screen, and the painting of
// their digits.
#pragma once

#include "display/background.h"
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

// The clock's face lit for each of the last ten seconds: white digits on
// red, so that a player who cannot hear the tick still sees each second go.
constexpr BoxColour CLOCK_ALARM_GROUND = {214, 38, 38};
constexpr BoxColour CLOCK_ALARM_DIGITS = {255, 250, 236};

// Paints the remaining time. While 1 to 10 seconds remain it also ticks
// and lights the face (CLOCK_ALARM_*), and starts the flash that puts the
// face's own colours back (startClockFlash in display/effects.h).
void paintClock();

// Paints the remaining time in the clock's own colours, with no tick.
void repaintClock();

// Copies a panel face of 16-bit pixels into `to` (of the same size, or the
// face itself), its transparent magenta ground as `ground` and every other
// pixel as `digits`.
void recolourPanelFace(const SDL_Surface* face, SDL_Surface* to, BoxColour ground,
                       BoxColour digits);

// Paints gameState.runningScore.
void paintScore();
