#include <benchmark/benchmark.h>

#include "dict/wordtree.h"

namespace {

constexpr const char* EN_GB_LIST = WT_SOURCE_DIR "/data/i18n/en_GB/wordlist.txt";

// Start-up cost of the dictionary: one pass over the shipped list.
void BM_WordTreeLoad(benchmark::State& state) {
    for (auto _ : state) {
        WordTreeNode* tree = nullptr;
        if (wordTreeLoad(&tree, EN_GB_LIST) == 0) {
            state.SkipWithError("shipped en_GB word list missing");
            return;
        }
        benchmark::DoNotOptimize(tree);
        wordTreeFree(tree);
    }
}
BENCHMARK(BM_WordTreeLoad)->Unit(benchmark::kMillisecond);

}  // namespace
