#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "anagram/answers.h"
#include "display/background.h"
#include "display/glyphs.h"
#include "display/lettertiles.h"
#include "display/panels.h"
#include "display/tiles.h"
#include "game/state.h"

namespace {

constexpr const char* EN_GB_IMAGES = WT_SOURCE_DIR "/data/i18n/en_GB/images/";

SDL_Surface* loadShippedImage(const char* name) { return loadBmpFile((std::string(EN_GB_IMAGES) + name).c_str()); }

SDL_Surface* openScreen() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // runs anywhere, display or not
    if (SDL_Init(SDL_INIT_VIDEO) < 0) return nullptr;
    SDL_Surface* screen = SDL_SetVideoMode(800, 600, 16, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) return nullptr;
    letterBank = loadShippedImage("letterBank.bmp");
    smallLetterBank = loadShippedImage("smallLetterBank.bmp");
    numberBank = loadShippedImage("numberBank.bmp");
    const std::string background = std::string(EN_GB_IMAGES) + "background.bmp";
    if (std::filesystem::exists(background)) drawBackground(background.c_str(), screen, 0, 0);
    return screen;
}

// The game's screen on the dummy driver, with the shipped glyphs and
// background where they exist (blank glyphs otherwise), opened once; null
// with the benchmark skipped when SDL cannot give it.
SDL_Surface* benchScreen(benchmark::State& state) {
    static SDL_Surface* screen = openScreen();
    if (screen == nullptr) state.SkipWithError(SDL_GetError());
    return screen;
}

// The nine tiles of a game at rest in their places, but for the first
// letter, which slides between the rows all the time.
Tile* gameTiles(SDL_Surface* screen) {
    Tile* tiles = nullptr;
    strcpy(gameState.shuffleRow, "abcdefg");
    makeLetterTiles(&tiles, screen);
    makeClockTile(&tiles, screen);
    makeScoreTile(&tiles, screen);
    for (Tile* tile = tiles; tile != nullptr; tile = tile->next) {
        tile->x = tile->destX;
        tile->y = tile->destY;
    }
    return tiles;
}

void keepSliding(Tile* tile) {
    if (!tileMoving(tile)) tile->destY = tile->destY == SHUFFLE_ROW_Y ? ANSWER_ROW_Y : SHUFFLE_ROW_Y;
}

void BM_RenderFrame(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    Tile* tiles = gameTiles(screen);
    for (auto _ : state) {
        keepSliding(tiles);
        renderFrame(screen, &tiles, gameState.tileSpeed);
    }
    freeTiles(&tiles);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMicrosecond);

// The same frame without its flip: the game's own share, 27 tile blits.
void BM_TilePasses(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    Tile* tiles = gameTiles(screen);
    for (auto _ : state) {
        keepSliding(tiles);
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) stepTile(screen, tile, gameState.tileSpeed);
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) drawTile(screen, tile);
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) restoreUnder(screen, tile);
    }
    freeTiles(&tiles);
}
BENCHMARK(BM_TilePasses)->Unit(benchmark::kMicrosecond);

// The library's share of every frame: SDL_Flip alone, which on sdl12-compat
// converts and presents the whole 800 × 600 surface.
void BM_ScreenFlip(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    for (auto _ : state) SDL_Flip(screen);
}
BENCHMARK(BM_ScreenFlip)->Unit(benchmark::kMicrosecond);

// A full grid repaint: the most answers a game allows, all revealed.
void BM_DrawAnswerGrid(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    constexpr int LENGTH_COUNTS[] = {0, 0, 0, 20, 25, 17, 10, 5};  // 77 answers, 3 to 7 letters
    std::vector<std::string> texts;
    for (int length = 3; length <= 7; ++length) {
        for (int i = 0; i < LENGTH_COUNTS[length]; ++i) texts.push_back(std::string("stapler").substr(0, length));
    }
    std::vector<AnswerEntry> answers(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        answers[i] = AnswerEntry{texts[i].data(), 1, static_cast<int32_t>(i % 2), static_cast<int32_t>(texts[i].size()),
                                 i + 1 < texts.size() ? &answers[i + 1] : nullptr};
    }
    for (auto _ : state) drawAnswerGrid(answers.data(), screen);
}
BENCHMARK(BM_DrawAnswerGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
