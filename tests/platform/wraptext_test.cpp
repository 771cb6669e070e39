#include "platform/wraptext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string wrapped(const std::string& text, int lineChars) {
    char out[512];
    wrapText(text.c_str(), lineChars, out, sizeof out);
    return out;
}

TEST(WrapText, BreaksAtSpacesAndInsideWordsLongerThanALine) {
    struct Case {
        const char* text;
        int lineChars;
        const char* lines;
    };
    const Case cases[] = {
        {"short", 10, "short"},
        {"abcde fghi", 10, "abcde fghi"},  // exactly a line
        {"abcde fghij", 10, "abcde\nfghij"},
        {"aa bb cc dd ee ff", 5, "aa bb\ncc dd\nee ff"},
        {"", 10, ""},
        {"a  b", 10, "a  b"},             // spaces inside a line stay as they are
        {"  abcde  fg", 5, "abcde\nfg"},  // none starts a line
        {"ab\ncd ef", 5, "ab\ncd ef"},
        {"abcdefghijklmnopqrstuvwxy", 10, "abcdefghij\nklmnopqrst\nuvwxy"},
        // A word longer than a line starts one; the next word follows it.
        {"abc defghijklmno pq", 10, "abc\ndefghijklm\nno pq"},
        // A path breaks after a slash in the line's second half, else
        // where the line ends.
        {"in /home/someone/games/deep", 10, "in\n/home/\nsomeone/\ngames/deep"},
        {"/a/bcdefghijklmno", 10, "/a/bcdefgh\nijklmno"},
        // Code points are counted and never split.
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 \xC3\xA4\xC3\xA4", 6,
         "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\n\xC3\xA4\xC3\xA4"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", 2,
         "\xC3\xA4\xC3\xA4\n\xC3\xA4\xC3\xA4\n\xC3\xA4"},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapped(c.text, c.lineChars), c.lines) << c.text;
}

TEST(WrapText, StaysInItsBuffer) {
    char small[8];
    wrapText("abcdefghijkl", 4, small, sizeof small);
    EXPECT_STREQ(small, "abcd\nef");
    // Twice the text and a terminator hold the most breaks there can be.
    const std::string text(1023, 'x');
    char out[2 * 1023 + 1];
    wrapText(text.c_str(), 1, out, sizeof out);
    EXPECT_EQ(std::string(out).size(), 2u * 1023 - 1);
    EXPECT_EQ(std::string(out).substr(0, 4), "x\nx\n");
}

}  // namespace
