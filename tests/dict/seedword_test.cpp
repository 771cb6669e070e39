/*
 * Checks how a seven-byte seed token is found in a word list: first by giving the search a chosen
 * offset, then through pickSeedWord, which goes to the list by its path. On success both leave the
 * seven bytes and a space in a caller's buffer of SEED_BUFFER_SIZE. The direct tests write each
 * list to a scratch file through seedFrom; the others run in a scratch directory and use srand to
 * make the draws repeatable. Lists that give no seed must end the program with exit code 1.
 */
#include "dict/seedword.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "env/datadir.h"
#include "support/testutil.h"

namespace {

// The seed search from a given offset of a list written to a scratch file.
std::string seedFrom(const std::string& content, long offset) {
    TempDir dir;
    writeFile(dir / "wordlist.txt", content);
    FILE* list = fopen((dir / "wordlist.txt").c_str(), "r");
    if (list == nullptr) return "<cannot open>";
    char out[SEED_BUFFER_SIZE];
    // Filling the buffer first makes a missing terminator or an unwritten byte show up as '!' in
    // the compared string.
    memset(out, '!', sizeof out);
    int found = findSeedToken(list, offset, out);
    fclose(list);
    return found == 1 ? std::string(out) : "<none>";
}

const std::string BOM = "\xEF\xBB\xBF";

TEST(FindSeedToken, TakesTheFirstSevenByteTokenFromTheOffsetOn) {
    const std::string tenLetters = "ab abcdefghij seventh cd\n";
    const std::string longRun = std::string(63, 'x') + "abcdefg no\n";  // read as 63 bytes, then 7
    struct Case {
        const char* what;
        std::string content;
        long offset;
        const char* seed;
    };
    // In the first list hijklmn starts at byte 8. From offset 9 only six bytes of it are left,
    // then op, so the search wraps to abcdefg. In the ten-letter word offset 6 leaves exactly
    // defghij, offset 7 one byte too few. At offset 1 of a byte-order mark the rest of the mark
    // must be skipped: counted in, it would make a nine-byte token and the answer would be
    // hijklmn. The NUL case passes its length, 16, because a plain literal would end at the NUL.
    const Case cases[] = {
        {"on a word's first letter", "abcdefg hijklmn op\n", 8, "hijklmn "},
        {"on the white space after the last word", "abcdefg hijklmn op\n", 18, "abcdefg "},
        {"after the last seven-letter word", "abcdefg hijklmn op\n", 15, "abcdefg "},
        {"inside a short word", "abcdefg hijklmn op\n", 17, "abcdefg "},
        {"inside a seven-letter word", "abcdefg hijklmn op\n", 9, "abcdefg "},
        {"three bytes into a ten-letter word", tenLetters, 6, "defghij "},
        {"four bytes into a ten-letter word", tenLetters, 7, "seventh "},
        {"the piece after 63 bytes of a long run", longRun, 0, "abcdefg "},
        {"on the first byte, no line end", "abcdefg", 0, "abcdefg "},
        {"inside a byte-order mark", BOM + "abcdefg hijklmn\n", 1, "abcdefg "},
        {"on a byte-order mark's first byte", BOM + "abcdefg hijklmn\n", 0, "abcdefg "},
        {"wrapping to a list with a byte-order mark", BOM + "abcdefg hi\n", 12, "abcdefg "},
        {"past a seven-byte token holding a NUL", std::string("abc\0efg hijklmn\n", 16), 0,
         "hijklmn "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(seedFrom(c.content, c.offset), c.seed) << c.what;
    }
}

TEST(FindSeedToken, ALoneSevenLetterWordIsFoundFromEveryOffset) {
    // lonelys fills bytes 15 to 21, so offsets from 16 on, trailing blanks included, must wrap to
    // reach it.
    const std::string content = "a be cat\tdove\r\nlonelys eagle six\n  ";
    for (long offset = 0; offset < static_cast<long>(content.size()); ++offset) {
        EXPECT_EQ(seedFrom(content, offset), "lonelys ") << "offset " << offset;
    }
}

// Any word longer than seven bytes has a seven-byte tail that an offset can
// land on, so only a list of shorter words holds no seed at all.
TEST(FindSeedToken, AListOfShorterWordsGivesNone) {
    const std::string none = "six abcdef a\tab\r\nabc\n  ";
    for (long offset = 0; offset < static_cast<long>(none.size()); ++offset) {
        EXPECT_EQ(seedFrom(none, offset), "<none>") << "offset " << offset;
    }
    EXPECT_EQ(seedFrom("", 0), "<none>");
}

// pickSeedWord reads dataDir + "wordlist.txt" relative to the working
// directory: each test runs in a scratch directory with dataDir "i18n/x/".
struct PickSeedWordTest : ::testing::Test {
    // Declared first because inDir is built from dir.path; members are destroyed in reverse, so
    // inDir goes before dir.
    TempDir dir;
    ScopedChdir inDir{dir.path};
    ScopedDataDir inList{"i18n/x/"};

    void writeList(const std::string& content) { writeFile(dir / "i18n/x/wordlist.txt", content); }
};

TEST_F(PickSeedWordTest, DrawsSevenLettersAndASpace) {
    writeList("at tea seat lonelys tease\n");
    for (unsigned seed = 1; seed <= 50; ++seed) {
        srand(seed);
        char out[SEED_BUFFER_SIZE];
        pickSeedWord(out);
        ASSERT_STREQ(out, "lonelys ");
    }
    EXPECT_STREQ(pathBuffer, "i18n/x/wordlist.txt");
}

TEST_F(PickSeedWordTest, EverySevenLetterWordCanBeDrawn) {
    // Eight of the 32 offsets lead to each word: 1 to 8 give bbbbbbb, while 25 to 31 and 0 give
    // aaaaaaa.
    writeList("aaaaaaa bbbbbbb ccccccc ddddddd\n");
    srand(7);
    std::set<std::string> drawn;
    for (int draw = 0; draw < 200; ++draw) {
        char out[SEED_BUFFER_SIZE];
        pickSeedWord(out);
        drawn.insert(out);
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"aaaaaaa ", "bbbbbbb ", "ccccccc ", "ddddddd "}));
}

using PickSeedWordDeathTest = PickSeedWordTest;

TEST_F(PickSeedWordDeathTest, AnUnusableListIsReportedAndEndsTheProgram) {
    struct Case {
        const char* what;
        const char* content;  // null: no file
        // A regular expression, hence the escaped dots in the table.
        const char* message;
    };
    const Case cases[] = {
        {"missing", nullptr, "i18n/x/wordlist\\.txt: the file cannot be opened"},
        {"empty", "", "i18n/x/wordlist\\.txt: the file is empty"},
        {"white space only", " \n\t\n", "i18n/x/wordlist\\.txt: it holds no word of seven letters"},
        {"only shorter words", "six abcdef\nab\n",
         "i18n/x/wordlist\\.txt: it holds no word of seven letters"},
    };
    for (const Case& c : cases) {
        // Clears the list of the case before, so null content means no file wherever that case
        // stands in the table.
        std::remove((dir / "i18n/x/wordlist.txt").c_str());
        if (c.content != nullptr) writeList(c.content);
        // The call runs in a child process, so its exit does not end the test run.
        EXPECT_EXIT(
            {
                char out[SEED_BUFFER_SIZE];
                pickSeedWord(out);
            },
            ::testing::ExitedWithCode(1), c.message)
            << c.what;
    }
}

}  // namespace
