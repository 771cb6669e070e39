#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "dict/wordtree.h"

namespace {

// Start-up cost of the dictionary: one pass over the shipped list, the
// tree and the seeds.
void BM_WordTreeLoad(benchmark::State& state) {
    for (auto _ : state) {
        WordTree tree;
        SeedList seeds;
        if (wordTreeLoad(&tree, &seeds, EN_GB_LIST) == 0) {
            state.SkipWithError("shipped en_GB word list missing");
            return;
        }
        benchmark::DoNotOptimize(tree);
        wordTreeFree(&tree);
        seedListFree(&seeds);
    }
}
BENCHMARK(BM_WordTreeLoad)->Unit(benchmark::kMillisecond);

}  // namespace
