// The end of a game, said on screen: a banner over the empty answer row
// tells how it ended (time's up, solved, every word found), the words found
// of the answers, the game's points and their doubling, and whether the
// score carries into the next game; the buttons that no longer act
// (Shuffle, Enter, Clear) show as off. The grid with the missed answers
// stays in view.
#pragma once

#include <SDL.h>

constexpr int BANNER_X = 80;
constexpr int BANNER_Y = 203;
constexpr int BANNER_W = 574;
constexpr int BANNER_H = 134;
constexpr int BANNER_MARGIN = 7;

// Shows the banner for the game that just ended (gameState.endReason and
// its scores), and dims the buttons of a guess on `screen`'s background.
void showEndBanner(SDL_Surface* screen);

// Takes the banner away (a new game repaints the buttons).
void hideEndBanner();

// The height the banner's texts take for these figures, in the current
// language; at most BANNER_H - 2 * BANNER_MARGIN when they fit.
int endBannerTextHeight(int reason, int found, int answers, int points, int carried,
                        bool doubled, bool carries);
