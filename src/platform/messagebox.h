// A desktop error dialog for messages the player must see before the game
// stops. SDL 1.2 has none; the SDL2 library that sdl12-compat runs on has
// one, looked up at run time so the game links against nothing new and still
// builds and runs on the classic SDL 1.2 (where the dialog is simply absent).
#pragma once

constexpr const char* DIALOG_TITLE = "Wordtanglery";

// 1 when a dialog could reach a player: a display is named (DISPLAY or
// WAYLAND_DISPLAY) and the chosen SDL video driver is not a headless one
// (dummy, offscreen), so tests and machines without a screen never wait on a
// window nobody can close.
int errorDialogPossible();

// Shows `text` in a modal error dialog and returns once the player has
// closed it: 1 when it was shown, 0 when no dialog could be shown.
int showErrorDialog(const char* text);
