#include "bench_support.h"

#include <cstdlib>
#include <string>

#include "display/background.h"
#include "display/glyphs.h"
#include "display/screen.h"

namespace {

SDL_Surface* loadShippedImage(const char* name) {
    return loadBmpFile((std::string(EN_GB_IMAGES) + name).c_str());
}

SDL_Surface* openScreen() {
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
