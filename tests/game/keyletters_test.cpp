/*
 * Checks how a released key becomes the plain a to z letters of the word lists, given its keysym
 * and the character its press typed. The first test goes through keys of real layouts, where the
 * two may disagree; the second walks the Latin-1 folding table underneath. An empty result means
 * the key types no letter.
 */
#include "game/keyletters.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Returning a std::string makes the checks compare the characters themselves, not addresses.
std::string letters(int sym, uint32_t typed) { return keyLetters(sym, typed).text; }

// What keyboards of the languages played here send (sdl12-compat under X:
// the release's keysym, and the character the press typed).
TEST(KeyLettersTest, KeysTypeTheLettersTheWordListsSpell) {
    // A typed value of 0 means that no character is known for the press.
    struct Case {
        const char* what;
        int sym;
        uint32_t typed;
        const char* letters;
    };
    // A typed accented letter or ligature decides whatever the key: the 2 key with 0xE9 gives e,
    // and o with 0x153 gives oe. If the character folds to nothing, a key from a to z still gives
    // its own letter, as with Ctrl, the euro or a Russian layout. An accented key falls back on
    // its keysym only when nothing typed is known: 228 with 0 gives ae, but 223 with a question
    // mark gives nothing.
    const Case cases[] = {
        {"a", 'a', 'a', "a"},
        {"Shift+a", 'a', 'A', "a"},
        {"Ctrl+a", 'a', 0x01, "a"},
        {"a with nothing typed known", 'a', 0, "a"},
        {"the a key of a Russian layout", 'a', 0x444, "a"},
        {"AltGr+e, the euro", 'e', 0x20AC, "e"},
        {"German \xC3\xA4", 228, 0xE4, "ae"},
        {"German Shift+\xC3\xA4", 228, 0xC4, "ae"},
        {"German \xC3\xB6", 246, 0xF6, "oe"},
        {"German \xC3\xBC", 252, 0xFC, "ue"},
        {"German \xC3\x9F", 223, 0xDF, "ss"},
        {"German \xC3\xA4 with nothing typed known", 228, 0, "ae"},
        {"German Shift+\xC3\x9F, a question mark", 223, '?', ""},
        {"French \xC3\xA9 on the 2 key", '2', 0xE9, "e"},
        {"French \xC3\xA8 on the 7 key", '7', 0xE8, "e"},
        {"French \xC3\xA7 on the 9 key", '9', 0xE7, "c"},
        {"French \xC3\xA0 on the 0 key", '0', 0xE0, "a"},
        {"French Shift+2, the digit", '2', '2', ""},
        {"the 2 key with nothing typed known", '2', 0, ""},
        {"French \xC3\xB9", 249, 0xF9, "u"},
        {"French Shift+\xC3\xB9, a per cent sign", 249, '%', ""},
        {"French AltGr+o, \xC5\x93", 'o', 0x153, "oe"},
        {"French AltGr+Shift+o, \xC5\x92", 'o', 0x152, "oe"},
        {"French AltGr+a, \xC3\xA6", 'a', 0xE6, "ae"},
        {"a dead key, as the game sees it", SDLK_UNKNOWN, '^', ""},
        {"\xC5\x93 on a key SDL has no keysym for", SDLK_UNKNOWN, 0x153, "oe"},
        {"Italian \xC3\xA8", 232, 0xE8, "e"},
        {"Italian Shift+\xC3\xA8, \xC3\xA9", 232, 0xE9, "e"},
        {"Italian Shift+\xC3\xB2, \xC3\xA7", 242, 0xE7, "c"},
        {"Spanish \xC3\xB1", 241, 0xF1, "n"},
        {"Spanish \xC3\xA7", 231, 0xE7, "c"},
        {"Portuguese \xC3\xA7", 231, 0xE7, "c"},
        {"Portuguese \xC2\xBA, an ordinal sign", 186, 0xBA, ""},
        {"Portuguese Shift+\xC2\xBA, \xC2\xAA", 186, 0xAA, ""},
        {"\xC3\xA3 composed on a key SDL has no keysym for", SDLK_UNKNOWN, 0xE3, "a"},
        {"\xC3\xB5 composed on the o key", 'o', 0xF5, "o"},
        {"\xC3\xBF", 255, 0, "y"},
        {"\xC5\xB8", SDLK_UNKNOWN, 0x178, "y"},
        {"a capital keysym, which SDL never sends", 'S', 0, ""},
        {"\xC2\xA7", 167, 0, ""},
        {"\xC3\x97", 215, 0, ""},
        {"\xC3\xB7", 247, 0, ""},
        {"\xC3\xB8, in no word list", 248, 0xF8, ""},
        {"\xC3\xB0, in no word list", 240, 0, ""},
        {"\xC3\xBE, in no word list", 254, 0, ""},
        {"a letter beyond Latin-1 (\xC4\x8D)", SDLK_UNKNOWN, 0x10D, ""},
        {"a digit", '5', '5', ""},
    };
    for (const Case& c : cases) EXPECT_EQ(letters(c.sym, c.typed), c.letters) << c.what;
}

// The table itself: every Latin-1 letter folds to one or two of a–z, as
// its capital does, and nothing else in 160–255 types a letter.
TEST(KeyLettersTest, Latin1CapitalsAndSmallLettersFoldAlike) {
    for (uint32_t character = 160; character < 256; ++character) {
        const std::string folded = foldedLetters(character).text;
        // Two is the longest result, as ß gives ss. An empty one passes too, for signs such as ×
        // and for letters like ø that no word list uses.
        EXPECT_LE(folded.size(), 2u) << character;
        for (char letter : folded) EXPECT_TRUE(letter >= 'a' && letter <= 'z') << character;
        // Below 0xC0 nothing may fold, not even the ordinal signs ª and º, which look like
        // letters.
        if (character < 0xC0) {
            EXPECT_EQ(folded, "") << character;
        } else if (character < 0xDF && character != 0xD7) {
            // A Latin-1 capital lies 0x20 below its small letter: 0xC4 and 0xE4 both give ae. The
            // range stops before 0xDF because ß has no such partner, 0xFF being ÿ, and it leaves
            // out 0xD7 because × is a sign, not a capital.
            EXPECT_EQ(folded, foldedLetters(character + 0x20).text) << character;
        }
    }
}

}  // namespace
