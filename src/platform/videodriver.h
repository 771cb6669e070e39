// Whether SDL's video reaches a player: started without a display (from a
// text console, over ssh), SDL on SDL2 falls back to a driver that opens no
// window, and the game would run unseen until killed.
#pragma once

// 1 for the video drivers that show nothing (SDL2's "offscreen", "dummy").
int headlessVideoDriver(const char* name);

// 1 when SDL chose `driverName` itself (SDL_VIDEODRIVER unset or empty) and
// it is headless. A driver the environment names is the user's choice, as
// the tests' dummy one is, and stands.
int videoUnseen(const char* driverName);
