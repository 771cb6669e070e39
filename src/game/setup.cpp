#include "game/setup.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "anagram/search.h"
#include "dict/seedword.h"
#include "display/background.h"
#include "display/glyphs.h"
#include "display/lettertiles.h"
#include "display/panels.h"
#include "env/datadir.h"
#include "game/state.h"
#include "platform/report.h"
#include "platform/steadyclock.h"

static_assert(ROW_SLOTS == SEED_LETTERS, "a letter row holds exactly one seed's letters");

namespace {

// A seed the player can play: every letter has a tile glyph and a key.
bool lettersPlayable(const char* seed) {
    for (int i = 0; i < SEED_LETTERS; ++i) {
        if (letterCell(seed[i]) < 0) return false;
    }
    return true;
}

// Draws seed words until one is playable: letters a-z, an acceptable number
// of answers, and an answer grid that fits the window. Leaves the answers
// sorted in the list and the seed with its separator in `searchWord`.
void chooseSeed(AnswerEntry** answers, const WordTreeNode* tree,
                char (&searchWord)[SEED_BUFFER_SIZE]) {
    for (int attempt = 0; attempt < MAX_SEED_ATTEMPTS; ++attempt) {
        char picked[SEED_BUFFER_SIZE];
        pickSeedWord(picked);
        snprintf(gameState.seedWord, sizeof gameState.seedWord, "%s", picked);
        gameState.seedLength = static_cast<int32_t>(strlen(gameState.seedWord)) - 1;
        memcpy(searchWord, picked, SEED_BUFFER_SIZE);
        gameState.seedWord[SEED_LETTERS] = '\0';

        answerListFree(answers);
        if (!lettersPlayable(searchWord)) continue;
        findSubAnagrams(answers, tree, "", searchWord);
        gameState.answerCount = answerListCount(*answers);
        if (gameState.answerCount < MIN_ANSWERS || gameState.answerCount > MAX_ANSWERS) continue;
        // The grid's layout follows the display order.
        answerListSort(answers);
        if (answerGridFits(*answers) == 1) return;
    }
    char listPath[TEST_PATH_SIZE];
    snprintf(listPath, sizeof listPath, "%s%s", dataDir, WORD_LIST_FILE);
    fatalError(
        "no seven-letter word in %s has between %d and %d answers, in letters a-z and with an "
        "answer grid "
        "that fits the window",
        listPath, MIN_ANSWERS, MAX_ANSWERS);
}

}  // namespace

void scrambleSeed(char* word) {
    int swaps = rand() % SEED_LETTERS + 20;
    for (int i = 0; i < swaps; ++i) {
        int a = rand() % SEED_LETTERS;
        int b = rand() % SEED_LETTERS;
        char letter = word[a];
        word[a] = word[b];
        word[b] = letter;
    }
}

void startGame(AnswerEntry** answers, const WordTreeNode* tree, SDL_Surface* screen, Tile** tiles) {
    drawBackground(joinDataPath("images/background.bmp"), screen, 0, 0);
    freeTiles(tiles);

    char searchWord[SEED_BUFFER_SIZE];
    chooseSeed(answers, tree, searchWord);

    searchWord[SEED_LETTERS] = '\0';
    scrambleSeed(searchWord);
    memcpy(gameState.shuffleRow, searchWord, ROW_SIZE);  // seven letters and the terminator
    memcpy(gameState.answerRow, GameState{}.answerRow, ROW_SIZE);

    makeLetterTiles(tiles, screen);
    makeClockTile(tiles, screen);
    makeScoreTile(tiles, screen);
    drawAnswerGrid(*answers, screen);

    gameState.fullWordFound = 0;
    gameState.gameScore = 0;
    gameState.inputLocked = 0;
    gameState.allFound = 0;
    gameState.foundCount = 0;
    gameState.secondsElapsed = 0;
    gameState.clockHalted = 0;
    gameState.redrawScore = 1;
    // The clock starts now, after the slow steps.
    gameState.startedAt = steadySeconds();
}
