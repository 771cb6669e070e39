// The main loop: a work phase that acts on the game state's flags, then an
// event phase that ends with each timer frame.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "dict/seedlist.h"
#include "dict/wordtree.h"
#include "display/tiles.h"

constexpr Uint32 FIRST_FRAME_MS = 20;
constexpr Uint32 MOVING_FRAME_MS = 10;
constexpr Uint32 RESTING_FRAME_MS = 100;

// The frame timer outstanding while the loop runs (none before it starts and
// after it returns), the delay it was last armed with, and the SDL tick by
// which it fires.
struct FrameTimer {
    SDL_TimerID id = nullptr;
    Uint32 delay = 0;
    Uint32 due = 0;
};

extern FrameTimer frameTimer;

// Runs until the quit button or the window's close event.
void runGameLoop(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles);

// One work phase; returns 1 when the loop should leave.
int runWorkPhase(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles);

// SDL timer callback: posts one user event and asks for no repeat; when the
// event queue is full, asks to be called again after the same delay.
Uint32 frameTick(Uint32 interval, void* param);
