/*
 * Runs the sound list against a real SDL mixer: WAV files are generated in a scratch directory,
 * loaded into the global soundList, looked up by key and played. writeEffects has to come before
 * loadSounds, since the files are read relative to the working directory; a test that skips it
 * gets records without chunks. Teardown frees the list after each test, so no test inherits
 * another's records.
 */
#include "env/sounds.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

struct EffectFile {
    const char* key;
    const char* file;
};

// The nine effects in load order.
constexpr EffectFile EFFECTS[] = {
    {"click-answer", "click-answer.wav"}, {"click-shuffle", "click-shuffle.wav"},
    {"foundbig", "foundbig.wav"},         {"found", "found.wav"},
    {"clear", "clearword.wav"},           {"duplicate", "duplicate.wav"},
    {"badword", "badword.wav"},           {"shuffle", "shuffle.wav"},
    {"clock-tick", "clock-tick.wav"},
};

// Real SDL audio on the dummy driver, run from a scratch working directory.
struct SoundTest : ::testing::Test {
    // Members are built in this order and destroyed in reverse: inDir needs dir.path, and it goes
    // before the directory object does.
    TempDir dir;
    ScopedChdir inDir{dir.path};
    AudioSession audio;

    void SetUp() override { ASSERT_TRUE(audio.open) << SDL_GetError(); }
    // Runs before the members are destroyed, so the chunks are freed while audio still exists. One
    // test has already freed the list by then, so freeSounds has to accept an empty one.
    void TearDown() override { freeSounds(&soundList); }

    // Each file a little longer than the one before (over a second each, so
    // they are still playing when checked), which tells their chunks apart.
    void writeEffects() {
        // Lengths run from 24000 frames for click-answer to 28000 for clock-tick, so no two files
        // are equally long.
        int frames = 24000;
        for (const EffectFile& effect : EFFECTS) {
            writeTestWav(dir / (std::string("audio/") + effect.file), frames);
            frames += 500;
        }
    }
};

TEST_F(SoundTest, LoadsAllNineAndPlaysEachOnTheFirstFreeChannel) {
    writeEffects();
    loadSounds(&soundList);
    std::vector<std::string> keys;
    for (const SoundEffect* effect = soundList; effect != nullptr; effect = effect->next) {
        keys.push_back(effect->key);
        EXPECT_NE(effect->chunk, nullptr) << effect->key;
    }
    // Loading links each new record in at the head, so the list runs from clock-tick back to
    // click-answer.
    std::vector<std::string> reversed;
    for (const EffectFile& effect : EFFECTS) reversed.insert(reversed.begin(), effect.key);
    EXPECT_EQ(keys, reversed);

    for (const EffectFile& effect : EFFECTS) {
        // Makes channel 0 free again. Without it the second effect would land on channel 1, as the
        // first is still playing.
        Mix_HaltChannel(-1);
        playSound(effect.key);
        EXPECT_EQ(Mix_Playing(0), 1) << effect.key;
        EXPECT_EQ(Mix_GetChunk(0), findSound(effect.key)) << effect.key;
    }
}

TEST_F(SoundTest, TheSameEffectTwiceOverlapsOnTwoChannels) {
    writeEffects();
    loadSounds(&soundList);
    playSound("found");
    playSound("found");
    EXPECT_EQ(Mix_Playing(-1), 2);
    EXPECT_EQ(Mix_GetChunk(1), findSound("found"));
}

TEST_F(SoundTest, ClearPlaysTheClearWordFile) {
    writeEffects();
    loadSounds(&soundList);
    Mix_Chunk* clear = findSound("clear");
    ASSERT_NE(clear, nullptr);
    // The final 1 has SDL_mixer close the file handle, which leaves only the chunk to free.
    Mix_Chunk* fromFile = Mix_LoadWAV_RW(SDL_RWFromFile("audio/clearword.wav", "rb"), 1);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(clear->alen, fromFile->alen);
    Mix_FreeChunk(fromFile);
    // The match above proves something only if every other effect has a different length.
    for (const EffectFile& effect : EFFECTS) {
        if (std::string(effect.key) != "clear") {
            EXPECT_NE(findSound(effect.key)->alen, clear->alen) << effect.key;
        }
    }
}

TEST_F(SoundTest, UnknownKeysAndOtherCasesFindNothing) {
    writeEffects();
    loadSounds(&soundList);
    // Keys match exactly: "clearword" is a file's stem rather than a key, and "tick" is only the
    // tail of "clock-tick".
    for (const char* key : {"Found", "FOUND", "clearword", "clear ", "", "tick"}) {
        EXPECT_EQ(findSound(key), nullptr) << '"' << key << '"';
    }
}

TEST_F(SoundTest, WithoutAudioFilesTheGameIsSilentAndSaysNothing) {
    const std::string said = capturedStderr([] {
        loadSounds(&soundList);
        for (const EffectFile& effect : EFFECTS) playSound(effect.key);
    });
    EXPECT_EQ(said, "");
    int records = 0;
    for (const SoundEffect* effect = soundList; effect != nullptr; effect = effect->next) {
        EXPECT_EQ(effect->chunk, nullptr) << effect->key;
        ++records;
    }
    // A missing file still gets its record, with a null chunk that playSound passes over quietly.
    EXPECT_EQ(records, 9);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SoundTest, FreeSoundsEmptiesTheList) {
    writeEffects();
    loadSounds(&soundList);
    freeSounds(&soundList);
    EXPECT_EQ(soundList, nullptr);
    EXPECT_EQ(findSound("found"), nullptr);
}

}  // namespace
