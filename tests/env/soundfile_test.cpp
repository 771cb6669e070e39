#include "env/soundfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "env/sounds.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

std::string littleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

std::string chunk(const std::string& id, const std::string& body) {
    std::string padded = body + (body.size() % 2 == 1 ? std::string(1, '\0') : "");
    return id + littleEndian(static_cast<uint32_t>(body.size()), 4) + padded;
}

struct Format {
    uint32_t format = 1;
    uint32_t channels = 1;
    uint32_t rate = 22050;
    uint32_t bits = 16;
};

std::string fmtChunk(const Format& f) {
    uint32_t align = f.channels * f.bits / 8;
    return chunk("fmt ", littleEndian(f.format, 2) + littleEndian(f.channels, 2) +
                             littleEndian(f.rate, 4) + littleEndian(f.rate * align, 4) +
                             littleEndian(align, 2) + littleEndian(f.bits, 2));
}

std::string riff(const std::string& chunks) {
    return "RIFF" + littleEndian(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

const std::string SAMPLES(200, '\x10');

int playable(const std::string& file) {
    return wavePlayable(reinterpret_cast<const unsigned char*>(file.data()),
                        static_cast<long>(file.size()));
}

TEST(WavePlayable, OnlyPcmAtASaneRateWithItsDataInTheFile) {
    std::string whole = riff(fmtChunk({}) + chunk("data", SAMPLES));
    std::string claimsMore = whole;
    claimsMore.replace(40, 4, littleEndian(1u << 30, 4));  // the data chunk's length
    struct Case {
        const char* what;
        std::string file;
        int playable;
    };
    const Case cases[] = {
        {"16-bit mono at 22050 Hz", whole, 1},
        {"8-bit stereo at the lowest rate",
         riff(fmtChunk({1, 2, 8000, 8}) + chunk("data", SAMPLES)), 1},
        {"at the highest rate", riff(fmtChunk({1, 1, 48000, 16}) + chunk("data", SAMPLES)), 1},
        {"another chunk, odd-sized, before the format",
         riff(chunk("LIST", "abc") + fmtChunk({}) + chunk("data", SAMPLES)), 1},
        {"1 Hz", riff(fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)), 0},
        {"just under the lowest rate", riff(fmtChunk({1, 1, 7999, 16}) + chunk("data", SAMPLES)),
         0},
        {"just over the highest rate", riff(fmtChunk({1, 1, 48001, 16}) + chunk("data", SAMPLES)),
         0},
        {"floating point", riff(fmtChunk({3, 1, 22050, 32}) + chunk("data", SAMPLES)), 0},
        {"24 bits", riff(fmtChunk({1, 1, 22050, 24}) + chunk("data", SAMPLES)), 0},
        {"three channels", riff(fmtChunk({1, 3, 22050, 16}) + chunk("data", SAMPLES)), 0},
        {"data before the format", riff(chunk("data", SAMPLES) + fmtChunk({})), 0},
        {"no data chunk", riff(fmtChunk({})), 0},
        {"a data chunk claiming a gigabyte", claimsMore, 0},
        {"truncated inside the format", whole.substr(0, 30), 0},
        {"AIFF", "FORM" + littleEndian(4, 4) + "AIFF", 0},
        {"a RIFF that is no WAVE", "RIFF" + littleEndian(4, 4) + "AVI ", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(playable(c.file), c.playable) << c.what;
}

TEST(WavePlayable, EveryShippedEffectPasses) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("data/audio"))) {
        EXPECT_EQ(playable(readFile(entry.path().string())), 1) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 9);
}

// The mixer never sees a refused file: its effect is mute, the others play.
TEST(AddSound, ARefusedFileIsMute) {
    AudioSession audio;
    ASSERT_TRUE(audio.open);
    TempDir dir;
    writeFile(dir / "low.wav", riff(fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)));
    writeFile(dir / "good.wav", riff(fmtChunk({}) + chunk("data", SAMPLES)));
    SoundEffect* list = nullptr;
    addSound(&list, "low", (dir / "low.wav").c_str());
    addSound(&list, "dir", dir.path.c_str());
    addSound(&list, "zero", "/dev/zero");
    addSound(&list, "good", (dir / "good.wav").c_str());
    EXPECT_NE(list->chunk, nullptr);
    for (SoundEffect* effect = list->next; effect != nullptr; effect = effect->next) {
        EXPECT_EQ(effect->chunk, nullptr) << effect->key;
    }
    freeSounds(&list);
}

}  // namespace
