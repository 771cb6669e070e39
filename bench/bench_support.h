// What the benchmarks share: the shipped English data, and the game's
// screen on the dummy video driver with the shipped glyphs loaded.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "dict/wordtree.h"

constexpr const char* SHIPPED_DATA = WT_SOURCE_DIR "/data";
constexpr const char* EN_GB_LIST = WT_SOURCE_DIR "/data/i18n/en_GB/wordlist.txt";
constexpr const char* EN_GB_IMAGES = WT_SOURCE_DIR "/data/i18n/en_GB/images/";

// The shipped en_GB word tree, loaded once; null with the benchmark
// skipped when the list is missing.
const WordTree* shippedTree(benchmark::State& state);

// Its seeds, loaded with it.
SeedList* shippedSeeds(benchmark::State& state);

// The 800 x 600 16-bit screen with the shipped glyphs and background,
// opened once; null with the benchmark skipped when SDL cannot give it.
SDL_Surface* benchScreen(benchmark::State& state);

// Sets up one new game from `tree` and `seeds` on `screen` each iteration
// (rand seeded with 1 first), frees the last one's tiles and answers, and
// gives each set-up's time in milliseconds, sorted.
std::vector<double> timeSetUps(benchmark::State& state, const WordTree* tree, SeedList* seeds,
                               SDL_Surface* screen);
