#include "display/holdpanels.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "display/text.h"
#include "env/datadir.h"
#include "env/texts.h"

namespace {

constexpr int MARGIN_X = 40;
constexpr int MARGIN_TOP = 16;
constexpr int MARGIN_BOTTOM = 14;
constexpr int CONTENT_W = HOLD_PANEL_W - 2 * MARGIN_X;
constexpr int SECTION_GAP = 12;
constexpr int PARAGRAPH_GAP = 3;
constexpr int KEY_GAP = 16;  // between the keys and what they do
// Keys wider than this leave too little room for what they do.
constexpr int KEY_COLUMN_MAX = CONTENT_W / 2;

constexpr TextKey RULE_TEXTS[] = {TEXT_HELP_GOAL, TEXT_HELP_CARRY, TEXT_HELP_DOUBLE};
constexpr TextKey KEY_TEXTS[] = {
    TEXT_HELP_KEY_LETTERS,     TEXT_HELP_KEY_RETURN, TEXT_HELP_KEY_SPACE, TEXT_HELP_KEY_CLEAR,
    TEXT_HELP_KEY_FULL_SCREEN, TEXT_HELP_KEY_PAUSE,  TEXT_HELP_KEY_HELP,
};
constexpr TextKey BUTTON_TEXTS[] = {TEXT_HELP_BUTTONS_GAME, TEXT_HELP_BUTTONS_GUESS};

// Where the next text goes, and whether every text so far kept inside the
// panel. Measuring walks the same steps as drawing.
struct Pen {
    SDL_Surface* face;
    bool draw;
    int y;
    bool fits;
};

// drawWrappedText gives a word wider than its line a line of its own, out
// past the column: such a word does not fit.
bool wordsFit(const char* text, TextStyle style, int width) {
    char word[TEXT_SIZE];
    for (const char* at = text; *at != '\0';) {
        while (*at == ' ') ++at;
        size_t length = strcspn(at, " ");
        if (length == 0) break;
        snprintf(word, sizeof word, "%.*s", static_cast<int>(length), at);
        if (textWidth(word, style) > width) return false;
        at += length;
    }
    return true;
}

void paragraph(Pen& pen, const char* text, TextStyle style, int x, int width, SDL_Color colour) {
    pen.fits = pen.fits && wordsFit(text, style, width);
    pen.y += drawWrappedText(pen.face, text, style, x, pen.y, width, colour, pen.draw);
}

// Centred on the panel when it takes one line; a longer text is wrapped
// across the whole column.
void centred(Pen& pen, const char* text, TextStyle style, SDL_Color colour) {
    int width = std::min(textWidth(text, style), CONTENT_W);
    paragraph(pen, text, style, (HOLD_PANEL_W - width) / 2, width, colour);
}

// A key line is "keys: what they do"; one without a colon is all "what".
const char* splitKeyLine(const char* text, char (&keys)[TEXT_SIZE]) {
    const char* colon = strchr(text, ':');
    if (colon == nullptr) {
        keys[0] = '\0';
        return text;
    }
    // French sets a space before its colon.
    auto length = static_cast<size_t>(colon - text);
    while (length > 0 && text[length - 1] == ' ') --length;
    snprintf(keys, sizeof keys, "%.*s", static_cast<int>(length), text);
    const char* does = colon + 1;
    while (*does == ' ') ++does;
    return does;
}

// The keys in a column of their own, as wide as the widest of them, and
// what each does beside them.
void keyTable(Pen& pen) {
    char keys[TEXT_SIZE];
    int column = 0;
    for (TextKey key : KEY_TEXTS) {
        splitKeyLine(gameText(key), keys);
        column = std::max(column, textWidth(keys, TEXT_BODY));
    }
    if (column > KEY_COLUMN_MAX) {
        pen.fits = false;
        column = KEY_COLUMN_MAX;
    }
    const int doesX = MARGIN_X + column + KEY_GAP;
    const int doesW = CONTENT_W - column - KEY_GAP;
    for (TextKey key : KEY_TEXTS) {
        const char* does = splitKeyLine(gameText(key), keys);
        if (pen.draw) drawText(pen.face, keys, TEXT_BODY, MARGIN_X, pen.y, TEXT_ACCENT_COLOUR);
        int top = pen.y;
        paragraph(pen, does, TEXT_BODY, doesX, doesW, TEXT_COLOUR);
        pen.y = std::max(pen.y, top + textHeight(TEXT_BODY));
    }
}

void paragraphs(Pen& pen, const TextKey* keys, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        paragraph(pen, gameText(keys[i]), TEXT_BODY, MARGIN_X, CONTENT_W, TEXT_COLOUR);
        pen.y += PARAGRAPH_GAP;
    }
}

