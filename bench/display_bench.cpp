#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "anagram/answers.h"
#include "bench_support.h"
#include "display/background.h"
#include "display/holdpanels.h"
#include "display/lettertiles.h"
#include "display/overlay.h"
#include "display/panels.h"
#include "display/tiles.h"
#include "game/state.h"

namespace {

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
    if (!tileMoving(tile))
        tile->destY = tile->destY == SHUFFLE_ROW_Y ? ANSWER_ROW_Y : SHUFFLE_ROW_Y;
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

// A frame with nothing moving: every tile saved, drawn and put back,
// nothing sent to the window. The game no longer draws these while idle
// (its frame then comes with the clock's second), but every frame of a
// move costs this much besides its moving tiles.
void BM_RestingFrame(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    Tile* tiles = gameTiles(screen);
    renderFrame(screen, &tiles, gameState.tileSpeed);
    for (auto _ : state) renderFrame(screen, &tiles, gameState.tileSpeed);
    freeTiles(&tiles);
}
BENCHMARK(BM_RestingFrame)->Unit(benchmark::kMicrosecond);

// The same under the help or pause panel, which is saved under, drawn and
// put back like a tile in every frame, and sent to the window only once.
void BM_RestingFrameUnderPanel(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    Tile* tiles = gameTiles(screen);
    showOverlay(OVERLAY_PANEL, makeHelpPanel(), HOLD_PANEL_X, HOLD_PANEL_Y);
    renderFrame(screen, &tiles, gameState.tileSpeed);
    for (auto _ : state) renderFrame(screen, &tiles, gameState.tileSpeed);
    freeOverlays();
    freeTiles(&tiles);
}
BENCHMARK(BM_RestingFrameUnderPanel)->Unit(benchmark::kMicrosecond);

// The same frame without its flip: the game's own share, 27 tile blits.
void BM_TilePasses(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    if (screen == nullptr) return;
    Tile* tiles = gameTiles(screen);
    for (auto _ : state) {
        keepSliding(tiles);
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next)
            stepTile(screen, tile, gameState.tileSpeed);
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
        for (int i = 0; i < LENGTH_COUNTS[length]; ++i)
            texts.push_back(std::string("stapler").substr(0, length));
    }
    std::vector<AnswerEntry> answers(texts.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        answers[i] = AnswerEntry{texts[i].data(), 1, static_cast<int32_t>(i % 2),
                                 static_cast<int32_t>(texts[i].size()),
                                 i + 1 < texts.size() ? &answers[i + 1] : nullptr};
    }
    for (auto _ : state) drawAnswerGrid(answers.data(), screen);
}
BENCHMARK(BM_DrawAnswerGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
