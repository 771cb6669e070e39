// What happens when the X server goes away under a running game (logout, a
// crashed compositor, a closed remote desktop).
#pragma once

// Xlib's default answer to a dead connection calls exit(); the exit handlers
// then shut SDL down over that connection, and sdl12-compat loops there for
// ever at full speed, deaf to SIGTERM. Once SDL has opened its display, this
// replaces that answer: a message on standard error and the end of the
// process with status 1 at once, running no exit handlers. Does nothing where
// SDL uses no X (Wayland, the dummy driver).
void endOnDisplayLoss();
