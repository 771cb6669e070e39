// The end of a game, said on screen: a banner over the empty answer row
// tells how it ended (time's up, solved, every word found), the words found
// of the answers, the game's points and their doubling, and whether the
// score carries into the next game, then where the game stands among the
// player's best and the best so far; the buttons that no longer act
// (Shuffle, Enter, Clear) show as off. The grid with the missed answers
// stays in view.
#pragma once

#include <SDL.h>

#include "env/scores.h"

constexpr int BANNER_X = 80;
constexpr int BANNER_Y = 203;
constexpr int BANNER_W = 574;
constexpr int BANNER_H = 150;
constexpr int BANNER_MARGIN = 7;
// The answer grid's frame begins here; the banner stays above it.
constexpr int BANNER_LOWEST_Y = 370;
static_assert(BANNER_Y + BANNER_H <= BANNER_LOWEST_Y, "the banner would cover the answer grid");

// Where a game stands in the table when no table was kept: the banner
// leaves the line out.
constexpr int NO_TABLE_RANK = -1;

// Shows the banner for the game that just ended (gameState.endReason and
// its scores; `table`, when it was kept, for its rank and the best so far),
// and dims the buttons of a guess on `screen`'s background.
void showEndBanner(SDL_Surface* screen, const ScoreOutcome* table);

// Takes the banner away (a new game repaints the buttons).
void hideEndBanner();

// The height the banner's texts take for these figures, in the current
// language; at most BANNER_H - 2 * BANNER_MARGIN when they fit.
// `rank` is the game's among the best (0 below them, NO_TABLE_RANK for no
// line) and `best` the best game's points.
int endBannerTextHeight(int reason, int found, int answers, int points, int carried, bool doubled,
                        bool carries, int rank, long long best);
