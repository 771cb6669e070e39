// The game's one window, and everything about how it is shown: the video
// mode, its whole-number scale on large screens, and full screen. The
// picture itself is always the 800 × 600 16-bit screen (display/screen.h);
// sdl12-compat scales it to the window, nearest-neighbour, and maps mouse
// positions back to screen pixels, so nothing else of the game knows.
#pragma once

#include <SDL.h>

// What a window frame (title bar and borders) takes beyond the picture,
// allowed for before the window exists and its frame can be asked.
constexpr int WINDOW_FRAME_W = 16;
constexpr int WINDOW_FRAME_H = 64;

// Largest whole n >= 1 at which an n·800 by n·600 window with its frame
// fits a usable screen area of usableW by usableH (1 when nothing fits).
int windowScaleFor(int usableW, int usableH, int frameW, int frameH);

// Before SDL_Init: how SDL on SDL2 is to present the window (software
// presentation, nearest-neighbour scaling, the window's class). A player's
// own settings of these variables stand.
void prepareWindow();

// After SDL_Init: the window icon, the scale (unless the player set
// SDL12COMPAT_WINDOW_SCALING), the video mode and the caption. Returns the
// screen, or nullptr when the video mode is refused.
SDL_Surface* openWindow();

// The window icon's surface, freed at shutdown.
void closeWindow();

// A press of F11, or of Return with Alt held, switches between the window
// and full screen (the picture scaled to fill the screen, aspect kept).
// Returns 1 for the events that are the window's: those presses and the
// release of that Return, which the game must not see.
int onWindowKey(const SDL_Event* event, SDL_Surface* screen);

// 1 while the game is shown full screen.
int windowFullScreen();
