// Xlib reads the locale's whole Compose table (thousands of lines) while
// SDL opens its input method: about half of SDL's video start-up under X.
// The game reads key symbols only, the letters a-z, Return, keypad Enter,
// Backspace, Escape and Space, none of which a Compose sequence makes.
#pragma once

// Points XCOMPOSEFILE at an empty table unless the player has set it, so
// Xlib has nothing to parse. Call before SDL starts its video.
void skipComposeTable();

// The empty table used.
constexpr const char* EMPTY_COMPOSE_TABLE = "/dev/null";
