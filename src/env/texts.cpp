/*
 * Fills one fixed table of texts from "key = text" files and hands them out by TextKey, as they
 * are or with arguments put in. A filled entry is not overwritten until clearTexts, so the order
 * of the reads decides which text wins. Before a load every lookup gives an empty string.
 */
#include "env/texts.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "env/datadir.h"
#include "platform/datafile.h"
#include "platform/report.h"

// The position here is the TextKey value. An entry left out shifts those after it and leaves a
// null pointer at the end, which strcmp must not get.
const char* const TEXT_KEYS[TEXT_COUNT] = {
    "paused",
    "paused_resume",
    "help_title",
    "help_goal",
    "help_carry",
    "help_double",
    "help_key_letters",
    "help_key_return",
    "help_key_space",
    "help_key_clear",
    "help_key_full_screen",
    "help_key_pause",
    "help_key_help",
    "help_buttons_game",
    "help_buttons_guess",
    "help_close",
    "end_time_up",
    "end_solved",
    "end_all_found",
    "end_found",
    "end_points",
    "end_points_doubled",
    "end_carries",
    "end_no_carry",
    "end_new_best",
    "end_rank_2",
    "end_rank_3",
    "end_rank",
    "end_best_so_far",
    "scores_title",
    "scores_none",
    "scores_points",
    "scores_words",
    "scores_seed",
    "scores_when",
    "scores_every",
    "scores_games",
    "scores_games_one",
    "scores_found",
    "scores_found_one",
    "scores_time",
    "scores_best_running",
    "scores_close",
};

namespace {

// An empty first byte marks a text as not yet given.
char texts[TEXT_COUNT][TEXT_SIZE];

// A line is a key, "=", and the text to its end; white space around both
// is dropped.
constexpr int LINE_SIZE = 1024;

// Works in place: the result points into the caller's buffer.
char* trim(char* text) {
    while (isspace(static_cast<unsigned char>(*text))) ++text;
    size_t length = strlen(text);
    while (length > 0 && isspace(static_cast<unsigned char>(text[length - 1]))) --length;
    text[length] = '\0';
    return text;
}

void readTextLine(char* line) {
    char* text = trim(line);
    if (*text == '\0' || *text == ';') return;
    // The first "=" splits the line, so the text itself may hold more of them.
    char* equals = strchr(text, '=');
    if (equals == nullptr) return;
    *equals = '\0';
    const char* key = trim(text);
    const char* value = trim(equals + 1);
    for (int i = 0; i < TEXT_COUNT; ++i) {
        // An empty value leaves its entry open, so the fallback can still fill it.
        if (strcmp(key, TEXT_KEYS[i]) == 0 && texts[i][0] == '\0') {
            snprintf(texts[i], TEXT_SIZE, "%s", value);
            return;
        }
    }
}

}  // namespace

int readTextsFile(const char* path) {
    DataFile file = openDataFile(path, TEXTS_MAX_BYTES);
    if (file.file == nullptr) {
        traceLog("texts %s: %s", path, file.problem);
        return 0;
    }
    skipByteOrderMark(file.file);
    char line[LINE_SIZE];
    while (fgets(line, sizeof line, file.file) != nullptr) {
        // The rest of a line longer than the buffer is no line of its own.
        bool whole = strchr(line, '\n') != nullptr || feof(file.file);
        // This cuts up the buffer, newline included, so `whole` has to be worked out before it.
        readTextLine(line);
        while (!whole && fgets(line, sizeof line, file.file) != nullptr) {
            whole = strchr(line, '\n') != nullptr;
        }
    }
    fclose(file.file);
    return 1;
}

void clearTexts() { memset(texts, 0, sizeof texts); }

void loadTexts() {
    clearTexts();
    const char* own = joinDataPath(TEXTS_FILE);
    // British English is its own fallback: its file is read once.
    const bool english = strcmp(own, FALLBACK_TEXTS) == 0;
    // Must come before the fallback, whose texts would otherwise take the entries.
    readTextsFile(own);
    if (!english) readTextsFile(FALLBACK_TEXTS);
}

const char* gameText(TextKey key) { return key >= 0 && key < TEXT_COUNT ? texts[key] : ""; }

void formatGameText(char* out, size_t size, TextKey key, const char* const* args, int count) {
    if (size == 0) return;
    size_t used = 0;
    for (const char* at = gameText(key); *at != '\0' && used + 1 < size; ++at) {
        int index = -1;
        // "{3}" gives index 2. The tests stop at a terminator, so nothing past the text's end is
        // read.
        if (at[0] == '{' && at[1] >= '1' && at[1] <= '9' && at[2] == '}') index = at[1] - '1';
        if (index >= 0 && index < count) {
            int written = snprintf(out + used, size - used, "%s", args[index]);
            used += written < 0 ? 0 : static_cast<size_t>(written);
            // snprintf returns the full length wanted: with size 10, 4 used and a 20-byte
            // argument, 24 becomes 9, the terminator's place.
            if (used >= size) used = size - 1;
            at += 2;
            continue;
        }
        out[used++] = *at;
    }
    out[used] = '\0';
}
