#include "game/keyletters.h"

namespace {

constexpr uint32_t LATIN1_LETTERS_FROM = 0xC0;  // À
constexpr uint32_t LATIN1_END = 0x100;
constexpr uint32_t CAPITAL_OE = 0x152;           // Œ
constexpr uint32_t SMALL_OE = 0x153;             // œ
constexpr uint32_t CAPITAL_Y_DIAERESIS = 0x178;  // Ÿ, whose small ÿ is Latin-1
constexpr int FIRST_WORLD_KEY = 160;             // SDLK_WORLD_0, Latin-1's no-break space
constexpr int LAST_WORLD_KEY = 255;

// Latin-1 from À on, as the word lists fold each letter; "" where no list
// spells it. ä, ö and ü fold as German does, to two letters: French and
// Spanish keyboards type ü, ë and ï with a dead key, and the game, which
// skips the Compose table, sees the plain letter after it.
// clang-format off
constexpr const char* LATIN1_FOLDED[LATIN1_END - LATIN1_LETTERS_FROM] = {
    // À    Á    Â    Ã    Ä     Å    Æ     Ç
    "a", "a", "a", "a", "ae", "a", "ae", "c",
    // È    É    Ê    Ë    Ì    Í    Î    Ï
    "e", "e", "e", "e", "i", "i", "i", "i",
    // Ð   Ñ    Ò    Ó    Ô    Õ    Ö     ×
    "", "n", "o", "o", "o", "o", "oe", "",
    // Ø   Ù    Ú    Û    Ü     Ý    Þ   ß
    "", "u", "u", "u", "ue", "y", "", "ss",
    // à    á    â    ã    ä     å    æ     ç
    "a", "a", "a", "a", "ae", "a", "ae", "c",
    // è    é    ê    ë    ì    í    î    ï
    "e", "e", "e", "e", "i", "i", "i", "i",
    // ð   ñ    ò    ó    ô    õ    ö     ÷
    "", "n", "o", "o", "o", "o", "oe", "",
    // ø   ù    ú    û    ü     ý    þ   ÿ
    "", "u", "u", "u", "ue", "y", "", "y",
};
// clang-format on

KeyLetters lettersOf(const char* text) {
    KeyLetters letters{};
    for (int i = 0; i < 2 && text[i] != '\0'; ++i) letters.text[i] = text[i];
    return letters;
}

KeyLetters oneLetter(uint32_t letter) {
    KeyLetters letters{};
    letters.text[0] = static_cast<char>(letter);
    return letters;
}

}  // namespace

KeyLetters foldedLetters(uint32_t character) {
    if (character >= 'a' && character <= 'z') return oneLetter(character);
    if (character >= 'A' && character <= 'Z') return oneLetter(character - 'A' + 'a');
    if (character >= LATIN1_LETTERS_FROM && character < LATIN1_END)
        return lettersOf(LATIN1_FOLDED[character - LATIN1_LETTERS_FROM]);
    if (character == CAPITAL_OE || character == SMALL_OE) return lettersOf("oe");
    if (character == CAPITAL_Y_DIAERESIS) return lettersOf("y");
    return KeyLetters{};
}

KeyLetters keyLetters(int sym, uint32_t typed) {
    KeyLetters letters = foldedLetters(typed);
    if (letters.text[0] != '\0') return letters;
    if (sym >= 'a' && sym <= 'z') return oneLetter(static_cast<uint32_t>(sym));
    if (typed == 0 && sym >= FIRST_WORLD_KEY && sym <= LAST_WORLD_KEY)
        return foldedLetters(static_cast<uint32_t>(sym));
    return KeyLetters{};
}
