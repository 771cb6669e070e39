// The X screen the window is on, asked directly: SDL2 keeps the screen's
// size it saw at start, but a resolution change or an undocked laptop
// changes it while the game runs, and whether a window manager runs (the
// one that frames windows and makes them full screen) SDL does not say.
// Xlib is used where SDL2 has already loaded it (never loaded here), over
// a small connection of our own; without X (Wayland, the dummy driver)
// every query answers that it knows nothing.
#pragma once

// The area windows may use: the screen less panels and docks (the window
// manager's work area, when one says it), its corner and size. 0 when
// there is no X screen.
int xUsableArea(int* x, int* y, int* w, int* h);

// 1 while a window manager runs on the screen, 0 while none does, -1
// without an X screen.
int xWindowManagerRuns();

// The frame the window manager puts around the X window `window` (its
// _NET_FRAME_EXTENTS, read now: it changes when a window becomes
// resizable); 0 when none is known.
int xFrameExtents(unsigned long window, int* left, int* right, int* top, int* bottom);

// 1 once after the screen's size or its work area changed since the last
// call; reads only what the server already sent, so it is cheap to ask at
// every frame.
int xScreenChanged();

// Closes the connection (at shutdown).
void xScreenClose();
