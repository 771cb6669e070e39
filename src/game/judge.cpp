/*
 * Reads a guess from the left of the answer row, looks it up in the answer list and records the
 * outcome in gameState. It moves no tile itself: runWorkPhase later acts on redrawAnswers,
 * judgedLetters and redrawScore. A miss returns before any of these is set, so its letters stay in
 * the answer row.
 */
#include "game/judge.h"

#include <cstring>

#include "display/effects.h"
#include "env/sounds.h"
#include "game/rows.h"
#include "game/state.h"

void judgeGuess(const char* row, AnswerEntry* answers) {
    // The guess is the letters before the first free slot.
    char guess[ROW_SIZE] = {};
    int free = firstFreeSlot(row);
    // For "cat####" the free slot is reported as 4, so the length is 3; the zeroed buffer supplies
    // the terminator.
    int length = free == 0 ? ROW_SLOTS : free - 1;
    memcpy(guess, row, length);

    AnswerEntry* match = answers;
    while (match != nullptr && strcmp(match->text, guess) != 0) match = match->next;
    // Each outcome is also shown, for a player who cannot hear it.
    if (match == nullptr) {
        playSound(SOUND_BAD_WORD);
        startShake(SDL_GetTicks());
        return;
    }
    if (match->revealed) {
        playSound(SOUND_DUPLICATE);
        gameState.judgedLetters = length;
        startAnswerFlash(answers, match, REPEATED_FLASH_PULSES, SDL_GetTicks());
        gameState.redrawAnswers = 1;
        return;
    }

    gameState.gameScore += match->letters;
    gameState.runningScore += match->letters;
    gameState.foundCount += 1;
    if (length == gameState.seedLength) {
        gameState.fullWordFound = 1;
        playSound(SOUND_FOUND_BIG);
        startScoreFlash(SDL_GetTicks());
    } else {
        playSound(SOUND_FOUND);
    }
    if (gameState.foundCount == gameState.answerCount) {
        // A completed game counts its score twice.
        gameState.allFound = 1;
        // Needs gameScore to include this word already: 40 points with 10 carried over make 50,
        // then 90.
        gameState.runningScore += gameState.gameScore;
    }
    match->revealed = 1;
    match->byPlayer = 1;
    startAnswerFlash(answers, match, FOUND_FLASH_PULSES, SDL_GetTicks());
    gameState.redrawScore = 1;
    gameState.judgedLetters = length;
    gameState.redrawAnswers = 1;
}
