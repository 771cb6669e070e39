// The nine shipped sound effects: in the format the audio device is opened
// with, loadable by the mixer, short, unclipped and faded at both ends; and
// told apart by ear: loudness, pitch and where their energy lies.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/testutil.h"

namespace {

const char* const SOUND_FILES[] = {
    "click-answer.wav", "click-shuffle.wav", "foundbig.wav", "found.wav",      "clearword.wav",
    "duplicate.wav",    "badword.wav",       "shuffle.wav",  "clock-tick.wav",
};

constexpr int RATE = 22050;
constexpr double PI = 3.14159265358979323846;

std::string soundPath(const char* name) { return sourcePath(std::string("data/audio/") + name); }

// The samples of a WAV file as SDL reads it; empty when it cannot be read.
std::vector<Sint16> readSamples(const char* name, SDL_AudioSpec* header) {
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(SDL_RWFromFile(soundPath(name).c_str(), "rb"), 1, header, &buffer,
                       &length) == nullptr)
        return {};
    std::vector<Sint16> samples(length / 2);
    std::memcpy(samples.data(), buffer, samples.size() * 2);
    SDL_FreeWAV(buffer);
    return samples;
}

std::vector<double> readSignal(const char* name) {
    SDL_AudioSpec header;
    std::vector<double> signal;
    for (Sint16 s : readSamples(name, &header)) signal.push_back(s / 32768.0);
    return signal;
}

// One second-order filter section, run over the whole signal.
std::vector<double> biquad(const std::vector<double>& in, const double b[3], const double a[3]) {
    std::vector<double> out(in.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < in.size(); ++i) {
        out[i] = b[0] * in[i] + b[1] * x1 + b[2] * x2 - a[1] * y1 - a[2] * y2;
        x2 = x1, x1 = in[i], y2 = y1, y1 = out[i];
    }
    return out;
}

// Integrated loudness in LUFS as ITU-R BS.1770 meters measure it, the
// measure the sounds were levelled by: weighted by a high shelf (the head)
// and a low cut, the mean power of 400 ms blocks, 100 ms apart, that pass
// an absolute gate at -70 LUFS and then one 10 LU below their mean. The
// sound stands in silence, 300 ms before it and enough after.
double loudness(const std::vector<double>& sound) {
    std::vector<double> signal(size_t(0.3 * RATE), 0.0);
    signal.insert(signal.end(), sound.begin(), sound.end());
    signal.resize(signal.size() + size_t(0.4 * RATE), 0.0);

    double k = std::tan(PI * 1681.974450955533 / RATE);
    const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
    double q = 0.7071752369554196, a0 = 1 + k / q + k * k;
    const double shelfB[3] = {(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
                              (vh - vb * k / q + k * k) / a0};
    const double shelfA[3] = {1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(PI * 38.13547087602444 / RATE);
    q = 0.5003270373238773, a0 = 1 + k / q + k * k;
    const double cutB[3] = {1, -2, 1};
    const double cutA[3] = {1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    const std::vector<double> weighted = biquad(biquad(signal, shelfB, shelfA), cutB, cutA);

    auto lufs = [](double power) { return -0.691 + 10 * std::log10(power); };
    const size_t block = size_t(0.4 * RATE), step = block / 4;
    std::vector<double> blocks;
    for (size_t start = 0; start + block <= weighted.size(); start += step) {
        double energy = 0;
        for (size_t i = start; i < start + block; ++i) energy += weighted[i] * weighted[i];
        if (lufs(energy / double(block)) > -70) blocks.push_back(energy / double(block));
    }
    auto gatedMean = [&blocks](double gate) {
        double sum = 0;
        int count = 0;
        for (double power : blocks)
            if (power >= gate) sum += power, ++count;
        return count ? sum / count : 0.0;
    };
    const double relativeGate = gatedMean(0) * std::pow(10.0, -10.0 / 10);
    return lufs(gatedMean(relativeGate));
}

// Power of the signal's component at `freq` (one bin of a discrete Fourier
// transform, not restricted to the bin grid).
double powerAt(const std::vector<double>& signal, double freq) {
    double re = 0, im = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        re += signal[i] * std::cos(2 * PI * freq * double(i) / RATE);
        im -= signal[i] * std::sin(2 * PI * freq * double(i) / RATE);
    }
    return re * re + im * im;
}

// The strongest frequency of a short sound, searched in 5 Hz steps.
double dominantFrequency(const std::vector<double>& signal) {
    double best = 0, bestPower = -1;
    for (double freq = 20; freq < RATE / 2; freq += 5) {
        const double power = powerAt(signal, freq);
        if (power > bestPower) best = freq, bestPower = power;
    }
    return best;
}

// Share of the energy below `freq`, by Parseval's theorem over the bins of
// the signal's own discrete Fourier transform.
double shareBelow(const std::vector<double>& signal, double freq) {
    const double n = double(signal.size());
    double total = 0, below = powerAt(signal, 0);
    for (double s : signal) total += s * s;
    for (int bin = 1; bin * RATE < freq * n; ++bin) below += 2 * powerAt(signal, bin * RATE / n);
    return below / n / total;
}

class SoundsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_Quit();
    }
};

