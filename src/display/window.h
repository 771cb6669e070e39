// The game's one window, and everything about how it is shown: the video
// mode, the window's size (fitted to the screen, the player's own scale,
// the size remembered from the last run, any size the player drags it to)
// and full screen. The picture itself is always the 800 x 600 16-bit
// screen (display/screen.h); on sdl12-compat SDL2 shows it in the window
// with its shape kept and maps mouse positions back to screen pixels, so
// nothing else of the game knows the window's size. The classic SDL 1.2
// keeps its plain 800 x 600 window.
#pragma once

#include <SDL.h>

#include "display/windowfit.h"

// What a window frame (title bar and borders) takes beyond the picture,
// allowed for before the window exists and its frame can be asked.
constexpr int WINDOW_FRAME_W = 16;
constexpr int WINDOW_FRAME_H = 64;

// The file in the player's settings that keeps the window's size.
constexpr const char* WINDOW_SIZE_FILE = "window-size";

// Before SDL_Init: how SDL on SDL2 is to present the window (software
// presentation, nearest-neighbour scaling, the window's class). A player's
// own settings of these variables stand.
void prepareWindow();

// After SDL_Init: the window icon, its first size, the video mode and the
// caption. Returns the screen, or nullptr when the video mode is refused.
SDL_Surface* openWindow();

// At shutdown: keeps the size the player gave the window for the next
// start, and frees what the window holds.
void closeWindow();

// The window's events, all of them passed here first: a press of F11, or
// of Return with Alt held, switches between the window and full screen
// (the picture scaled to fill the screen, aspect kept); a resized window
// is shown again whole. Returns 1 for the events that are the window's:
// those presses, the release of that Return, which the game must not see,
// and the resize.
int onWindowEvent(const SDL_Event* event, SDL_Surface* screen);

// At each pass of the loop: when the screen's size or usable area changed,
// a window that no longer fits, or whose size the player never chose, is
// fitted to it again.
void followScreen();

// 1 while a new fit is being looked at again (a window manager may frame
// the fitted window differently): the loop then looks soon, not only at
// the clock's next second.
int windowFitPending();

// 1 while the game is shown full screen.
int windowFullScreen();