void pauseTexts(Pen& pen) {
    centred(pen, gameText(TEXT_PAUSED), TEXT_TITLE, TEXT_ACCENT_COLOUR);
    pen.y += SECTION_GAP;
    centred(pen, gameText(TEXT_PAUSED_RESUME), TEXT_BODY, TEXT_COLOUR);
}

bool endsAboveFoot(const Pen& pen) { return pen.y <= HOLD_PANEL_H - MARGIN_BOTTOM; }

// The table of best games: a column each for the rank, the points, the
// words found, the letters and when it was played.
constexpr int SCORE_COLUMNS = 5;
constexpr int COLUMN_X[SCORE_COLUMNS + 1] = {0, 44, 170, 310, 470, CONTENT_W};
constexpr int NUMBER_TEXT_SIZE = 32;

void scoreRow(Pen& pen, const char* const (&cells)[SCORE_COLUMNS], SDL_Color colour) {
    for (int column = 0; column < SCORE_COLUMNS; ++column) {
        const int width = COLUMN_X[column + 1] - COLUMN_X[column] - KEY_GAP / 2;
        if (textWidth(cells[column], TEXT_BODY) > width) pen.fits = false;
        if (pen.draw) {
            drawText(pen.face, cells[column], TEXT_BODY, MARGIN_X + COLUMN_X[column], pen.y,
                     colour);
        }
    }
    pen.y += textHeight(TEXT_BODY);
}

void bestGames(Pen& pen, const ScoreTable* table) {
    const char* const header[SCORE_COLUMNS] = {
        "", gameText(TEXT_SCORES_POINTS), gameText(TEXT_SCORES_WORDS), gameText(TEXT_SCORES_SEED),
        gameText(TEXT_SCORES_WHEN)};
    scoreRow(pen, header, TEXT_ACCENT_COLOUR);
    for (int i = 0; i < table->bestCount && i < BEST_GAMES; ++i) {
        const BestGame& game = table->best[i];
        char rank[NUMBER_TEXT_SIZE];
        char points[NUMBER_TEXT_SIZE];
        char words[TEXT_SIZE];
        char letters[SCORE_SEED_SIZE];
        char when[SCORE_WHEN_SIZE];
        snprintf(rank, sizeof rank, "%d.", i + 1);
        snprintf(points, sizeof points, "%lld", static_cast<long long>(game.points));
        snprintf(words, sizeof words, "%d/%d%s%s", static_cast<int>(game.found),
                 static_cast<int>(game.answers), game.everyWord ? " " : "",
                 game.everyWord ? gameText(TEXT_SCORES_EVERY) : "");
        size_t length = 0;
        for (; game.seed[length] != '\0' && length + 1 < sizeof letters; ++length) {
            const char letter = game.seed[length];
            letters[length] =
                letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
        }
        letters[length] = '\0';
        // "2025-03-02T18:40:11+0100" shows as "2025-03-02 18:40".
        snprintf(when, sizeof when, "%.16s", game.when);
        if (when[10] == 'T') when[10] = ' ';
        const char* const cells[SCORE_COLUMNS] = {rank, points, words, letters, when};
        scoreRow(pen, cells, TEXT_COLOUR);
    }
}

