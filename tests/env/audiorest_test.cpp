#include "env/audiorest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "env/sounds.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

constexpr const char* EFFECT = "effect";
constexpr int EFFECT_FRAMES = 2205;  // a tenth of a second

// SDL's disk driver writes every mixed buffer, silence too, to a file at
// the pace a sound card would take them.
struct AudioRestTest : testing::Test {
    TempDir dir;
    ScopedEnv driver{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv output{"SDL_DISKAUDIOFILE", (dir / "mixed.raw").c_str()};

    void TearDown() override {
        wakeAudio();
        freeSounds(&soundList);
    }

    void addEffect() {
        writeTestWav(dir / "effect.wav", EFFECT_FRAMES);
        addSound(&soundList, EFFECT, (dir / "effect.wav").c_str());
        ASSERT_NE(findSound(EFFECT), nullptr);
    }

    static void awaitSilence() {
        for (int i = 0; i < 1000 && Mix_Playing(-1) != 0; ++i) SDL_Delay(5);
        ASSERT_EQ(Mix_Playing(-1), 0);
    }
};

TEST_F(AudioRestTest, RestsOnlyWhileNothingPlays) {
    AudioSession audio;
    ASSERT_TRUE(audio.open) << SDL_GetError();
    addEffect();
    EXPECT_EQ(audioResting(), 0) << "opened";
    restAudioWhenSilent();
    EXPECT_EQ(audioResting(), 1) << "nothing playing";
    playSound("no such effect");
    EXPECT_EQ(audioResting(), 1) << "a mute effect has nothing to play";
    playSound(EFFECT);
    EXPECT_EQ(audioResting(), 0) << "an effect started";
    EXPECT_EQ(Mix_Playing(-1), 1);
    restAudioWhenSilent();
    EXPECT_EQ(audioResting(), 0) << "while it plays";
    awaitSilence();
    restAudioWhenSilent();
    EXPECT_EQ(audioResting(), 1) << "once it has ended";
    wakeAudio();
}

// What the device wrote while the effect played once after opening, with or
// without a rest before it. The driver resamples the mixed stream to its
// own rate and channels, so recordings are compared with each other.
struct Recording {
    int spanned = 0;  // samples from the first sound to the last
    double energy = 0;
};

Recording recordEffect(AudioRestTest& test, bool rested) {
    {
        AudioSession audio;
        EXPECT_TRUE(audio.open) << SDL_GetError();
        test.addEffect();
        if (rested) restAudioWhenSilent();
        EXPECT_EQ(audioResting(), rested ? 1 : 0);
        SDL_Delay(50);  // a resting mixing thread has come to a stop
        playSound(EFFECT);
        AudioRestTest::awaitSilence();
        SDL_Delay(50);  // the last buffer written
        freeSounds(&soundList);
    }
    std::string bytes = readFile(test.dir / "mixed.raw");
    std::vector<Sint16> samples(bytes.size() / 2);
    memcpy(samples.data(), bytes.data(), samples.size() * 2);
    Recording recording;
    int first = -1;
    for (int i = 0; i < static_cast<int>(samples.size()); ++i) {
        if (samples[i] == 0) continue;
        if (first < 0) first = i;
        recording.spanned = i - first + 1;
        recording.energy += static_cast<double>(samples[i]) * samples[i];
    }
    return recording;
}

// An effect started on a resting device is heard whole, from its first
// sample, as on a device that never rested: a clipped start would be a
// mixing buffer (256 frames, a tenth of this effect) shorter, while the
// driver's resampling moves the edges by a few samples.
TEST_F(AudioRestTest, EffectAfterARestIsHeardWhole) {
    Recording awake = recordEffect(*this, false);
    Recording rested = recordEffect(*this, true);
    ASSERT_GT(awake.spanned, EFFECT_FRAMES / 2) << "nothing heard";
    EXPECT_NEAR(rested.spanned, awake.spanned, awake.spanned / 100);
    EXPECT_NEAR(rested.energy, awake.energy, awake.energy / 200);
}

// Closing the device waits for its mixing thread, parked while it rests:
// a game that ends while resting (an error during play) must still end.
// Run in a fresh process, where SDL's exit handler comes first as in the
// game, so the first rest registers its own after it.
TEST(AudioRestDeathTest, EndingWhileRestingEnds) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            alarm(10);  // a wait for the parked thread would not end
            if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0 ||
                Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 256) != 0)
                _exit(2);
            atexit(SDL_Quit);
            restAudioWhenSilent();
            if (audioResting() != 1) _exit(3);
            SDL_Delay(50);  // the mixing thread has come to its parking place
            exit(0);
        },
        testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
