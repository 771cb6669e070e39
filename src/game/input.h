// Keyboard and mouse: letter moves, guesses, and request flags for the main
// loop. The handlers never draw.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "display/tiles.h"

// The character each key typed as it went down, by its scancode: the game
// acts on releases, and SDL's releases carry no character. 0 where none is
// known.
struct KeyPresses {
    Uint16 typed[256] = {};  // SDL 1.2 scancodes are one byte
};

extern KeyPresses keyPresses;

// Remembers what a key press (SDL_KEYDOWN, with SDL's unicode translation
// on) typed, for that key's release.
void onKeyPress(const SDL_Event* event);

// A key released: Backspace and Escape clear, Return and keypad Enter
// judge, Space shuffles; a key that types letters (keyLetters) moves a tile
// down for each, in order.
void onKeyRelease(const SDL_Event* event, AnswerEntry* answers, Tile** tiles);
void onMouseDown(int x, int y, AnswerEntry* answers, Tile** tiles);