// A count line: the text of `key` with its numbers put in.
void countLine(Pen& pen, TextKey key, long long first, long long second) {
    char numbers[2][NUMBER_TEXT_SIZE];
    snprintf(numbers[0], sizeof numbers[0], "%lld", first);
    snprintf(numbers[1], sizeof numbers[1], "%lld", second);
    const char* const args[] = {numbers[0], numbers[1]};
    char line[TEXT_SIZE];
    formatGameText(line, sizeof line, key, args, 2);
    paragraph(pen, line, TEXT_BODY, MARGIN_X, CONTENT_W, TEXT_COLOUR);
}

SDL_Surface* makePanel(int (*layOut)(SDL_Surface*, bool)) {
    SDL_Surface* face = makeBackdrop(HOLD_PANEL_W, HOLD_PANEL_H);
    if (face != nullptr) layOut(face, true);
    return face;
}

}  // namespace

int layOutHelp(SDL_Surface* face, bool draw) {
    Pen pen{face, draw, MARGIN_TOP, true};
    centred(pen, gameText(TEXT_HELP_TITLE), TEXT_TITLE, TEXT_ACCENT_COLOUR);
    pen.y += SECTION_GAP / 2;
    paragraphs(pen, RULE_TEXTS, std::size(RULE_TEXTS));
    pen.y += SECTION_GAP;
    keyTable(pen);
    pen.y += SECTION_GAP;
    paragraphs(pen, BUTTON_TEXTS, std::size(BUTTON_TEXTS));
    pen.y += SECTION_GAP;
    centred(pen, gameText(TEXT_HELP_CLOSE), TEXT_BODY, TEXT_ACCENT_COLOUR);
    return pen.fits && endsAboveFoot(pen) ? 1 : 0;
}

int layOutPause(SDL_Surface* face, bool draw) {
    // In the panel's middle: measured first, then drawn there.
    Pen measure{nullptr, false, 0, true};
    pauseTexts(measure);
    const int top = (HOLD_PANEL_H - measure.y) / 2;
    Pen pen{face, draw, top, true};
    pauseTexts(pen);
    return pen.fits && top >= MARGIN_TOP && endsAboveFoot(pen) ? 1 : 0;
}

int layOutScores(SDL_Surface* face, const ScoreTable* table, bool draw) {
    Pen pen{face, draw, MARGIN_TOP, true};
    centred(pen, gameText(TEXT_SCORES_TITLE), TEXT_TITLE, TEXT_ACCENT_COLOUR);
    pen.y += SECTION_GAP;
    if (table->bestCount == 0) {
        paragraph(pen, gameText(TEXT_SCORES_NONE), TEXT_BODY, MARGIN_X, CONTENT_W, TEXT_COLOUR);
    } else {
        bestGames(pen, table);
    }
    pen.y += SECTION_GAP;
    countLine(pen, table->gamesPlayed == 1 ? TEXT_SCORES_GAMES_ONE : TEXT_SCORES_GAMES,
              table->gamesPlayed, table->everyWordGames);
    countLine(pen, table->wordsFound == 1 ? TEXT_SCORES_FOUND_ONE : TEXT_SCORES_FOUND,
              table->wordsFound, table->sevenLetterFinds);
    const long long minutes = table->secondsPlayed / 60;
    countLine(pen, TEXT_SCORES_TIME, minutes / 60, minutes % 60);
    countLine(pen, TEXT_SCORES_BEST_RUNNING, table->bestRunningScore, 0);
    pen.y += SECTION_GAP;
    centred(pen, gameText(TEXT_SCORES_CLOSE), TEXT_BODY, TEXT_ACCENT_COLOUR);
    return pen.fits && endsAboveFoot(pen) ? 1 : 0;
}

SDL_Surface* makeScoresPanel() {
    ScoreTable table;
    char language[SCORES_LANGUAGE_SIZE];
    if (scoresLanguage(dataDir, language, sizeof language) == 1) readScoreTable(language, &table);
    SDL_Surface* face = makeBackdrop(HOLD_PANEL_W, HOLD_PANEL_H);
    if (face != nullptr) layOutScores(face, &table, true);
    return face;
}

SDL_Surface* makeHelpPanel() { return makePanel(layOutHelp); }

SDL_Surface* makePausePanel() { return makePanel(layOutPause); }
