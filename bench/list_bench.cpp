#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_support.h"
#include "env/datadir.h"
#include "random_words.h"

namespace {

// The random lists of tools/list-cost, by their size in MiB, written once
// to a file of their own under the temporary directory.
std::string randomList(long mib) {
    std::string path =
        "/tmp/wordtanglery-bench-" + std::to_string(getpid()) + "-" + std::to_string(mib) + ".txt";
    if (access(path.c_str(), R_OK) == 0) return path;
    FILE* out = fopen(path.c_str(), "w");
    if (out == nullptr) return "";
    bool written = writeRandomWords(out, mib * 1024 * 1024, RANDOM_WORDS_SEED);
    return fclose(out) == 0 && written ? path : "";
}

// The load of a random list of range(0) MiB: the tree and the seeds.
void BM_RandomListLoad(benchmark::State& state) {
    std::string path = randomList(state.range(0));
    if (path.empty()) {
        state.SkipWithError("cannot write the random list");
        return;
    }
    uint32_t nodes = 0;
    for (auto _ : state) {
        WordTree tree;
        SeedList seeds;
        if (wordTreeLoad(&tree, &seeds, path.c_str()) == 0) {
            state.SkipWithError("cannot read the random list");
            return;
        }
        nodes = wordTreeSize(&tree);
        wordTreeFree(&tree);
        seedListFree(&seeds);
    }
    state.counters["nodes"] = nodes;
    unlink(path.c_str());
}
BENCHMARK(BM_RandomListLoad)->Arg(1)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

// Set-ups of new games from a random list of range(0) MiB, with the shipped
// English images: median and worst of single set-ups besides the mean.
void BM_RandomListStartGame(benchmark::State& state) {
    SDL_Surface* screen = benchScreen(state);
    std::string path = randomList(state.range(0));
    if (screen == nullptr || path.empty() || chdir(SHIPPED_DATA) != 0) {
        state.SkipWithError("no screen, random list or shipped data");
        return;
    }
    snprintf(dataDir, sizeof dataDir, "%s", "i18n/en_GB/");
    WordTree tree;
    SeedList seeds;
    if (wordTreeLoad(&tree, &seeds, path.c_str()) == 0) {
        state.SkipWithError("cannot read the random list");
        return;
    }
    unlink(path.c_str());
    const std::vector<double> setUpMs = timeSetUps(state, &tree, &seeds, screen);
    wordTreeFree(&tree);
    seedListFree(&seeds);
    if (setUpMs.empty()) return;
    state.counters["p50_ms"] = setUpMs[setUpMs.size() / 2];
    state.counters["worst_ms"] = setUpMs.back();
}
BENCHMARK(BM_RandomListStartGame)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Arg(32)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
