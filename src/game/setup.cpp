#include "game/setup.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "anagram/answercount.h"
#include "anagram/search.h"
#include "dict/seedword.h"
#include "display/background.h"
#include "display/banner.h"
#include "display/glyphs.h"
#include "display/lettertiles.h"
#include "display/panels.h"
#include "env/datadir.h"
#include "game/hold.h"
#include "game/state.h"
#include "platform/report.h"

static_assert(ROW_SLOTS == SEED_LETTERS, "a letter row holds exactly one seed's letters");

namespace {

// A seed the player can play: every letter has a tile glyph and a key.
bool lettersPlayable(const char* seed) {
    for (int i = 0; i < SEED_LETTERS; ++i) {
        if (letterCell(seed[i]) < 0) return false;
    }
    return true;
}

// How often a long set-up looks whether the player asked to quit: the
// window's close button, SIGTERM and SIGINT (SDL's quit event) end the game
// at once even while a big list is searched for a playable seed.
constexpr Uint32 QUIT_LOOK_MS = 20;

// 1 when a quit event waits in SDL's queue; it stays there for the loop.
// The first look of a set-up is at once; later ones every QUIT_LOOK_MS.
bool quitAsked(Uint32* lastLook, bool first) {
    Uint32 now = SDL_GetTicks();
    if (!first && now - *lastLook < QUIT_LOOK_MS) return false;
    *lastLook = now;
    SDL_PumpEvents();
    SDL_Event event;
    return SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_QUITMASK) > 0;
}

[[noreturn]] void noPlayableSeed(const SeedList* seeds, long tried) {
    char listPath[TEST_PATH_SIZE];
    snprintf(listPath, sizeof listPath, "%s%s", dataDir, WORD_LIST_FILE);
    if (seeds->listBytes == 0) {
        fatalError("cannot pick a seed word from %s: the file is empty", listPath);
    }
    if (seeds->count == 0) {
        fatalError("cannot pick a seed word from %s: it holds no word of seven letters", listPath);
    }
    // A list with more seeds than a set-up draws was not judged whole.
    if (tried < seeds->count) {
        fatalError(
            "none of %ld seven-letter words drawn from %s has between %d and %d answers, in "
            "letters a-z and with an answer grid that fits the window",
            tried, listPath, MIN_ANSWERS, MAX_ANSWERS);
    }
    fatalError(
        "no seven-letter word in %s has between %d and %d answers, in letters a-z and with an "
        "answer grid that fits the window",
        listPath, MIN_ANSWERS, MAX_ANSWERS);
}

// How a set-up went, for the trace.
struct SeedChoice {
    long drawn = 0;   // seeds drawn
    long listed = 0;  // of them, seeds whose answers were listed
};

// Draws seed words until one is playable: letters a-z, an acceptable number
// of answers, and an answer grid that fits the window. Leaves the answers
// sorted in the list and the seed with its separator in `searchWord`; 0
// when the player asked to quit meanwhile.
int chooseSeed(AnswerEntry** answers, const WordTree* tree, SeedList* seeds,
               char (&searchWord)[SEED_BUFFER_SIZE], SeedChoice* choice) {
    answerListFree(answers);
    Uint32 lastLook = 0;
    long tried = 0;
    char picked[SEED_BUFFER_SIZE];
    // The bound keeps a list without a playable seed from holding the first
    // set-up for long. Once a seed was played, later set-ups draw on until
    // they meet one (that seed is still there), however rare they are.
    for (; (seeds->playableSeen || tried < MAX_SEED_ATTEMPTS) &&
           pickSeedWord(seeds, tried, picked) == 1;
         ++tried) {
        if (quitAsked(&lastLook, tried == 0)) return 0;
        ++choice->drawn;
        if (!lettersPlayable(picked)) continue;
        // Counting first, with a walk that gives up early, is far cheaper
        // than listing the answers of a seed that is then refused.
        char letters[SEED_LETTERS + 1];
        snprintf(letters, sizeof letters, "%.*s", SEED_LETTERS, picked);
        int count = countSubAnagrams(tree, letters, MAX_ANSWERS);
        if (count < MIN_ANSWERS || count > MAX_ANSWERS) continue;

        snprintf(gameState.seedWord, sizeof gameState.seedWord, "%s", picked);
        gameState.seedLength = static_cast<int32_t>(strlen(gameState.seedWord)) - 1;
        memcpy(searchWord, picked, SEED_BUFFER_SIZE);
        gameState.seedWord[SEED_LETTERS] = '\0';
        answerListFree(answers);
        ++choice->listed;
        findSubAnagrams(answers, tree, "", searchWord);
        gameState.answerCount = answerListCount(*answers);
        // The grid's layout follows the display order.
        answerListSort(answers);
        if (answerGridFits(*answers) == 1) {
            seeds->playableSeen = true;
            return 1;
        }
    }
    answerListFree(answers);
    noPlayableSeed(seeds, tried);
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

int startGame(AnswerEntry** answers, const WordTree* tree, SeedList* seeds, SDL_Surface* screen,
              Tile** tiles) {
    // The seed first: a player who quits while a big list is searched
    // leaves the last game's tiles whole for the shutdown.
    auto started = std::chrono::steady_clock::now();
    char searchWord[SEED_BUFFER_SIZE];
    SeedChoice choice;
    if (chooseSeed(answers, tree, seeds, searchWord, &choice) == 0) return 0;

    drawBackground(joinDataPath("images/background.bmp"), screen, 0, 0);
    hideEndBanner();
    freeTiles(tiles);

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
    gameState.endReason = END_NONE;
    gameState.gameRecorded = 0;
    gameState.foundCount = 0;
    gameState.secondsElapsed = 0;
    gameState.clockHalted = 0;
    gameState.redrawScore = 1;
    // The clock starts now, after the slow steps.
    startGameClock();
    auto took = std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now() - started);
    traceLog("new game set up in %.1f ms: %ld seeds drawn, %ld listed", took.count() / 1000.0,
             choice.drawn, choice.listed);
    return 1;
}
