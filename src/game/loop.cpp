#include "game/loop.h"

#include <cstring>

#include "display/background.h"
#include "display/banner.h"
#include "display/effects.h"
#include "display/panels.h"
#include "display/window.h"
#include "display/windowupdate.h"
#include "env/audiorest.h"
#include "env/sounds.h"
#include "game/eventwait.h"
#include "game/hold.h"
#include "game/input.h"
#include "game/record.h"
#include "game/rows.h"
#include "game/setup.h"
#include "game/state.h"

FrameTimer frameTimer;

namespace {

// Arms the one-shot frame timer; its id stays empty when SDL could not.
void armFrameTimer(Uint32 delay) {
    frameTimer.delay = delay;
    frameTimer.id = SDL_AddTimer(delay, frameTick, nullptr);
    frameTimer.due = SDL_GetTicks() + delay;
}

// sdl12-compat keeps a record of every timer until it is removed, also of a
// one-shot timer that has fired: without this, memory grows with every
// frame. The classic SDL 1.2 has already dropped a fired one and ignores it.
void removeFrameTimer() {
    if (frameTimer.id != nullptr) SDL_RemoveTimer(frameTimer.id);
    frameTimer.id = nullptr;
}

// Nothing of the loop outlives it: no frame timer, no resting audio device.
void leaveLoop() {
    removeFrameTimer();
    wakeAudio();
}

void advanceClock() {
    // The last find ends the game once: the solve step halts the clock, and
    // asked again on every pass it would draw the grid and send the whole
    // window each time until the next game.
    if (gameState.allFound && !gameState.clockHalted) {
        gameState.clockHalted = 1;
        gameState.solveRequested = 1;
        gameState.endReason = END_ALL_FOUND;
    }
    if (gameState.clockHalted) return;
    if (gameState.secondsElapsed >= GAME_SECONDS) {
        gameState.clockHalted = 1;
        gameState.solveRequested = 1;
        gameState.endReason = END_TIME_UP;
        return;
    }
    // Painted once more with the first value of 300 or more; the game ends on the next pass.
    int32_t elapsed = playedSeconds();
    if (elapsed != gameState.secondsElapsed) {
        gameState.secondsElapsed = elapsed;
        paintClock();
    }
}

}  // namespace

Uint32 frameTick(Uint32 interval, void*) {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    event.user.code = 0;
    event.user.data1 = nullptr;
    event.user.data2 = nullptr;
    // A full queue (128 events, which a burst of input can fill) refuses the
    // frame; lost, it would end the timer chain and with it the work phase.
    return SDL_PushEvent(&event) == 0 ? 0 : interval;
}

int runWorkPhase(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles) {
    advanceClock();
    if (gameState.solveRequested) {
        answerListRevealAll(*answers);
        returnAnswerTiles(tiles);
        drawAnswerGrid(*answers, screen);
        gameState.inputLocked = 1;
        gameState.clockHalted = 1;
        gameState.solveRequested = 0;
        if (gameState.endReason == END_NONE) gameState.endReason = END_SOLVED;
        showEndBanner(screen, recordEndedGame(*answers));
    }
    if (gameState.redrawAnswers) {
        returnGuessTiles(tiles, gameState.judgedLetters);
        gameState.judgedLetters = 0;
        drawAnswerGrid(*answers, screen);
        gameState.redrawAnswers = 0;
    }
    if (gameState.newGameRequested) {
        recordLeftGame(*answers);
        if (!gameState.fullWordFound) gameState.runningScore = 0;
        gameState.newGameRequested = 0;
        // Asked to quit while the seed was sought: the loop sees the quit
        // event next.
        if (startGame(answers, tree, seeds, screen, tiles) == 0) return 1;
    }
    if (gameState.redrawScore) {
        paintScore();
        gameState.redrawScore = 0;
    }
    if (gameState.shuffleRequested) {
        char row[ROW_SIZE];
        memcpy(row, gameState.shuffleRow, ROW_SIZE);
        shuffleLetters(row, tiles);
        gameState.shuffleRequested = 0;
        memcpy(gameState.shuffleRow, row, ROW_SIZE);
    }
    if (gameState.clearRequested) {
        if (returnClearedTiles(tiles) > 0) playSound(SOUND_CLEAR);
        gameState.clearRequested = 0;
    }
    if (gameState.quitRequested) recordLeftGame(*answers);
    return gameState.quitRequested ? 1 : 0;
}

void runGameLoop(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles) {
    armFrameTimer(FIRST_FRAME_MS);
    for (;;) {
        int leave = runWorkPhase(answers, tree, seeds, screen, tiles);
        SDL_Event event;
        while (waitForEvent(&event, frameTimer.id != nullptr, frameTimer.due) == 1) {
            if (event.type == SDL_USEREVENT) {
                removeFrameTimer();
                bool moving = tilesMoving(tiles) == 1 || effectsRunning() == 1;
                renderFrameWithEffects(screen, tiles, *answers, gameState.tileSpeed,
                                       SDL_GetTicks());
                restAudioWhenSilent();
                // Window: a screen that changed size refits the window.
                followScreen();
                armFrameTimer(moving ? MOVING_FRAME_MS : RESTING_FRAME_MS);
                break;
            }
            // The close button, SIGTERM and SIGINT: main shuts down next.
            if (event.type == SDL_QUIT) {
                recordLeftGame(*answers);
                leaveLoop();
                return;
            }
            // The window lost its picture (uncovered, or shown again).
            if (event.type == SDL_VIDEOEXPOSE || event.type == SDL_ACTIVEEVENT) markScreenChanged();
            if (onWindowEvent(&event, screen) == 1 || holdTakesEvent(&event) == 1) {
                // The window's keys and resizes, and all that help or a
                // pause answers.
            } else if (event.type == SDL_MOUSEBUTTONDOWN) {
                // SDL 1.2 reports each wheel notch as a press of button 4 or
                // 5: only the primary button presses a button or moves a tile.
                if (event.button.button == SDL_BUTTON_LEFT) {
                    onMouseDown(event.button.x, event.button.y, *answers, tiles);
                }
            } else if (event.type == SDL_KEYDOWN) {
                onKeyPress(&event);
            } else if (event.type == SDL_KEYUP) {
                onKeyRelease(&event, *answers, tiles);
            }
            renderFrameWithEffects(screen, tiles, *answers, gameState.tileSpeed, SDL_GetTicks());
            // A timer that could not be armed would stall the work phase:
            // try again on every other event until one is.
            if (frameTimer.id == nullptr) armFrameTimer(MOVING_FRAME_MS);
        }
        if (leave) {
            leaveLoop();
            return;
        }
    }
}
