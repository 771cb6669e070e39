// The real game on broken and hostile data files: a copy of the shipped tree
// (links to its files) with one file swapped for a bad one. Each case either
// plays (it reaches the game loop and ends with status 0 on SIGTERM) or stops
// with status 1 and a clear message; none crashes, hangs, trips a sanitizer
// or grows by more than a few megabytes over a normal game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "dict/wordtree.h"
#include "support/process.h"
#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

const std::string GAME = WT_BINARY;
constexpr const char* LANGUAGE = "en_GB";
// A game that plays gets SIGTERM this long after its start, and not before
// SDL has started and turned the signal into a quit event: the game loop
// then ends with status 0. One that stops on its own never gets it.
constexpr int PLAY_MS = 300;
constexpr long GROWTH_LIMIT_KB = 8 * 1024;

// How the bad file is put in place: written, a directory, a FIFO, or a link
// to the device that content() names.
enum class Swap { Content, Directory, Fifo, Device };

struct BadInput {
    const char* what;
    const char* file;  // relative to the tree
    Swap swap;
    std::function<std::string()> content;  // for Swap::Content and Swap::Device
    const char* stopMessage;               // null: the game plays
    // A file of a form the game takes as it is: nothing is said about it.
    // A bad image or sound is reported, and the game plays on.
    bool good = false;
    // What standard error must say about it; null for a config.ini whose
    // every button line is taken.
    const char* said = nullptr;
};

std::string shipped(const std::string& relative) {
    return readFile(sourcePath("data/" + relative));
}

const std::string WORDS = "i18n/en_GB/wordlist.txt";
const std::string CONFIG = "i18n/en_GB/config.ini";
const std::string BACKGROUND = "i18n/en_GB/images/background.bmp";
const std::string LETTERS = "i18n/en_GB/images/letterBank.bmp";
const std::string NUMBERS = "i18n/en_GB/images/numberBank.bmp";
const std::string FOUND = "audio/found.wav";
const std::string TICK = "audio/clock-tick.wav";

// Bytes that repeat from run to run.
std::string noise(size_t size) {
    std::string bytes(size, '\0');
    uint32_t state = 12345;
    for (char& byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<char>(state >> 16);
    }
    return bytes;
}

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
        text.replace(at, from.size(), to);
    }
    return text;
}

std::string upperCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(toupper(c)); });
    return text;
}

std::string lines(const std::string& line, size_t count) {
    std::string text;
    text.reserve(line.size() * count);
    for (size_t i = 0; i < count; ++i) text += line;
    return text;
}

// A BMP or WAV header field overwritten with a little-endian number.
std::string patched(std::string bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    return bytes;
}

std::string half(const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }

