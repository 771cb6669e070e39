/*
 * Checks how button areas are read from a configuration file and how a click is matched against an
 * area. Most tests write a real file, let the reader change the global table buttonAreas, and
 * compare that table and the text sent to stderr with what is expected. The last two call the line
 * parser and the hit test directly, without a file. Since the table is shared, tests that read
 * several accepted lines in turn must reset it before each case.
 */
#include "env/buttons.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "support/buttons.h"
#include "support/records.h"
#include "support/testutil.h"

namespace {

// Areas are compared as text, which also shows them when a check fails.
std::string describe(const ButtonArea& a) {
    return std::to_string(a.x) + ' ' + std::to_string(a.y) + ' ' + std::to_string(a.w) + ' ' +
           std::to_string(a.h);
}

// Holds what the file tests share: a record of the global table and a temporary directory for the
// files.
struct ButtonConfigTest : ::testing::Test {
    KeepRecord<decltype(buttonAreas)> keepButtons{buttonAreas};
    TempDir dir;

    // Reads `content` as config.ini and returns what was traced.
    std::string readConfig(const std::string& content) {
        // Cases in a loop reuse this one path, so the write must replace the previous content
        // entirely.
        writeFile(dir / "config.ini", content);
        return capturedStderr([this] { readButtonConfig((dir / "config.ini").c_str()); });
    }
};

// One expected difference from the default table, so a case names only the entries its file should
// alter.
struct Change {
    ButtonIndex button;
    ButtonArea area;
};

// A key counts at the start of a line after blanks, in capitals or not, and as a mere prefix:
// "newer" sets the entry for "new". After the "=" come four whole numbers parted by white space,
// and what follows the fourth is ignored. A line that breaks these rules leaves the entry as it
// was.
TEST_F(ButtonConfigTest, LinesReplaceTheEntryOfTheKeyTheyBeginWith) {
    // One semicolon and 78 letters make 79 bytes, with no line feed. The cases built on it show
    // that a long line is taken in pieces of 79 bytes: text from byte 80 on is read as a line of
    // its own, even after a comment.
    const std::string comment79 = ";" + std::string(78, 'c');
    // The setting takes 15 bytes and 64 spaces fill it up to 79, so a key appended to it starts
    // exactly at the next piece.
    const std::string enter79 = "enter = 1 2 3 4" + std::string(79 - 15, ' ');
    struct Case {
        const char* what;
        std::string content;
        std::vector<Change> changes;  // all other entries keep their defaults
    };
    // The limits are tried from both sides: 2147483647 is taken and 2147483648 is not. In the case
    // of three "enter" lines the last has only one number, so the second one stands. A byte-order
    // mark is skipped at the start of the file alone; before a later line it hides the key.
    const Case cases[] = {
        {"no spaces", "enter=1 2 3 4\n", {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"indented by a tab", "\tenter = 1 2 3 4\n", {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"text before the =", "enter button = 1 2 3 4\n", {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"signs and zero", "solve = -5 -0 +7 9\n", {{BUTTON_SOLVE, {-5, 0, 7, 9}}}},
        {"text after the fourth number",
         "quit = 1 2 3 4 and more\n",
         {{BUTTON_QUIT, {1, 2, 3, 4}}}},
        {"last line without a line feed",
         "new = 1 2 3 4\nclear = 5 6 7 8",
         {{BUTTON_NEW, {1, 2, 3, 4}}, {BUTTON_CLEAR, {5, 6, 7, 8}}}},
        {"carriage-return line ends",
         "new = 1 2 3 4\r\nshuffle = 5 6 7 8\r\n",
         {{BUTTON_NEW, {1, 2, 3, 4}}, {BUTTON_SHUFFLE, {5, 6, 7, 8}}}},
        {"the last valid line counts",
         "enter = 1 2 3 4\nenter = 5 6 7 8\nenter = 9\n",
         {{BUTTON_ENTER, {5, 6, 7, 8}}}},
        {"a key is a prefix", "[buttons]\nnewer = 1 2 3 4\n", {{BUTTON_NEW, {1, 2, 3, 4}}}},
        {"the largest int",
         "enter = -5 0 2147483647 2147483647\n",
         {{BUTTON_ENTER, {-5, 0, 2147483647, 2147483647}}}},
        {"three numbers", "enter = 1 2 3\n", {}},
        {"commas", "enter = 1, 2, 3, 4\n", {}},
        {"no =", "enter 1 2 3 4\n", {}},
        {"a key in capitals",
         "Enter = 1 2 3 4\nCLEAR = 5 6 7 8\nsHuFfLe = 9 9 9 9\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}},
          {BUTTON_CLEAR, {5, 6, 7, 8}},
          {BUTTON_SHUFFLE, {9, 9, 9, 9}}}},
        {"tabs for spaces", "\tenter\t=\t1\t2\t3\t4\t\n", {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"capitals, tabs and a carriage return",
         "Enter\t=\t1\t2\t3\t4\r\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"a colon for =", "enter: 1 2 3 4\n", {}},
        {"a comment", "; enter = 1 2 3 4\n  ;clear = 1 2 3 4\n", {}},
        {"too large for an int", "enter = 2147483648 2 3 4\n", {}},
        {"too small for an int", "enter = 1 2 3 -2147483649\n", {}},
        {"far too large for a long", "enter = 1 99999999999999999999999 3 4\n", {}},
        {"a comment of 79 bytes, then a key",
         comment79 + "enter = 1 2 3 4\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"a comment of 79 bytes, then no key", comment79 + "xenter = 1 2 3 4\n", {}},
        {"a comment of exactly 79 bytes",
         comment79 + "\nenter = 1 2 3 4\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"a line of 79 bytes, then a key",
         enter79 + "clear = 5 6 7 8\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}}, {BUTTON_CLEAR, {5, 6, 7, 8}}}},
        {"an empty file", "", {}},
        {"a byte-order mark before the first key",
         "\xEF\xBB\xBF"
         "enter = 1 2 3 4\n",
         {{BUTTON_ENTER, {1, 2, 3, 4}}}},
        {"a byte-order mark elsewhere",
         "new = 5 6 7 8\n\xEF\xBB\xBF"
         "enter = 1 2 3 4\n",
         {{BUTTON_NEW, {5, 6, 7, 8}}}},
    };
    for (const Case& c : cases) {
        // Without this, an area set by the previous case could pass for a result of this one.
        resetButtonAreas();
        readConfig(c.content);
        // The expected table starts as the defaults and takes the case's changes on top. Comparing
        // it in full also catches a line that alters the wrong button.
        ButtonEntry expected[BUTTON_COUNT];
        memcpy(expected, DEFAULT_BUTTON_AREAS, sizeof expected);
        for (const Change& change : c.changes) expected[change.button].area = change.area;
        for (int button = 0; button < BUTTON_COUNT; ++button) {
            // Reading may replace areas but must leave the keys alone, since later lines are
            // matched by them.
            EXPECT_STREQ(buttonAreas[button].key, DEFAULT_BUTTON_AREAS[button].key);
            EXPECT_EQ(describe(buttonAreas[button].area), describe(expected[button].area))
                << c.what << ": " << buttonAreas[button].key;
        }
    }
}

TEST_F(ButtonConfigTest, ReadingTracesThePath) {
    std::string trace = readConfig("enter = 1 2 3 4\n");
    // The whole trace is compared, so a valid line must add no message of its own.
    EXPECT_EQ(trace, "loading configuration from " + (dir / "config.ini") + "\n");
}

// A missing file does not even produce the "loading" line. The table is not reset here, so the
// test relies on it holding the defaults when it starts.
TEST_F(ButtonConfigTest, NoFileKeepsTheDefaultsSilently) {
    EXPECT_EQ(capturedStderr([this] { readButtonConfig((dir / "config.ini").c_str()); }), "");
    for (int button = 0; button < BUTTON_COUNT; ++button) {
        EXPECT_EQ(describe(buttonAreas[button].area), describe(DEFAULT_BUTTON_AREAS[button].area))
            << buttonAreas[button].key;
    }
}

// A directory, a FIFO or a device is treated as missing: reading neither
// blocks nor runs on without end. A file far larger than any configuration
// is not read either, and the player who wrote it is told.
TEST_F(ButtonConfigTest, OnlyARegularFileOfASaneSizeIsRead) {
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here, so a
    // reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
    // Grows by lines of 16 bytes until it is just past the limit. The lines are valid on purpose:
    // if even the first were read, the area of "enter" would change and the check at the end of
    // the loop would fail.
    std::string huge;
    while (huge.size() <= CONFIG_MAX_BYTES) huge += "enter = 1 2 3 4\n";
    writeFile(dir / "huge.ini", huge);
    // The device /dev/zero never reports an end, so it stands for input that a plain reading loop
    // would follow forever.
    for (std::string path : {dir.path, dir / "fifo", std::string("/dev/zero"), dir / "huge.ini"}) {
        const std::string said = capturedStderr([&path] { readButtonConfig(path.c_str()); });
        if (path == dir / "huge.ini") {
            EXPECT_EQ(said, path + " is not read: it is larger than " +
                                std::to_string(CONFIG_MAX_BYTES) +
                                " bytes; the built-in button areas stay\n");
        } else {
            // Only the oversized file earns a message; the directory, the FIFO and the device stay
            // as silent as a missing file.
            EXPECT_EQ(said, "") << path;
        }
        EXPECT_EQ(describe(buttonAreas[BUTTON_ENTER].area),
                  describe(DEFAULT_BUTTON_AREAS[BUTTON_ENTER].area))
            << path;
    }
}

// An area no click can reach would leave its button dead (no New, no Quit):
// the line is refused with the reason, and the entry keeps what it had.
TEST_F(ButtonConfigTest, AreasNoClickCanReachAreRefused) {
    // The edges do not count as inside, so an area needs a width and a height of at least 2. With
    // y 10 and height 2 the only row left is 11; with height 1 there is none.
    const std::string tooThin = "a click must fall strictly inside";
    const std::string outside = "it lies wholly outside the 800 x 600 window";
    struct Case {
        const char* line;
        const std::string* reason;  // null: taken
    };
    // The window's last column is 799 and its last row 599, and the inside starts one past the
    // given x and y. So y 599 begins at row 600 and is refused, while x 798 still offers column
    // 799. The last two rows lie at the ends of the int range: 2147483647 + 2147483647 does not
    // fit an int, and the line must be judged correctly all the same.
    const Case cases[] = {
        {"new = 0 0 0 0", &tooThin},
        {"new = 10 10 -20 30", &tooThin},
        {"new = 10 10 30 -1", &tooThin},
        {"new = 10 10 1 30", &tooThin},
        {"new = 10 10 30 2", nullptr},
        {"new = -50 0 50 30", &outside},  // its inside ends at x -1
        {"new = -50 0 51 30", nullptr},   // x 0 is inside
        {"new = 799 0 50 30", &outside},  // its inside starts at x 800
        {"new = 798 0 50 30", nullptr},
        {"new = 0 599 50 30", &outside},
        {"new = 0 -30 50 30", &outside},
        {"new = 5000 5000 40 40", &outside},
        {"new = -2147483648 0 2147483647 30", &outside},
        {"new = 2147483647 0 2147483647 30", &outside},
    };
    for (const Case& c : cases) {
        resetButtonAreas();
        // An earlier valid line stands when a later one is refused.
        const std::string said = readConfig("new = 1 2 3 4\n" + std::string(c.line) + "\r\n");
        // The line was written with "\r\n" after it, but the message quotes it without them.
        const std::string refusal = "ignoring button line \"" + std::string(c.line) + "\": ";
        if (c.reason == nullptr) {
            EXPECT_EQ(said.find(refusal), std::string::npos) << said;
            // Any area other than the first line's shows that the second line was taken; its exact
            // numbers are not compared here.
            EXPECT_NE(describe(buttonAreas[BUTTON_NEW].area), "1 2 3 4") << c.line;
        } else {
            // Searched for rather than compared whole, because the trace also holds the line about
            // loading. The reason must follow the quoted line directly.
            EXPECT_NE(said.find(refusal + *c.reason), std::string::npos) << said;
            EXPECT_EQ(describe(buttonAreas[BUTTON_NEW].area), "1 2 3 4") << c.line;
        }
    }
}

// A line that names a key but cannot be read is refused, and the trace
// says why, so a player who edited config.ini learns what to mend. Lines
// that name no key (a section heading, another program's setting) pass
// without a word.
TEST_F(ButtonConfigTest, UnreadableLinesOfAKeyAreTracedWithTheReason) {
    struct Case {
        const char* line;
        const char* reason;  // null: no trace
    };
    // Each reason names the particular fault: the count of numbers found, or the very word that
    // could not be read, such as "ten". The last two lines belong to no button and must not be
    // reported.
    const Case cases[] = {
        {"enter: 10 10 100 100", "it has no \"=\" between the key and the four numbers x y w h"},
        {"Enter 10 10 100 100", "it has no \"=\" between the key and the four numbers x y w h"},
        {"enter = 10, 10, 100, 100",
         "its numbers are separated by \",\"; write x y w h with white space between"},
        {"enter = 10 10 100", "it has 3 of the four numbers x y w h after \"=\""},
        {"enter =", "it has 0 of the four numbers x y w h after \"=\""},
        {"enter = 10 ten 100 100", "\"ten\" is not a whole number"},
        {"enter = 10 10 - 100", "\"-\" is not a whole number"},
        {"enter = 10 10 2147483648 100", "2147483648 is out of the range of a 32-bit number"},
        {"[buttons]", nullptr},
        {"volume = 10", nullptr},
    };
    for (const Case& c : cases) {
        resetButtonAreas();
        // An earlier valid line stands when a later one is refused.
        const std::string said = readConfig("enter = 1 2 3 4\n" + std::string(c.line) + "\r\n");
        const std::string loading = "loading configuration from " + (dir / "config.ini") + "\n";
        // Comparing the complete trace also rules out a second message about the same line, or one
        // about the valid line before it.
        EXPECT_EQ(said, c.reason == nullptr ? loading
                                            : loading + "ignoring button line \"" + c.line +
                                                  "\": " + c.reason + "\n");
        EXPECT_EQ(describe(buttonAreas[BUTTON_ENTER].area), "1 2 3 4") << c.line;
    }
}

// The key is not looked at here, so "x" serves as well as a real one. What counts is the text
// after the first "=", which is why "x = b = 1 2 3 4" fails.
TEST(ParseButtonLine, ReadsFourIntegersAfterTheFirstEquals) {
    // None of the accepted cases yields these four values together, so they show that a failed
    // parse wrote nothing. "1 2 3 2147483648" fails only at its fourth number, and the first three
    // must not have reached the area by then.
    constexpr ButtonArea untouched = {-1, -1, -1, -1};
    struct Case {
        const char* line;
        int result;
        ButtonArea area;
    };
    // A sign starts a new number even without a space, so "1-2+3 4" reads as 1, -2, 3 and 4, but a
    // sign standing alone is no number. Reading "4.5" stops at the point and keeps 4, while "0x1"
    // gives 0 and then fails at the "x".
    const Case cases[] = {
        {"enter=1 2 3 4", 1, {1, 2, 3, 4}},
        {"x = 1\n2\t3\v4", 1, {1, 2, 3, 4}},
        {"x = 1 2 3 4 = 5 6 7 8", 1, {1, 2, 3, 4}},
        {"x = 1 2 3 4.5", 1, {1, 2, 3, 4}},
        {"x =1-2+3 4", 1, {1, -2, 3, 4}},
        {"x = b = 1 2 3 4", 0, untouched},
        {"x 1 2 3 4", 0, untouched},
        {"x = ", 0, untouched},
        {"x = 1 2 3 - 4", 0, untouched},
        {"x = 0x1 2 3 4", 0, untouched},
        {"x = 1 2 3 2147483648", 0, untouched},
        {"x = -2147483649 2 3 4", 0, untouched},
    };
    for (const Case& c : cases) {
        ButtonArea area = untouched;
        // A value that is neither 0 nor 1, so a result that was never set cannot pass for an
        // answer.
        int result = -1;
        // The capture keeps messages about bad lines out of the test's own output. Its text is
        // dropped here, and the result comes out through the captured reference.
        capturedStderr([&] { result = parseButtonLine(&area, c.line); });
        EXPECT_EQ(result, c.result) << c.line;
        EXPECT_EQ(describe(area), describe(c.area)) << c.line;
    }
}

TEST(InsideArea, EdgesAndEverythingBeyondAreOutside) {
    // The points tried below follow from this default area, which spans x 612 to 678 and y 0 to
    // 30. If the default moves, they must move with it.
    const ButtonArea solve = DEFAULT_BUTTON_AREAS[BUTTON_SOLVE].area;
    struct Case {
        ButtonArea area;
        int px;
        int py;
        int inside;
    };
    // The four corner points lie one pixel within the edges, and points on the edges themselves
    // are outside. A size of 2 x 2 leaves the single point 1,1, and zero or negative sizes leave
    // none. With x 2147483640 and width 100 the right edge is past the largest int, so a sum that
    // wrapped round would wrongly put 2147483647 outside.
    const Case cases[] = {
        {solve, 613, 1, 1},
        {solve, 677, 29, 1},
        {solve, 613, 29, 1},
        {solve, 677, 1, 1},
        {solve, 640, 15, 1},
        {solve, 612, 15, 0},
        {solve, 678, 15, 0},
        {solve, 640, 0, 0},
        {solve, 640, 30, 0},
        {solve, 611, -1, 0},
        {{0, 0, 1, 1}, 0, 0, 0},
        {{0, 0, 1, 100}, 0, 50, 0},
        {{0, 0, 100, 1}, 50, 0, 0},
        {{0, 0, 2, 2}, 1, 1, 1},
        {{10, 10, 0, 5}, 10, 12, 0},
        {{10, 10, -5, -5}, 8, 8, 0},
        // A rectangle reaching past the int range still has an inside.
        {{2147483640, 0, 100, 10}, 2147483647, 5, 1},
        {{-2147483647 - 1, 0, -10, 10}, -2147483647 - 1, 5, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(insideArea(c.area.x, c.area.y, c.area.w, c.area.h, c.px, c.py), c.inside)
            << describe(c.area) << " at " << c.px << ',' << c.py;
    }
}

}  // namespace
