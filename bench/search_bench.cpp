#include <benchmark/benchmark.h>

#include <string>

#include "anagram/search.h"
#include "bench_support.h"

namespace {

// Common seeds of the shipped list, with and without repeated letters: the
// search's cost depends on the tree walks, not on the answers it finds.
constexpr const char* SEEDS[] = {"strange", "between", "kitchen", "letters", "example"};

// One full search per iteration, as the game set-up runs it for each seed
// that it draws, with the list emptied before the next.
void BM_FindSubAnagrams(benchmark::State& state) {
    const WordTree* tree = shippedTree(state);
    if (tree == nullptr) return;
    const char* seed = SEEDS[state.range(0)];
    const std::string tail = std::string(seed) + " ";  // as the seed picker delivers it
    AnswerEntry* list = nullptr;
    for (auto _ : state) {
        findSubAnagrams(&list, tree, "", tail.c_str());
        benchmark::DoNotOptimize(list);
        answerListFree(&list);
    }
    state.SetLabel(seed);
}
BENCHMARK(BM_FindSubAnagrams)->DenseRange(0, std::size(SEEDS) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
