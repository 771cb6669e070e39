/*
 * Checks which WAVE files are accepted for sound effects, what reduced copy is made for the mixer,
 * and what addSound reports about a file it cannot use. Small helpers build the files in memory:
 * littleEndian writes numbers, chunk and fmtChunk wrap them, and riff puts the file header in
 * front. check and plainCopy then run checkWave and writePlainWave on those bytes. The AddSound
 * tests write the same bytes to disk and need an open audio session, because the mixer loads the
 * samples.
 */
#include "env/soundfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "env/sounds.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

// Writes the low byte first: 22050 is 0x5622, so two bytes give 0x22 0x56. Higher bytes that do
// not fit are dropped, and bytes may be 4 at most, since a 32-bit value cannot be shifted by 32.
std::string littleEndian(uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out += static_cast<char>(value >> (8 * i) & 0xFF);
    return out;
}

std::string chunk(const std::string& id, const std::string& body) {
    // RIFF chunks start at even offsets. The pad byte is not counted in the length, so "abc"
    // claims 3 bytes but takes up 4.
    std::string padded = body + (body.size() % 2 == 1 ? std::string(1, '\0') : "");
    return id + littleEndian(static_cast<uint32_t>(body.size()), 4) + padded;
}

// The defaults describe 16-bit PCM, mono, at 22050 Hz, so fmtChunk({}) is the usual playable
// header and a case names only what it varies.
struct Format {
    uint32_t format = 1;
    uint32_t channels = 1;
    uint32_t rate = 22050;
    uint32_t bits = 16;
};

std::string fmtChunk(const Format& f) {
    // Bytes for one sample of all channels: 1 * 16 / 8 = 2, which makes 44100 bytes a second at
    // 22050 Hz. With 4 bits and one channel the integer division gives 0. The body is 16 bytes
    // long and the whole chunk 24.
    uint32_t align = f.channels * f.bits / 8;
    return chunk("fmt ", littleEndian(f.format, 2) + littleEndian(f.channels, 2) +
                             littleEndian(f.rate, 4) + littleEndian(f.rate * align, 4) +
                             littleEndian(align, 2) + littleEndian(f.bits, 2));
}

