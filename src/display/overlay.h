// Panels shown over the game: the end-of-game banner, and over it help or
// the pause panel. Each is drawn in every frame above the tiles, with the
// same save-under scheme, so the screen between frames holds only the
// background layer and a closed panel leaves no trace.
#pragma once

#include <SDL.h>

enum OverlayLayer {
    OVERLAY_BANNER,  // the end of a game, over the answer row
    OVERLAY_PANEL,   // help or pause, over everything but the clock
    OVERLAY_LAYERS
};

// Shows `face` (taken over: the overlay frees it) at (x, y) in `layer`,
// in place of what the layer showed.
void showOverlay(OverlayLayer layer, SDL_Surface* face, int x, int y);

// Takes the layer's panel away at the next frame.
void hideOverlay(OverlayLayer layer);

// 1 while the layer shows a panel.
int overlayShown(OverlayLayer layer);

// For the frame renderer: save what lies under the shown panels (before any
// tile is drawn), draw them (after the tiles), put the background back
// (after the frame is presented).
void saveUnderOverlays(SDL_Surface* screen);
void drawOverlays(SDL_Surface* screen);
void restoreUnderOverlays(SDL_Surface* screen);

// Frees every panel (at shutdown).
void freeOverlays();