// A shipped sound (its format chunk at 12, 16 bytes long) with the format
// chunk given as the extensible header that many editors write.
std::string extensibleSound(const std::string& wav) {
    const std::string guidTail("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    std::string format = wav.substr(20, 16);
    format[0] = '\xFE';
    format[1] = '\xFF';
    format += std::string("\x16\x00\x10\x00\x04\x00\x00\x00\x01\x00", 10) + guidTail;
    return patched(wav.substr(0, 16), 4, static_cast<uint32_t>(wav.size() + 24 - 8)) +
           std::string("\x28\x00\x00\x00", 4) + format + wav.substr(36);
}

// A chunk of an odd size, without its pad byte, before the data chunk.
std::string unpaddedChunkBeforeData(const std::string& wav) {
    return wav.substr(0, 36) +
           std::string(
               "LIST\x03\x00\x00\x00"
               "abc",
               11) +
           wav.substr(36);
}

const std::string BOM = "\xEF\xBB\xBF";
const char* const NO_LIST = "failed to open word list file";
const char* const NO_SEED =
    "no seven-letter word in i18n/en_GB/wordlist.txt has between 6 and 77 answers";

const BadInput BAD_INPUTS[] = {
    // Word lists.
    {"empty list", WORDS.c_str(), Swap::Content, [] { return std::string(); },
     "cannot pick a seed word from i18n/en_GB/wordlist.txt: the file is empty"},
    {"binary list", WORDS.c_str(), Swap::Content, [] { return noise(32 * 1024); }, "seven"},
    {"CRLF list", WORDS.c_str(), Swap::Content,
     [] { return replaceAll(shipped(WORDS), "\n", "\r\n"); }, nullptr},
    {"list after a byte-order mark", WORDS.c_str(), Swap::Content,
     [] { return BOM + shipped(WORDS); }, nullptr},
    {"upper-case list", WORDS.c_str(), Swap::Content, [] { return upperCase(shipped(WORDS)); },
     NO_SEED},
    {"list with NUL bytes", WORDS.c_str(), Swap::Content,
     [] { return replaceAll(shipped(WORDS), "e\n", std::string("e\0\n", 3)); }, nullptr},
    {"list on one line, then a 1 MB run", WORDS.c_str(), Swap::Content,
     [] { return replaceAll(shipped(WORDS), "\n", " ") + "\n" + std::string(1 << 20, 'q'); },
     nullptr},
    {"list of three million lines", WORDS.c_str(), Swap::Content,
     [] { return lines("cat\n", 3000000); }, "seven"},
    {"genuine list past 3 MiB", WORDS.c_str(), Swap::Content,
     [] { return lines(shipped(WORDS), 3 * 1024 * 1024 / shipped(WORDS).size() + 1); }, nullptr},
    {"list one byte over the bound", WORDS.c_str(), Swap::Content,
     [] { return std::string(WORD_LIST_MAX_BYTES + 1, '\n'); },
     "i18n/en_GB/wordlist.txt is too large: the game reads at most"},
    {"directory as list", WORDS.c_str(), Swap::Directory, nullptr, NO_LIST},
    {"FIFO as list", WORDS.c_str(), Swap::Fifo, nullptr, NO_LIST},
    {"/dev/zero as list", WORDS.c_str(), Swap::Device, [] { return std::string("/dev/zero"); },
     NO_LIST},
    // config.ini: whatever it holds, the game plays with what it can read.
    {"empty config", CONFIG.c_str(), Swap::Content, [] { return std::string(); }, nullptr},
    {"binary config", CONFIG.c_str(), Swap::Content, [] { return noise(4096); }, nullptr},
    {"CRLF config", CONFIG.c_str(), Swap::Content,
     [] { return replaceAll(shipped(CONFIG), "\n", "\r\n"); }, nullptr},
    {"config after a byte-order mark", CONFIG.c_str(), Swap::Content,
     [] { return BOM + shipped(CONFIG); }, nullptr},
    {"upper-case config", CONFIG.c_str(), Swap::Content, [] { return upperCase(shipped(CONFIG)); },
     nullptr},
    {"config with tabs for spaces", CONFIG.c_str(), Swap::Content,
     [] { return replaceAll(shipped(CONFIG), " ", "\t"); }, nullptr},
    {"upper-case config with tabs and CRLF", CONFIG.c_str(), Swap::Content,
     [] { return upperCase(replaceAll(replaceAll(shipped(CONFIG), " ", "\t"), "\n", "\r\n")); },
     nullptr},
    {"config with a colon for =", CONFIG.c_str(), Swap::Content,
     [] { return shipped(CONFIG) + "enter: 10 10 100 100\r\n"; }, nullptr, false,
     "ignoring button line \"enter: 10 10 100 100\": it has no \"=\" between the key and the four "
     "numbers x y w h\n"},
    {"config with commas", CONFIG.c_str(), Swap::Content,
     [] { return shipped(CONFIG) + "enter = 10, 10, 100, 100\n"; }, nullptr, false,
     "ignoring button line \"enter = 10, 10, 100, 100\": its numbers are separated by \",\""},
    {"config with NUL bytes", CONFIG.c_str(), Swap::Content,
     [] { return replaceAll(shipped(CONFIG), "=", std::string("\0=", 2)); }, nullptr, false,
     "ignoring button line \"solve \": it has no \"=\""},
    {"config with a 1 MB line", CONFIG.c_str(), Swap::Content,
     [] { return "enter = " + std::string(1 << 20, '7'); }, nullptr, false,
     "i18n/en_GB/config.ini is not read: it is larger than"},
    {"config of three million lines", CONFIG.c_str(), Swap::Content,
     [] { return lines(";\n", 3000000); }, nullptr},
    {"directory as config", CONFIG.c_str(), Swap::Directory, nullptr, nullptr},
    {"FIFO as config", CONFIG.c_str(), Swap::Fifo, nullptr, nullptr},
    {"/dev/zero as config", CONFIG.c_str(), Swap::Device, [] { return std::string("/dev/zero"); },
     nullptr},
    // Images: a bad background is reported and the game plays over a
    // cleared picture; a bad glyph bank is reported and its glyphs are blank.
    {"truncated background", BACKGROUND.c_str(), Swap::Content,
     [] { return half(shipped(BACKGROUND)); }, nullptr},
    {"garbled background", BACKGROUND.c_str(), Swap::Content, [] { return "BM" + noise(960064); },
     nullptr},
    {"background claiming 40000 x 40000", BACKGROUND.c_str(), Swap::Content,
     [] { return patched(patched(shipped(BACKGROUND), 18, 40000), 22, 40000); }, nullptr},
    {"a sound as background", BACKGROUND.c_str(), Swap::Content, [] { return shipped(FOUND); },
     nullptr},
    {"FIFO as background", BACKGROUND.c_str(), Swap::Fifo, nullptr, nullptr},
    {"letter bank claiming 40000 x 40000", LETTERS.c_str(), Swap::Content,
     [] { return patched(patched(shipped(LETTERS), 18, 40000), 22, 40000); }, nullptr},
    {"truncated letter bank", LETTERS.c_str(), Swap::Content, [] { return half(shipped(LETTERS)); },
     nullptr},
    {"garbled number bank", NUMBERS.c_str(), Swap::Content, [] { return noise(20790); }, nullptr},
    {"/dev/urandom as number bank", NUMBERS.c_str(), Swap::Device,
     [] { return std::string("/dev/urandom"); }, nullptr},
    // Sounds: a bad one is reported and mute.
    // Cut short, its data chunk ends with the file.
    {"truncated sound", FOUND.c_str(), Swap::Content, [] { return half(shipped(FOUND)); }, nullptr,
     true},
    {"extensible sound", FOUND.c_str(), Swap::Content,
     [] { return extensibleSound(shipped(FOUND)); }, nullptr, true},
    {"streamed sound, its sizes 0xFFFFFFFF", FOUND.c_str(), Swap::Content,
     [] { return patched(patched(shipped(FOUND), 4, 0xFFFFFFFF), 40, 0xFFFFFFFF); }, nullptr, true},
    {"sound with an odd-sized chunk unpadded", FOUND.c_str(), Swap::Content,
     [] { return unpaddedChunkBeforeData(shipped(FOUND)); }, nullptr, true},
    {"garbled sound", FOUND.c_str(), Swap::Content, [] { return "RIFF" + noise(20000); }, nullptr},
    {"sound at 1 Hz", FOUND.c_str(), Swap::Content, [] { return patched(shipped(FOUND), 24, 1); },
     nullptr},
    {"sound claiming a 1 GB data chunk", FOUND.c_str(), Swap::Content,
     [] { return patched(shipped(FOUND), 40, 1u << 30); }, nullptr, true},
    {"AIFF magic as a sound", TICK.c_str(), Swap::Content,
     [] { return std::string("FORM\0\0\0\4AIFF", 12); }, nullptr},
    {"FIFO as sound", TICK.c_str(), Swap::Fifo, nullptr, nullptr},
    {"directory as sound", TICK.c_str(), Swap::Directory, nullptr, nullptr},
};

// A tree of links to the shipped files, then `input` (unless null) in place
// of one.
void buildTree(const TempDir& tree, const BadInput* input) {
    const fs::path data = sourcePath("data");
    for (const fs::path& top : {data / "audio", data / "i18n" / LANGUAGE}) {
        for (const auto& entry : fs::recursive_directory_iterator(top)) {
            if (!entry.is_regular_file()) continue;
            fs::path target = fs::path(tree.path) / fs::relative(entry.path(), data);
            fs::create_directories(target.parent_path());
            fs::create_symlink(entry.path(), target);
        }
    }
    if (input == nullptr) return;
    const std::string path = tree / input->file;
    fs::remove(path);
    switch (input->swap) {
        case Swap::Content: writeFile(path, input->content()); break;
        case Swap::Directory: fs::create_directory(path); break;
        case Swap::Fifo: ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); break;
        case Swap::Device: fs::create_symlink(input->content(), path); break;
    }
}

