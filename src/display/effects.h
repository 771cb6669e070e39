// Short timed effects that answer each guess on screen, so a player who
// cannot hear the sounds still tells a wrong word from a repeated one and
// sees a find: the answer-row tiles shake, an answer's grid boxes flash,
// the score panel flashes when the score will carry into the next game;
// and the clock's face lights with each tick of the last ten seconds.
// The judge starts them with a time stamp; only the frame renderer draws
// them, and each ends with the picture exactly as it would be without it.
// The clock lights its own face as it paints a ticking second
// (display/panels.h); the renderer ends that beat.
#pragma once

#include <SDL.h>

#include "anagram/answers.h"
#include "display/tiles.h"

constexpr Uint32 SHAKE_MS = 350;
constexpr Uint32 ANSWER_FLASH_MS = 360;
constexpr Uint32 SCORE_FLASH_MS = 1200;
constexpr int SCORE_FLASH_PULSES = 3;
constexpr int FOUND_FLASH_PULSES = 1;
constexpr int REPEATED_FLASH_PULSES = 2;
constexpr int ANSWER_TEXT_SIZE = 8;
// The first half of each ticking second: a beat the eye can count.
constexpr Uint32 CLOCK_FLASH_MS = 500;

struct Effects {
    int shaking = 0;
    Uint32 shakeStart = 0;

    int flashing = 0;
    Uint32 flashStart = 0;
    int flashPulses = 0;
    int flashIndex = 0;  // the answer's place in the list, checked by its text
    char flashText[ANSWER_TEXT_SIZE] = "";

    int scoreFlashing = 0;
    Uint32 scoreFlashStart = 0;
    SDL_Surface* scoreFace = nullptr;  // the score panel's face as it flashes

    int clockFlashing = 0;
    Uint32 clockFlashStart = 0;
};

extern Effects effects;

// A wrong guess: the tiles resting in the answer row shake.
void startShake(Uint32 now);

// The boxes of `answer` (an entry of the list from `answers`) flash:
// `pulses` times within ANSWER_FLASH_MS (once for a find, twice for a
// repeated guess).
void startAnswerFlash(const AnswerEntry* answers, const AnswerEntry* answer, int pulses,
                      Uint32 now);

// A seven-letter find: the score panel flashes.
void startScoreFlash(Uint32 now);

// The clock's face was lit (paintClock): a frame from CLOCK_FLASH_MS on,
// or once the game is over, paints its own colours back. That one frame
// is all it needs, so it does not count in effectsRunning.
void startClockFlash(Uint32 now);

// Milliseconds from `now` until the lit clock's frame is due (0: it is);
// -1 while the clock is not lit.
Sint32 clockFlashEndsIn(Uint32 now);

// 1 while some effect of a guess still has frames to show.
int effectsRunning();

// The sideways offset of a shaking tile `elapsed` ms into the shake; 0 from
// SHAKE_MS on.
int shakeOffset(Uint32 elapsed);

// 1 when a flash of `pulses` pulses over `length` ms is lit `elapsed` ms in.
int flashLit(Uint32 elapsed, Uint32 length, int pulses);

// One frame (renderFrame) with the running effects shown at time `now`.
// Between frames the tiles stand where the game put them and the screen
// holds its background layer, as without effects.
void renderFrameWithEffects(SDL_Surface* screen, Tile** tiles, const AnswerEntry* answers,
                            int speed, Uint32 now);

// Stops every effect and frees what it held.
void endEffects();