// The extensible header of the same samples, its sub-format a GUID whose
// first two bytes are `subformat` and whose rest is `tail`.
const std::string SUBFORMAT_TAIL("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);

std::string extensibleFmtChunk(const Format& f, uint32_t subformat,
                               const std::string& tail = SUBFORMAT_TAIL) {
    // substr(8) drops the chunk's name and length and keeps the 16-byte body, which is then
    // extended. The number 22 counts the bytes after it, 2 + 4 + 2 + 14, so the new body has 40.
    std::string plain = fmtChunk({0xFFFE, f.channels, f.rate, f.bits}).substr(8);
    return chunk("fmt ", plain + littleEndian(22, 2) + littleEndian(f.bits, 2) +
                             littleEndian(4, 4) + littleEndian(subformat, 2) + tail);
}

// A chunk header claiming `length` bytes, without the bytes.
std::string chunkHeader(const std::string& id, uint32_t length) {
    // Unlike chunk(), this adds no pad byte and lets the claimed length differ from what follows,
    // as the cases with broken sizes need.
    return id + littleEndian(length, 4);
}

std::string riff(const std::string& chunks) {
    // The size leaves out the first 8 bytes of the file but includes the 4 of "WAVE".
    return "RIFF" + littleEndian(static_cast<uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// An even number of bytes, so chunk("data", SAMPLES) has no pad byte.
const std::string SAMPLES(200, '\x10');

WaveCheck check(const std::string& file) {
    return checkWave(reinterpret_cast<const unsigned char*>(file.data()),
                     static_cast<long>(file.size()));
}

// An empty problem text is how checkWave says that a file can be played.
int playable(const std::string& file) { return check(file).problem[0] == '\0' ? 1 : 0; }

// What the mixer is given for a playable file.
std::string plainCopy(const std::string& file) {
    const WaveCheck checked = check(file);
    // Sized by plainWaveSize, so the write below also checks that both functions agree on the
    // length.
    std::string out(plainWaveSize(checked), '?');
    long written =
        writePlainWave(reinterpret_cast<const unsigned char*>(file.data()), checked,
                       reinterpret_cast<unsigned char*>(out.data()), static_cast<long>(out.size()));
    EXPECT_EQ(written, static_cast<long>(out.size()));
    // A buffer one byte too small must give 0. The same buffer is returned afterwards, so the
    // caller's comparison would also show bytes spoiled by this refused write.
    EXPECT_EQ(writePlainWave(reinterpret_cast<const unsigned char*>(file.data()), checked,
                             reinterpret_cast<unsigned char*>(out.data()),
                             static_cast<long>(out.size()) - 1),
              0);
    return out;
}

// A file as a recorder leaves it when it was stopped before it could write
// the sizes: each one claims 0xFFFFFFFF.
std::string streamed(const std::string& samples) {
    return "RIFF" + littleEndian(0xFFFFFFFF, 4) + "WAVE" + fmtChunk({}) +
           chunkHeader("data", 0xFFFFFFFF) + samples;
}

TEST(WavePlayable, WhatTheMixerPlaysAtASaneRateWithItsDataInTheFile) {
    std::string whole = riff(fmtChunk({}) + chunk("data", SAMPLES));
    std::string claimsMore = whole;
    // 12 bytes of file header, 24 of the format chunk and 4 of the name "data" put the length at
    // offset 40.
    claimsMore.replace(40, 4, littleEndian(1u << 30, 4));  // the data chunk's length
    struct Case {
        const char* what;
        std::string file;
        int playable;
    };
    // Both rate limits, 8000 and 192000, are themselves allowed. A data chunk that claims too much
    // still plays what the file holds, but another chunk that runs past the end hides the data
    // behind it. If there are two format chunks before the data, the first one counts. An
    // odd-sized chunk may come with or without its pad byte, so the next chunk has to be found at
    // either offset.
    const Case cases[] = {
        {"16-bit mono at 22050 Hz", whole, 1},
        {"8-bit stereo at the lowest rate",
         riff(fmtChunk({1, 2, 8000, 8}) + chunk("data", SAMPLES)), 1},
        {"at the highest rate", riff(fmtChunk({1, 1, 192000, 16}) + chunk("data", SAMPLES)), 1},
        {"another chunk, odd-sized, before the format",
         riff(chunk("LIST", "abc") + fmtChunk({}) + chunk("data", SAMPLES)), 1},
        {"an odd-sized chunk without its pad byte before the format",
         riff(chunkHeader("LIST", 3) + "abc" + fmtChunk({}) + chunk("data", SAMPLES)), 1},
        {"an odd-sized chunk without its pad byte before the data",
         riff(fmtChunk({}) + chunkHeader("LIST", 3) + "abc" + chunk("data", SAMPLES)), 1},
        {"an odd-sized data chunk without its pad byte at the end",
         riff(fmtChunk({}) + chunkHeader("data", 199) + SAMPLES.substr(1)), 1},
        {"extensible 16-bit PCM", riff(extensibleFmtChunk({}, 1) + chunk("data", SAMPLES)), 1},
        {"extensible 8-bit stereo PCM",
         riff(extensibleFmtChunk({1, 2, 44100, 8}, 1) + chunk("data", SAMPLES)), 1},
        {"extensible 24-bit PCM",
         riff(extensibleFmtChunk({1, 1, 22050, 24}, 1) + chunk("data", SAMPLES)), 0},
        {"extensible floating point",
         riff(extensibleFmtChunk({1, 1, 22050, 32}, 3) + chunk("data", SAMPLES)), 0},
        {"extensible of an unknown kind",
         riff(extensibleFmtChunk({}, 1, std::string(14, '\xFF')) + chunk("data", SAMPLES)), 0},
        {"extensible header cut short",
         riff(fmtChunk({0xFFFE, 1, 22050, 16}) + chunk("data", SAMPLES)), 0},
        {"A-law", riff(fmtChunk({6, 1, 8000, 8}) + chunk("data", SAMPLES)), 1},
        {"mu-law", riff(fmtChunk({7, 1, 8000, 8}) + chunk("data", SAMPLES)), 1},
        {"IMA ADPCM", riff(fmtChunk({0x11, 1, 22050, 4}) + chunk("data", SAMPLES)), 1},
        {"three channels", riff(fmtChunk({1, 3, 22050, 16}) + chunk("data", SAMPLES)), 1},
        {"nine channels", riff(fmtChunk({1, 9, 22050, 16}) + chunk("data", SAMPLES)), 0},
        {"no channel", riff(fmtChunk({1, 0, 22050, 16}) + chunk("data", SAMPLES)), 0},
        {"a second format chunk at 1 Hz",
         riff(fmtChunk({}) + fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)), 1},
        {"streamed, every size 0xFFFFFFFF", streamed(SAMPLES), 1},
        {"an empty data chunk", riff(fmtChunk({}) + chunk("data", "")), 0},
        {"another chunk running past the end",
         riff(fmtChunk({}) + chunkHeader("LIST", 1u << 30) + chunk("data", SAMPLES)), 0},
        {"1 Hz", riff(fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)), 0},
        {"just under the lowest rate", riff(fmtChunk({1, 1, 7999, 16}) + chunk("data", SAMPLES)),
         0},
        {"just over the highest rate", riff(fmtChunk({1, 1, 192001, 16}) + chunk("data", SAMPLES)),
         0},
        {"floating point", riff(fmtChunk({3, 1, 22050, 32}) + chunk("data", SAMPLES)), 0},
        {"24 bits", riff(fmtChunk({1, 1, 22050, 24}) + chunk("data", SAMPLES)), 0},
        {"data before the format", riff(chunk("data", SAMPLES) + fmtChunk({})), 0},
        {"no data chunk", riff(fmtChunk({})), 0},
        {"a data chunk claiming a gigabyte", claimsMore, 1},
        {"truncated inside the format", whole.substr(0, 30), 0},
        {"AIFF", "FORM" + littleEndian(4, 4) + "AIFF", 0},
        {"a RIFF that is no WAVE", "RIFF" + littleEndian(4, 4) + "AVI ", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases) {
        const WaveCheck checked = check(c.file);
        EXPECT_EQ(playable(c.file), c.playable) << c.what << ": " << checked.problem;
    }
}

// The mixer gets the format and the samples only, with exact sizes, so a
// claim beyond the file costs nothing and every loader can read the copy.
TEST(WavePlayable, ThePlainCopyHoldsTheFormatAndTheSamples) {
    // The expected copy for most cases: 12 + 24 + 8 + 200 = 244 bytes.
    const std::string plain = riff(fmtChunk({}) + chunk("data", SAMPLES));
    struct Case {
        const char* what;
        std::string file;
        std::string plain;
    };
    // With 199 samples and no pad byte the file is one byte shorter, so its RIFF size is 244 - 9 =
    // 235, which is 4 + 24 + 8 + 199. The extensible cases come back with a plain 16-byte format
    // body that carries the sub-format number.
    const Case cases[] = {
        {"plain already", plain, plain},
        {"streamed", streamed(SAMPLES), plain},
        {"a data chunk claiming a gigabyte",
         riff(fmtChunk({}) + chunkHeader("data", 1u << 30) + SAMPLES), plain},
        {"a data chunk of an odd size without its pad byte",
         riff(fmtChunk({}) + chunkHeader("data", 199) + SAMPLES.substr(1)),
         "RIFF" + littleEndian(static_cast<uint32_t>(plain.size() - 9), 4) + "WAVE" + fmtChunk({}) +
             chunkHeader("data", 199) + SAMPLES.substr(1)},
        {"other chunks around, one without its pad byte",
         riff(chunk("LIST", "abcd") + fmtChunk({}) + chunkHeader("junk", 3) + "abc" +
              chunk("data", SAMPLES) + chunk("LIST", "after")),
         plain},
        {"extensible", riff(extensibleFmtChunk({}, 1) + chunk("data", SAMPLES)), plain},
        {"extensible A-law", riff(extensibleFmtChunk({1, 1, 8000, 8}, 6) + chunk("data", SAMPLES)),
         riff(fmtChunk({6, 1, 8000, 8}) + chunk("data", SAMPLES))},
    };
    for (const Case& c : cases) {
        // Stops at a refused file, since a copy made from a failed check would tell nothing.
        ASSERT_EQ(playable(c.file), 1) << c.what << ": " << check(c.file).problem;
        EXPECT_EQ(plainCopy(c.file), c.plain) << c.what;
    }
}

TEST(WavePlayable, EveryShippedEffectPasses) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("data/audio"))) {
        // Reads each entry of the directory, so anything else put there, such as a text file,
        // fails the test.
        EXPECT_EQ(playable(readFile(entry.path().string())), 1) << entry.path();
        ++files;
    }
    // Without the count, an empty directory would pass. It has to change when an effect is added
    // or removed.
    EXPECT_EQ(files, 9);
}

