/*
 * Gives the benchmarks a shared dictionary and screen, each made on first request and kept until
 * the process ends, so their cost stays out of the timed loops. A failed attempt is kept too:
 * later requests skip their benchmark and get null without a retry. The set-up timer works on
 * whatever tree, seeds and screen its caller passes in.
 */
#include "bench_support.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>

#include "anagram/answers.h"

#include "display/background.h"
#include "display/glyphs.h"
#include "display/screen.h"
#include "display/tiles.h"
#include "game/setup.h"

namespace {

SDL_Surface* loadShippedImage(const char* name) {
    return loadBmpFile((std::string(EN_GB_IMAGES) + name).c_str());
}

SDL_Surface* openScreen() {
    // Must come before SDL_Init, which picks the video driver from this variable.
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // runs anywhere, display or not
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) < 0) return nullptr;
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SCREEN_FLAGS);
    if (screen == nullptr) return nullptr;
    letterBank = loadShippedImage("letterBank.bmp");
    smallLetterBank = loadShippedImage("smallLetterBank.bmp");
    numberBank = loadShippedImage("numberBank.bmp");
    drawBackground((std::string(EN_GB_IMAGES) + "background.bmp").c_str(), screen, 0, 0);
    return screen;
}

}  // namespace

namespace {

WordTree shippedWordTree;
SeedList shippedSeedList;

bool loadShipped(benchmark::State& state) {
    // The static's initialiser runs once, so tree and seeds are filled by the same load whichever
    // is asked for first.
    static bool loaded = wordTreeLoad(&shippedWordTree, &shippedSeedList, EN_GB_LIST) == 1;
    if (!loaded) state.SkipWithError("shipped en_GB word list missing");
    return loaded;
}

}  // namespace

const WordTree* shippedTree(benchmark::State& state) {
    return loadShipped(state) ? &shippedWordTree : nullptr;
}

SeedList* shippedSeeds(benchmark::State& state) {
    return loadShipped(state) ? &shippedSeedList : nullptr;
}

SDL_Surface* benchScreen(benchmark::State& state) {
    static SDL_Surface* screen = openScreen();
    if (screen == nullptr) state.SkipWithError(SDL_GetError());
    return screen;
}

std::vector<double> timeSetUps(benchmark::State& state, const WordTree* tree, SeedList* seeds,
                               SDL_Surface* screen) {
    // Restarts rand's sequence, so repeated calls draw the same numbers.
    srand(1);
    AnswerEntry* answers = nullptr;
    Tile* tiles = nullptr;
    std::vector<double> setUpMs;
    for (auto _ : state) {
        auto started = std::chrono::steady_clock::now();
        startGame(&answers, tree, seeds, screen, &tiles);
        setUpMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
    }
    freeTiles(&tiles);
    answerListFree(&answers);
    // Ascending order lets callers index percentiles: of 200 samples, [100] is the median and
    // [198] the 99th. A skipped benchmark runs no iterations and yields an empty vector.
    std::sort(setUpMs.begin(), setUpMs.end());
    return setUpMs;
}
