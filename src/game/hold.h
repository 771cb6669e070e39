// Help and pause hold the game: a panel covers the letters and the grid,
// the clock stands, and keys and clicks answer the panel, never the game.
// Help (F1, or the key that types '?') and the best games (Tab) close on
// any key or click. A pause
// (the Pause key, Ctrl+P, or the window losing the keyboard or being
// minimised) ends only on a key or a click of the player's; help opened
// over it closes back to it. Throughout, the window's keys switch full
// screen and the Quit button quits. A game that is over pauses no more: its
// clock has stopped, and its answers stay in sight.
#pragma once

#include <SDL.h>

#include <cstdint>

// In the player's directory: its presence means help was shown once, so it
// opens by itself only at a player's very first start.
constexpr const char* HELP_SEEN_FILE = "help-seen";

struct Hold {
    int32_t help = 0;    // the help panel is shown
    int32_t scores = 0;  // the best games are shown (Tab)
    int32_t paused = 0;  // the game is paused (under the help, while both)
    int64_t since = 0;   // steadyMilliseconds() when the clock stopped
    // Keys pressed while held: their releases are not the game's, so the
    // key that closes help or ends a pause neither types nor acts.
    unsigned char pressed[SDLK_LAST] = {};
};

extern Hold hold;

// 1 while help or a pause holds the game.
int gameHeld();

void openHelp();
void closeHelp();
// The table of best games (Tab): held and closed as help is.
void openScores();
void pauseGame();
void resumeGame();

// For the event loop, after the window's own keys: 1 when the event was
// the hold's (help or pause opened, closed or ended, or input the game
// must not see while it is held). A lost focus pauses and is still the
// loop's to see.
int holdTakesEvent(const SDL_Event* event);

// The clock of a game being set up starts now, with nothing held; while
// held it starts standing.
void startGameClock();

// Whole seconds the clock has counted since the game was set up: time
// held never counts.
int32_t playedSeconds();

// Milliseconds from `nowMs` (steadyMilliseconds()) until playedSeconds()
// counts its next second, 1 to 1,000; -1 while the clock stands held.
int32_t msToNextSecond(int64_t nowMs);

// Once before the loop: asks SDL for the characters keys type ('?' lies on
// another key in every layout), and opens help by itself when the player's
// directory has no HELP_SEEN_FILE, which it then writes. Without a
// directory to keep it in, help opens at every start.
void startHolds();
