#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "bench_support.h"
#include "env/datadir.h"

namespace {

// A whole game set-up with the shipped en_GB data: background, seed words
// until one is accepted, search, sort, tiles and the empty grid. Rejected
// seeds make some set-ups slower, so the median and the 99th percentile of
// single set-ups are reported besides the mean.
void BM_StartGame(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    const WordTree* tree = shippedTree(state);
    SeedList* seeds = shippedSeeds(state);
    if (screen == nullptr || tree == nullptr || chdir(SHIPPED_DATA) != 0) return;
    snprintf(dataDir, sizeof dataDir, "%s", "i18n/en_GB/");
    const std::vector<double> setUpMs = timeSetUps(state, tree, seeds, screen);
    if (setUpMs.empty()) return;
    state.counters["p50_ms"] = setUpMs[setUpMs.size() / 2];
    state.counters["p99_ms"] = setUpMs[std::min(setUpMs.size() - 1, setUpMs.size() * 99 / 100)];
}
BENCHMARK(BM_StartGame)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
