// The nine shipped sound effects: in the format the audio device is opened
// with, loadable by the mixer, short, unclipped and faded at both ends.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const char* const SOUND_FILES[] = {
    "click-answer.wav", "click-shuffle.wav", "foundbig.wav", "found.wav",     "clearword.wav",
    "duplicate.wav",    "badword.wav",       "shuffle.wav",  "clock-tick.wav",
};

std::string soundPath(const char* name) { return std::string(WT_SOURCE_DIR "/data/audio/") + name; }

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
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        ASSERT_NE(SDL_LoadWAV_RW(SDL_RWFromFile(soundPath(name).c_str(), "rb"), 1, &header, &buffer, &length), nullptr)
            << SDL_GetError();
        std::vector<Sint16> samples(length / 2);
        std::memcpy(samples.data(), buffer, samples.size() * 2);
        SDL_FreeWAV(buffer);

        EXPECT_EQ(header.freq, 22050);
        EXPECT_EQ(header.channels, 1);
        EXPECT_EQ(header.format, AUDIO_S16LSB);
        ASSERT_GT(samples.size(), 200u);
        EXPECT_LT(samples.size(), size_t(0.8 * 22050));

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

}  // namespace
