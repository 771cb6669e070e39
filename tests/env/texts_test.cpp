/*
 * Loads texts.ini files, both the shipped ones and small ones written to a scratch directory, and
 * checks what gameText and formatGameText then give. The loaded texts are state shared by the
 * whole process, so tests call clearTexts before reading another file and when they finish. Paths
 * such as i18n/x/ are relative, so each test first changes into the directory that holds them.
 */
#include "env/texts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "support/testutil.h"

namespace {

// The placeholders "{1}" ... "{9}" a text holds.
std::set<char> placeholders(const char* text) {
    std::set<char> found;
    for (const char* at = text; at[0] != '\0'; ++at) {
        // The tests run left to right and stop at the first mismatch, so a text ending in "{" or
        // "{1" is not read past its terminator.
        if (at[0] == '{' && at[1] >= '1' && at[1] <= '9' && at[2] == '}') found.insert(at[1]);
    }
    return found;
}

struct TextsTest : ::testing::Test {
    // Declared before inRoot, which changes into it.
    TempDir root;
    ScopedChdir inRoot{root.path};
    ~TextsTest() override { clearTexts(); }
};

// Each shipped language says every text, with the numbers British English
// puts in it: a new language brings all its texts, and none lacks a number.
TEST(ShippedTexts, EveryLanguageHasEveryTextWithItsNumbers) {
    ScopedChdir inData{sourcePath("data")};
    clearTexts();
    ASSERT_EQ(readTextsFile(FALLBACK_TEXTS), 1);
    std::set<char> english[TEXT_COUNT];
    for (int key = 0; key < TEXT_COUNT; ++key) {
        ASSERT_STRNE(gameText(static_cast<TextKey>(key)), "") << TEXT_KEYS[key];
        // Kept as a set, so a translation may reorder or repeat its placeholders but not drop or
        // add one.
        english[key] = placeholders(gameText(static_cast<TextKey>(key)));
    }
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator("i18n")) {
        const std::string file = entry.path() / TEXTS_FILE;
        SCOPED_TRACE(file);
        // Without this, a text the language lacks would still show the one read before it, and the
        // gap would go unseen.
        clearTexts();
        ASSERT_EQ(readTextsFile(file.c_str()), 1);
        ++languages;
        for (int key = 0; key < TEXT_COUNT; ++key) {
            const char* text = gameText(static_cast<TextKey>(key));
            EXPECT_STRNE(text, "") << TEXT_KEYS[key];
            EXPECT_EQ(placeholders(text), english[key]) << TEXT_KEYS[key];
        }
    }
    // Guards against a loop that passes because it found few or no directories.
    EXPECT_GE(languages, 6);
    clearTexts();
}

TEST_F(TextsTest, ALanguageLackingATextShowsTheEnglishOne) {
    writeFile(root / "i18n/en_GB/texts.ini", "paused = Paused\nend_solved = Solved\n");
    // Holds a byte order mark, a comment, CRLF line ends, tabs and spaces around the value, an
    // unknown key and a line without "=". None of them stops the reading, and "Pausa" comes out
    // trimmed.
    writeFile(root / "i18n/x/texts.ini",
              "\xEF\xBB\xBF; a comment\r\npaused\t=\t Pausa \r\nnot_a_key = x\nend_solved\n");
    ScopedDataDir inX{"i18n/x/"};
    loadTexts();
    EXPECT_STREQ(gameText(TEXT_PAUSED), "Pausa");
    EXPECT_STREQ(gameText(TEXT_END_SOLVED), "Solved");  // its line has no "="
    EXPECT_STREQ(gameText(TEXT_HELP_TITLE), "");         // in neither file
}

// Missing files are no failure for the caller: each text reads as an empty string, not null, and
// the trace names the file.
TEST_F(TextsTest, WithoutTheFilesTheTextsAreEmptyAndSaidInTheTrace) {
    ScopedDataDir inX{"i18n/x/"};
    const std::string said = capturedStderr([] { loadTexts(); });
    EXPECT_NE(said.find("texts i18n/x/texts.ini: "), std::string::npos) << said;
    for (int key = 0; key < TEXT_COUNT; ++key) EXPECT_STREQ(gameText(static_cast<TextKey>(key)), "");
}

TEST_F(TextsTest, NumbersGoInTheirPlaceholdersAndNothingElseIsAFormat) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"{1} of {2} words", "7 of 16 words"},
        {"{2} words, {1} found", "16 words, 7 found"},
        {"{3} stays, %s and %n too", "{3} stays, %s and %n too"},
        {"{1", "{1"},
        {"", ""},
    };
    // The first number is for {1}, wherever it stands in the text. With two numbers given, {3} has
    // none and stays as written.
    const char* const numbers[] = {"7", "16"};
    for (const auto& c : cases) {
        writeFile(root / "texts.ini", std::string("end_found = ") + c.text + "\n");
        clearTexts();
        ASSERT_EQ(readTextsFile((root / "texts.ini").c_str()), 1);
        char shown[TEXT_SIZE];
        formatGameText(shown, sizeof shown, TEXT_END_FOUND, numbers, 2);
        EXPECT_STREQ(shown, c.shown) << c.text;
    }
    // A small buffer is filled and terminated.
    char small[6];
    formatGameText(small, sizeof small, TEXT_END_FOUND, numbers, 2);
    // The last case above left end_found empty.
    EXPECT_STREQ(small, "");
    writeFile(root / "texts.ini", "end_found = {1} of {2} words\n");
    clearTexts();
    readTextsFile((root / "texts.ini").c_str());
    formatGameText(small, sizeof small, TEXT_END_FOUND, numbers, 2);
    // Five characters and the terminator fill the six bytes; the rest of "7 of 16 words" is cut
    // off.
    EXPECT_STREQ(small, "7 of ");
}

}  // namespace