TEST_F(SoundsTest, EveryEffectIsShortUnclippedMono16BitAt22050Hz) {
    const int peakLimit = int(32767 * std::pow(10.0, -1.0 / 20));  // -1 dBFS
    std::vector<std::vector<Sint16>> seen;
    for (const char* name : SOUND_FILES) {
        SCOPED_TRACE(name);
        Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(soundPath(name).c_str(), "rb"), 1);
        ASSERT_NE(chunk, nullptr) << Mix_GetError();
        Mix_FreeChunk(chunk);

        SDL_AudioSpec header;
        const std::vector<Sint16> samples = readSamples(name, &header);
        ASSERT_FALSE(samples.empty()) << SDL_GetError();

        EXPECT_EQ(header.freq, RATE);
        EXPECT_EQ(header.channels, 1);
        EXPECT_EQ(header.format, AUDIO_S16LSB);
        ASSERT_GT(samples.size(), 200u);
        EXPECT_LT(samples.size(), size_t(0.8 * RATE));

        int peak = 0;
        for (Sint16 s : samples) peak = std::max(peak, std::abs(int(s)));
        EXPECT_LT(peak, peakLimit);
        EXPECT_GT(peak, 32767 / 8) << "too quiet to hear";
        // Faded in and out: no step from or to silence that would click.
        EXPECT_LT(std::abs(int(samples.front())), 200);
        EXPECT_LT(std::abs(int(samples.back())), 200);

        for (const auto& other : seen) EXPECT_NE(other, samples) << "same sound as another effect";
        seen.push_back(samples);
    }
}

// Set by loudness, not by peak: a find of all seven letters is clearly
// bigger than a normal find, clearing the row is softer than a find, and the
// two tile clicks, heard equally often, are equally loud.
TEST_F(SoundsTest, EffectsAreLevelledByLoudness) {
    const double found = loudness(readSignal("found.wav"));
    EXPECT_GT(loudness(readSignal("foundbig.wav")), found + 3);
    EXPECT_LT(loudness(readSignal("clearword.wav")), found - 3);
    EXPECT_NEAR(loudness(readSignal("click-answer.wav")), loudness(readSignal("click-shuffle.wav")),
                1.0);
}

// Laptop speakers play little below 300 Hz: a buzz with its energy there
// would be lost on them.
TEST_F(SoundsTest, BadWordBuzzLiesAboveWhatLaptopSpeakersLose) {
    const std::vector<double> buzz = readSignal("badword.wav");
    ASSERT_FALSE(buzz.empty());
    EXPECT_LT(shareBelow(buzz, 300), 0.25);
}

// The clock ticks while the player is still typing: its pitch must stand
// well apart (more than a fifth) from both tile clicks.
TEST_F(SoundsTest, ClockTickIsPitchedApartFromTheClicks) {
    const double tick = dominantFrequency(readSignal("clock-tick.wav"));
    for (const char* click : {"click-answer.wav", "click-shuffle.wav"}) {
        SCOPED_TRACE(click);
        const double other = dominantFrequency(readSignal(click));
        EXPECT_GT(std::max(tick, other) / std::min(tick, other), 1.5)
            << tick << " Hz against " << other << " Hz";
    }
}

}  // namespace