ProcessResult play(const std::string& treeDir) {
    ProcessOptions options;
    options.workingDirectory = treeDir;
    // AddressSanitizer holds freed blocks back for a while (256 MB by
    // default), which would count as growth here; the game's own peak is
    // what is measured.
    const char* asan = getenv("ASAN_OPTIONS");
    const std::string asanOptions =
        std::string(asan != nullptr ? asan : "") + ":quarantine_size_mb=0";
    options.environment = {"LANG=C", "LC_ALL=C", "ASAN_OPTIONS=" + asanOptions};
    options.stopAfterMs = PLAY_MS;
    options.stopOnceCaught = true;
    options.killAfterMs = 30000;
    return runProgram({GAME, LANGUAGE}, options);
}

struct BadInputTest : ::testing::Test {
    // The peak of a game on the unchanged tree, measured once.
    static long normalPeakKb() {
        static long peak = [] {
            TempDir tree;
            buildTree(tree, nullptr);
            ProcessResult normal = play(tree.path);
            return normal.exitStatus == 0 ? normal.peakRssKb : -1;
        }();
        return peak;
    }

    // Runs every case whose file lies under `prefix`.
    void runCases(const std::string& prefix) {
        const long normalKb = normalPeakKb();
        ASSERT_GT(normalKb, 0) << "the unchanged tree does not play";
        int cases = 0;
        for (const BadInput& input : BAD_INPUTS) {
            if (std::string(input.file).rfind(prefix, 0) != 0) continue;
            ++cases;
            SCOPED_TRACE(input.what);
            TempDir tree;
            buildTree(tree, &input);
            if (HasFatalFailure()) return;
            ProcessResult result = play(tree.path);
            EXPECT_FALSE(result.timedOut);
            EXPECT_EQ(result.errorText.find("Sanitizer"), std::string::npos) << result.errorText;
            EXPECT_EQ(result.errorText.find("runtime error"), std::string::npos)
                << result.errorText;
            EXPECT_LE(result.peakRssKb, normalKb + GROWTH_LIMIT_KB);
            if (input.stopMessage == nullptr) {
                EXPECT_EQ(result.exitStatus, 0) << result.errorText;
            } else {
                EXPECT_EQ(result.exitStatus, 1) << result.errorText;
                EXPECT_NE(result.errorText.find(input.stopMessage), std::string::npos)
                    << result.errorText;
            }
            const std::string file = input.file;
            if (input.said != nullptr) {
                EXPECT_NE(result.errorText.find(input.said), std::string::npos) << result.errorText;
            } else if (file == CONFIG) {
                EXPECT_EQ(result.errorText.find("ignoring button line"), std::string::npos)
                    << result.errorText;
            }
            const bool media = file.rfind("audio/", 0) == 0 || file.find("/images/") != file.npos;
            const bool reported = media && !input.good;
            EXPECT_EQ(result.errorText.find("Couldn't load ") != std::string::npos, reported)
                << result.errorText;
            if (reported) {
                EXPECT_NE(result.errorText.find("Couldn't load " + file + ": "), std::string::npos)
                    << result.errorText;
            }
        }
        EXPECT_GT(cases, 0);
    }
};

// One test per kind of file, so that CTest runs them side by side.
TEST_F(BadInputTest, WordLists) { runCases(WORDS); }
TEST_F(BadInputTest, Configuration) { runCases(CONFIG); }
TEST_F(BadInputTest, Images) { runCases("i18n/en_GB/images/"); }
TEST_F(BadInputTest, Sounds) { runCases("audio/"); }

}  // namespace
