#include <SDL.h>
#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>

#include "bench_support.h"
#include "env/audiorest.h"
#include "env/sounds.h"
#include "game/loop.h"

namespace {

using Clock = std::chrono::steady_clock;

// When the mixer first handed the device a buffer with sound in it.
std::atomic<bool> soundMixed{false};
std::atomic<Clock::rep> mixedAt{0};

void noteFirstSound(void*, Uint8* stream, int length) {
    if (soundMixed.load()) return;
    for (int i = 0; i < length; ++i) {
        if (stream[i] != 0) {
            mixedAt.store(Clock::now().time_since_epoch().count());
            soundMixed.store(true);
            return;
        }
    }
}

// The game's device on SDL's disk driver, which takes buffers at a sound
// card's pace; opened once, with the "clear" effect loaded.
bool openDiskAudio() {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) return false;
    if (Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 256) != 0) return false;
    addSound(&soundList, SOUND_CLEAR, (std::string(SHIPPED_DATA) + "/audio/clearword.wav").c_str());
    Mix_SetPostMix(noteFirstSound, nullptr);
    return findSound(SOUND_CLEAR) != nullptr;
}

// From playing an effect to the first buffer that carries it, on a device
// that rested (argument 1) or kept mixing silence (0) before: the mean
// delay, some way into the device's next buffer either way.
void BM_EffectStartDelay(benchmark::State& state) {
    static bool open = openDiskAudio();
    if (!open) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    bool rest = state.range(0) == 1;
    for (auto _ : state) {
        // The game rests the device at a look after the last effect ended,
        // and a player's next effect comes at no fixed phase of the
        // device's buffers.
        SDL_Delay(rand() % SOUND_END_LOOK_MS);
        if (rest) restAudioWhenSilent();
        SDL_Delay(30 + rand() % 40);
        soundMixed.store(false);
        Clock::time_point started = Clock::now();
        playSound(SOUND_CLEAR);
        while (!soundMixed.load()) SDL_Delay(0);
        state.SetIterationTime(std::chrono::duration<double>(Clock::duration(mixedAt.load()) -
                                                             started.time_since_epoch())
                                   .count());
        Mix_HaltChannel(-1);
    }
}
BENCHMARK(BM_EffectStartDelay)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace
