// The main loop. Each pass runs the work phase that acts on the game
// state's flags, shows a frame when the picture has something new, and
// then sleeps until the next input or the moment something on screen is
// due to change (nextPassDelay). Every input is followed by a pass of its
// own, so what it asks for shows at once; a still picture is not drawn.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "dict/seedlist.h"
#include "dict/wordtree.h"
#include "display/tiles.h"

// Frames while tiles move or an effect plays.
constexpr Sint32 MOVING_FRAME_MS = 10;
// While the audio device is awake, how often the loop looks whether its
// effects have ended, to rest it.
constexpr Sint32 SOUND_END_LOOK_MS = 100;
// While the window looks again whether a new fit to a changed screen took.
constexpr Sint32 FIT_LOOK_MS = 100;
// A refresh (a sixtieth of a second) and some: sdl12-compat's pace.
constexpr Sint32 PRESENT_LOOK_MS = 20;
// Nothing is due: the loop sleeps until an event.
constexpr Sint32 NOTHING_DUE = -1;

// What sdl12-compat may still hold back of the frames drawn: it sends a
// frame's areas to the window at once unless it sent some less than a
// refresh before, and then only at a pump after that. The loop pumps as
// each wait begins, right after a frame, and at each wake-up; so a frame
// that may be held back gets a look into the queue once a refresh is
// surely over, or its picture would show only with the next second.
struct HeldBack {
    bool framed = false;   // a frame was drawn
    Uint32 sentBy = 0;     // the last moment a picture may have gone to the window
    bool looking = false;  // a look is due at lookAt
    Uint32 lookAt = 0;
};

// For the loop: a pass begins at `now`; a frame is drawn at `now`; the
// delay to the next pass, made sooner by a look due (NOTHING_DUE stays
// when none is).
void notePass(HeldBack* held, Uint32 now);
void noteFrame(HeldBack* held, Uint32 now);
Sint32 lookSooner(const HeldBack& held, Uint32 now, Sint32 delay);

// Runs until the quit button or the window's close event.
void runGameLoop(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles);

// One work phase; returns 1 when the loop should leave.
int runWorkPhase(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles);

// One pass after the work phase: a frame at `now` (SDL ticks) when the
// picture has something new (moving tiles, a running effect, a changed
// area, the lit clock's end), then the audio device's rest. Returns 1 when
// it drew a frame.
int showPass(SDL_Surface* screen, Tile** tiles, const AnswerEntry* answers, Uint32 now);

// Milliseconds from `now` (SDL ticks) until the next pass is due without
// input, or NOTHING_DUE: a frame step while tiles move or an effect plays,
// the clock's next second while it runs, the end of the lit clock, the end
// of the game once its time is up, a look at the audio device while awake.
Sint32 nextPassDelay(Tile** tiles, Uint32 now);
