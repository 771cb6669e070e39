#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "env/scores.h"
#include "platform/userfiles.h"

namespace {

// One game into the table as the game does it between two frames: lock,
// read, merge, write a new file, flush it, rename it over the old one,
// flush the directory. The table is full (ten best games), as a player's
// soon is. The scratch home lies under the working directory, so the
// figures are those of a real disk (a tmpfs would hide the flushes).
void BM_RecordAndSave(benchmark::State& state) {
    char cwd[USER_PATH_SIZE];
    char home[USER_PATH_SIZE];
    if (getcwd(cwd, sizeof cwd) == nullptr ||
        snprintf(home, sizeof home, "%s/wordtanglery-bench-XXXXXX", cwd) >=
            static_cast<int>(sizeof home) ||
        mkdtemp(home) == nullptr) {
        state.SkipWithError("no scratch directory");
        return;
    }
    setenv("XDG_DATA_HOME", home, 1);
    forgetUserDataDir();
    FinishedGame game;
    snprintf(game.game.seed, sizeof game.game.seed, "painter");
    game.game.answers = 40;
    game.seconds = 300;
    formatScoreTime(1700000000, game.game.when, sizeof game.game.when);
    ScoreOutcome outcome;
    for (int i = 0; i < BEST_GAMES; ++i) {
        game.game.points = 100 + i;
        recordScores("bench", &game, &outcome);
    }
    std::vector<double> saveMs;
    int64_t points = 0;
    for (auto _ : state) {
        game.game.points = points++ % 150;  // some enter the ten best, some do not
        game.game.found = static_cast<int32_t>(points % 40);
        auto started = std::chrono::steady_clock::now();
        int kept = recordScores("bench", &game, &outcome);
        saveMs.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
                .count());
        if (kept != 1) {
            state.SkipWithError("the table was not kept");
            break;
        }
    }
    std::filesystem::remove_all(home);
    unsetenv("XDG_DATA_HOME");
    forgetUserDataDir();
    std::sort(saveMs.begin(), saveMs.end());
    if (saveMs.empty()) return;
    state.counters["p50_ms"] = saveMs[saveMs.size() / 2];
    state.counters["p99_ms"] = saveMs[std::min(saveMs.size() - 1, saveMs.size() * 99 / 100)];
}
BENCHMARK(BM_RecordAndSave)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

}  // namespace
