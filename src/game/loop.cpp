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
#include "platform/steadyclock.h"

namespace {

// A second is shown a millisecond after it begins: the wait counts in SDL's
// ticks, the game clock on the steady clock, and the two may stand a
// millisecond apart; woken just before the second, a pass would find
// nothing to show and wake again.
constexpr Sint32 CLOCK_SLACK_MS = 1;

bool pictureMoves(Tile** tiles) { return tilesMoving(tiles) == 1 || effectsRunning() == 1; }

// Nothing of the loop outlives it: no resting audio device.
void leaveLoop() { wakeAudio(); }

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

int showPass(SDL_Surface* screen, Tile** tiles, const AnswerEntry* answers, Uint32 now) {
    bool drawn = pictureMoves(tiles) || screenChangesPending() == 1 || clockFlashEndsIn(now) == 0;
    if (drawn) renderFrameWithEffects(screen, tiles, answers, gameState.tileSpeed, now);
    restAudioWhenSilent();
    return drawn ? 1 : 0;
}

Sint32 nextPassDelay(Tile** tiles, Uint32 now) {
    if (pictureMoves(tiles)) return MOVING_FRAME_MS;
    Sint32 delay = NOTHING_DUE;
    auto sooner = [&delay](Sint32 due) {
        if (due >= 0 && (delay == NOTHING_DUE || due < delay)) delay = due;
    };
    if (!gameState.clockHalted) {
        // The clock showed its last second: the game ends in the next pass.
        if (gameState.secondsElapsed >= GAME_SECONDS) return 0;
        Sint32 second = msToNextSecond(steadyMilliseconds());
        if (second >= 0) sooner(second + CLOCK_SLACK_MS);
    }
    sooner(clockFlashEndsIn(now));
    if (audioResting() == 0) sooner(SOUND_END_LOOK_MS);
    if (windowFitPending() == 1) sooner(FIT_LOOK_MS);
    return delay;
}

void notePass(HeldBack* held, Uint32 now) {
    if (!held->looking) return;
    // The wake-up that began this pass pumped: a picture may have gone.
    held->sentBy = now;
    if (static_cast<Sint32>(now - held->lookAt) >= 0) held->looking = false;
}

void noteFrame(HeldBack* held, Uint32 now) {
    if (held->framed && now - held->sentBy < static_cast<Uint32>(PRESENT_LOOK_MS)) {
        held->looking = true;
        held->lookAt = now + PRESENT_LOOK_MS;
    }
    held->framed = true;
    held->sentBy = now;
}

Sint32 lookSooner(const HeldBack& held, Uint32 now, Sint32 delay) {
    if (!held.looking) return delay;
    Sint32 look = static_cast<Sint32>(held.lookAt - now);
    if (look < 0) look = 0;
    return delay == NOTHING_DUE || look < delay ? look : delay;
}

void runGameLoop(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
                 SDL_Surface* screen, Tile** tiles) {
    HeldBack held;
    for (;;) {
        if (runWorkPhase(answers, tree, seeds, screen, tiles) == 1) {
            leaveLoop();
            return;
        }
        // A screen that changed size refits the window.
        followScreen();
        Uint32 now = SDL_GetTicks();
        notePass(&held, now);
        if (showPass(screen, tiles, *answers, now) == 1) noteFrame(&held, now);
        Sint32 delay = lookSooner(held, now, nextPassDelay(tiles, now));
        SDL_Event event;
        if (waitForEvent(&event, delay != NOTHING_DUE, now + static_cast<Uint32>(delay)) == 0)
            continue;
        // The close button, SIGTERM and SIGINT: main shuts down next.
        if (event.type == SDL_QUIT) {
            recordLeftGame(*answers);
            leaveLoop();
            return;
        }
        // The window lost its picture (uncovered, or shown again).
        if (event.type == SDL_VIDEOEXPOSE || event.type == SDL_ACTIVEEVENT) markScreenChanged();
        if (onWindowEvent(&event, screen) == 1 || holdTakesEvent(&event) == 1) {
            // The window's keys and resizes, and all that help or a pause
            // answers.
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
    }
}
