/*
 * Gathers gameState and the answer list into one FinishedGame and passes it to recordScores.
 * gameRecorded is the latch: starting a game lowers it, the first recording raises it, and later
 * calls only get back the outcome kept in lastOutcome.
 */
#include "game/record.h"

#include <cstdio>
#include <ctime>

#include "env/datadir.h"
#include "game/state.h"

namespace {

// What the table said of the last game recorded, for its banner.
ScoreOutcome lastOutcome;

FinishedGame finishedGame(const AnswerEntry* answers) {
    FinishedGame game;
    // A found-every-word game counts its points twice, as its banner says.
    game.game.points = gameState.allFound ? 2 * gameState.gameScore : gameState.gameScore;
    game.game.found = gameState.foundCount;
    game.game.answers = gameState.answerCount;
    snprintf(game.game.seed, sizeof game.game.seed, "%s", gameState.seedWord);
    game.game.everyWord = gameState.allFound != 0 ? 1 : 0;
    formatScoreTime(static_cast<long long>(time(nullptr)), game.game.when, sizeof game.game.when);
    game.runningScore = gameState.runningScore;
    for (const AnswerEntry* entry = answers; entry != nullptr; entry = entry->next) {
        // Needs both a byPlayer entry and the seed's full length, so other entries that long add
        // nothing.
        if (entry->byPlayer && entry->letters == gameState.seedLength) ++game.sevenLetterFinds;
    }
    // Capped at the game's length: a count of 301 is stored as 300.
    game.seconds =
        gameState.secondsElapsed < GAME_SECONDS ? gameState.secondsElapsed : GAME_SECONDS;
    return game;
}

}  // namespace

const ScoreOutcome* recordEndedGame(const AnswerEntry* answers) {
    if (gameState.gameRecorded) return &lastOutcome;
    // Raised before the language check, so a game that cannot be kept is not tried again.
    gameState.gameRecorded = 1;
    // Cleared first, or the early return below would hand back the previous game's outcome.
    lastOutcome = ScoreOutcome{};
    char language[SCORES_LANGUAGE_SIZE];
    if (gameState.seedLength == 0 || scoresLanguage(dataDir, language, sizeof language) == 0) {
        return &lastOutcome;
    }
    FinishedGame game = finishedGame(answers);
    recordScores(language, &game, &lastOutcome);
    return &lastOutcome;
}

void recordLeftGame(const AnswerEntry* answers) {
    if (gameState.foundCount > 0) recordEndedGame(answers);
}