// The mixer never sees a refused file: its effect is mute, the others play.
TEST(AddSound, ARefusedFileIsMute) {
    AudioSession audio;
    // SDL_mixer converts samples to the format of the open device while loading, so without a
    // session even the good file would be mute.
    ASSERT_TRUE(audio.open);
    TempDir dir;
    writeFile(dir / "low.wav", riff(fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)));
    writeFile(dir / "good.wav", riff(fmtChunk({}) + chunk("data", SAMPLES)));
    SoundEffect* list = nullptr;
    addSound(&list, "low", (dir / "low.wav").c_str());
    addSound(&list, "dir", dir.path.c_str());
    // This device never ends, so the test would hang if it were read like a normal file.
    addSound(&list, "zero", "/dev/zero");
    addSound(&list, "good", (dir / "good.wav").c_str());
    // New effects go to the front of the list, so the head is "good", added last, and the loop
    // below meets the three refused ones.
    EXPECT_NE(list->chunk, nullptr);
    for (SoundEffect* effect = list->next; effect != nullptr; effect = effect->next) {
        EXPECT_EQ(effect->chunk, nullptr) << effect->key;
    }
    // Done while the audio session is still open, as it ends only when the test returns.
    freeSounds(&list);
}

// Each file either plays all its samples or is mute with the reason on
// standard error; only a missing file is mute without a word.
TEST(AddSound, EachFilePlaysOrSaysWhyNot) {
    AudioSession audio;
    ASSERT_TRUE(audio.open);
    TempDir dir;
    struct Case {
        const char* name;
        std::string file;    // empty: nothing is written
        Uint32 sampleBytes;  // 0: mute
        std::string reason;
    };
    // The samples are counted after the mixer's conversion, so getting 200 bytes from 200 relies
    // on a session whose format takes as much space as 16-bit mono at 22050 Hz. In
    // "past-the-end.wav" the claim of 100000 is cut to the 200 bytes present.
    const Case cases[] = {
        {"plain.wav", riff(fmtChunk({}) + chunk("data", SAMPLES)), 200, ""},
        {"extensible.wav", riff(extensibleFmtChunk({}, 1) + chunk("data", SAMPLES)), 200, ""},
        {"streamed.wav", streamed(SAMPLES), 200, ""},
        {"past-the-end.wav", riff(fmtChunk({}) + chunkHeader("data", 100000) + SAMPLES), 200, ""},
        {"unpadded-list.wav",
         riff(fmtChunk({}) + chunkHeader("LIST", 3) + "abc" + chunk("data", SAMPLES)), 200, ""},
        {"low.wav", riff(fmtChunk({1, 1, 1, 16}) + chunk("data", SAMPLES)), 0,
         "a rate of 1 Hz (8000 to 192000 Hz play)"},
        {"float.wav", riff(fmtChunk({3, 1, 22050, 32}) + chunk("data", SAMPLES)), 0,
         "sample format 3 (PCM, A-law, mu-law and ADPCM play)"},
        {"empty.wav", "", 0, "not a RIFF WAVE file"},
        {"missing.wav", "", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string path = dir / c.name;
        // Goes by the name, not by the content: empty.wav is written with no bytes and must give a
        // reason, while missing.wav does not exist and must stay silent.
        if (std::string(c.name) != "missing.wav") writeFile(path, c.file);
        SoundEffect* list = nullptr;
        std::string said = capturedStderr([&] { addSound(&list, c.name, path.c_str()); });
        // A mute effect still gets its entry in the list, only without a chunk.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->chunk != nullptr ? list->chunk->alen : 0, c.sampleBytes) << c.name;
        EXPECT_EQ(said, c.reason.empty() ? "" : "Couldn't load " + path + ": " + c.reason + "\n");
        freeSounds(&list);
    }
    // A file the check passes and the mixer's decoder refuses says the
    // mixer's reason.
    writeFile(dir / "adpcm.wav", riff(fmtChunk({2, 1, 22050, 4}) + chunk("data", SAMPLES)));
    SoundEffect* list = nullptr;
    std::string said =
        capturedStderr([&] { addSound(&list, "adpcm", (dir / "adpcm.wav").c_str()); });
    EXPECT_EQ(list->chunk, nullptr);
    EXPECT_EQ(said.rfind("Couldn't load " + dir / "adpcm.wav" + ": ", 0), 0u) << said;
    // "Couldn't load " has 14 characters, ": " has 2 and the line feed 1, so anything longer than
    // the path plus 17 contains a reason. Its wording is the mixer's and is not compared.
    EXPECT_GT(said.size(), (dir / "adpcm.wav").size() + 17) << said;
    freeSounds(&list);
}

}  // namespace
