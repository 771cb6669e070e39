// The panels that hold the game, help, pause and the best games, in the player's
// language (env/texts.h). Each covers the letter rows and the answer grid,
// so that a clock standing still is no time to study the letters, and
// leaves the title, the top buttons, the clock and the score in sight.
#pragma once

#include <SDL.h>

#include "display/screen.h"
#include "env/scores.h"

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

// The same for the table of the player's best games in `table` and the
// counts kept with it (Tab).
int layOutScores(SDL_Surface* face, const ScoreTable* table, bool draw);

// A new panel with its texts, for showOverlay (which takes it over); an
// empty panel without the font; null when no surface could be made. The
// scores panel shows the table kept for the language being played.
SDL_Surface* makeHelpPanel();
SDL_Surface* makePausePanel();
SDL_Surface* makeScoresPanel();
