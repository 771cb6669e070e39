// The words the game shows besides its painted art: help, pause and the end
// of a game, in the player's language. Each language's data directory holds
// them in "texts.ini" ("key = text", UTF-8, ";" starts a comment); a key a
// language lacks is shown in British English, from i18n/en_GB/texts.ini.
#pragma once

#include <cstddef>

constexpr const char* TEXTS_FILE = "texts.ini";
constexpr const char* FALLBACK_TEXTS = "i18n/en_GB/texts.ini";
constexpr long TEXTS_MAX_BYTES = 64L * 1024;
constexpr int TEXT_SIZE = 256;  // one text, its terminator included

enum TextKey {
    TEXT_PAUSED,
    TEXT_PAUSED_RESUME,
    TEXT_HELP_TITLE,
    TEXT_HELP_GOAL,
    TEXT_HELP_CARRY,
    TEXT_HELP_DOUBLE,
    TEXT_HELP_KEY_LETTERS,
    TEXT_HELP_KEY_RETURN,
    TEXT_HELP_KEY_SPACE,
    TEXT_HELP_KEY_CLEAR,
    TEXT_HELP_KEY_FULL_SCREEN,
    TEXT_HELP_KEY_PAUSE,
    TEXT_HELP_KEY_HELP,
    TEXT_HELP_BUTTONS_GAME,
    TEXT_HELP_BUTTONS_GUESS,
    TEXT_HELP_CLOSE,
    TEXT_END_TIME_UP,
    TEXT_END_SOLVED,
    TEXT_END_ALL_FOUND,
    TEXT_END_FOUND,
    TEXT_END_POINTS,
    TEXT_END_POINTS_DOUBLED,
    TEXT_END_CARRIES,
    TEXT_END_NO_CARRY,
    TEXT_END_NEW_BEST,
    TEXT_END_RANK_2,
    TEXT_END_RANK_3,
    TEXT_END_RANK,
    TEXT_END_BEST_SO_FAR,
    TEXT_SCORES_TITLE,
    TEXT_SCORES_NONE,
    TEXT_SCORES_POINTS,
    TEXT_SCORES_WORDS,
    TEXT_SCORES_SEED,
    TEXT_SCORES_WHEN,
    TEXT_SCORES_EVERY,
    TEXT_SCORES_GAMES,
    TEXT_SCORES_GAMES_ONE,  // the same when the first number is 1
    TEXT_SCORES_FOUND,
    TEXT_SCORES_FOUND_ONE,
    TEXT_SCORES_TIME,
    TEXT_SCORES_BEST_RUNNING,
    TEXT_SCORES_CLOSE,
    TEXT_COUNT
};

// The key of each text in texts.ini, in TextKey order.
extern const char* const TEXT_KEYS[TEXT_COUNT];

// Reads the data directory's texts, then the fallback's for what it lacks.
// A missing or unreadable file is traced; the texts it lacks stay empty.
void loadTexts();

// The text of `key` (empty when no file gave it).
const char* gameText(TextKey key);

// Copies the text of `key` into `out` (bounded, always terminated) with
// "{1}" ... "{9}" replaced by `args[0]` ... `args[8]`; a placeholder beyond
// `count` stays as it is. Texts come from files, so they are never used as
// printf formats.
void formatGameText(char* out, size_t size, TextKey key, const char* const* args, int count);

// Reads texts from the file at `path` into the keys still empty; 1 when it
// was read. For loadTexts and the tests.
int readTextsFile(const char* path);

// Empties every text.
void clearTexts();
