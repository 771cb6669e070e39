// The two panels that hold the game, help and pause, in the player's
// language (env/texts.h). Each covers the letter rows and the answer grid,
// so that a clock standing still is no time to study the letters, and
// leaves the title, the top buttons, the clock and the score in sight.
#pragma once

#include <SDL.h>

#include "display/screen.h"

constexpr int HOLD_PANEL_X = 0;
constexpr int HOLD_PANEL_Y = 104;  // just above the upper row of tiles
constexpr int HOLD_PANEL_W = SCREEN_W;
constexpr int HOLD_PANEL_H = SCREEN_H - HOLD_PANEL_Y;

// Lays the help's texts out on `face`, a panel-sized surface, or with
// `draw` false only measures them (`face` may then be null). Returns 1 when
// every text keeps inside the panel's margins: no line runs past its
// column, and the last one ends above the panel's foot.
int layOutHelp(SDL_Surface* face, bool draw);

// The same for the pause panel's two texts.
int layOutPause(SDL_Surface* face, bool draw);

// A new panel with its texts, for showOverlay (which takes it over); an
// empty panel without the font; null when no surface could be made.
SDL_Surface* makeHelpPanel();
SDL_Surface* makePausePanel();
