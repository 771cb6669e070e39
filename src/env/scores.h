// The player's scores, one table per language, kept in the player's
// directory as "scores-<lang>.txt": plain text a person can read, one
// record a line, the format's version on the first:
//
//   wordtanglery-scores 1
//   games-played 12
//   words-found 301
//   seven-letter-finds 4
//   every-word-games 1
//   seconds-played 3377
//   best-running-score 418
//   game 96 21 21 painter every 2025-03-02T18:40:11+0100
//   game 41 14 30 strange some 2025-03-01T09:12:50+0100
//
// A "game" line is one of the ten best games, best first: its points, the
// words found, the answers, the seed, whether every word was found, and
// when it ended. Each game is added under a lock on "scores-<lang>.lock"
// (read, merge, write), so two games running at once both keep theirs; the
// file is replaced whole (writeUserFile). A file that cannot be read is
// never overwritten: it is moved aside to "scores-<lang>.txt.bad-<time>"
// and a fresh table starts.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int SCORES_VERSION = 1;
constexpr int BEST_GAMES = 10;
constexpr int SCORE_SEED_SIZE = 32;
constexpr int SCORE_WHEN_SIZE = 32;
constexpr int SCORES_LANGUAGE_SIZE = 64;
// More than a table of ten games can take: a larger file is none of ours.
constexpr long SCORES_MAX_BYTES = 8 * 1024;

struct BestGame {
    int64_t points = 0;
    int32_t found = 0;
    int32_t answers = 0;
    char seed[SCORE_SEED_SIZE] = "";
    int32_t everyWord = 0;
    char when[SCORE_WHEN_SIZE] = "";  // local time, "2025-03-02T18:40:11+0100"
};

struct ScoreTable {
    int32_t bestCount = 0;
    BestGame best[BEST_GAMES];  // best first; equal points keep the older first
    int64_t gamesPlayed = 0;
    int64_t wordsFound = 0;
    int64_t sevenLetterFinds = 0;
    int64_t everyWordGames = 0;
    int64_t secondsPlayed = 0;
    int64_t bestRunningScore = 0;
};

// One game as it ended, for the table.
struct FinishedGame {
    BestGame game;
    int64_t runningScore = 0;  // the score it carries on with
    int32_t sevenLetterFinds = 0;
    int32_t seconds = 0;
};

// What the table says once a game is in it.
struct ScoreOutcome {
    int32_t kept = 0;  // the table with this game is on disk
    int32_t rank = 0;  // 1 to BEST_GAMES among the best, 0 when below them
    int64_t bestPoints = 0;
    int64_t bestRunningScore = 0;
};

// Reads a table from `size` bytes of `text`; 1 when it is a whole table of
// this version. Else 0, with why in `problem`.
int parseScores(const char* text, size_t size, ScoreTable* table, const char** problem);

// Writes `table` as the file holds it; its length, or 0 when `size` is too
// small.
size_t formatScores(const ScoreTable* table, char* out, size_t size);

// Counts the game in and places it among the best; returns its rank (0
// when below the ten best).
int addFinishedGame(ScoreTable* table, const FinishedGame* game);

// The language a data directory stands for: its last name ("en_GB" of
// "i18n/en_GB/"); 0 when it has none that makes a file name.
int scoresLanguage(const char* dataDir, char* out, size_t size);

// Adds the game to the language's file under the lock: reads the table
// (moving an unreadable file aside), adds the game and writes it back.
// Returns 1 when the game is on disk; a home that cannot keep it is said
// once (writeUserFile) and the game plays on.
int recordScores(const char* language, const FinishedGame* game, ScoreOutcome* outcome);

// The language's table as the file holds it, to show: 1 when there is one;
// 0, with `table` empty, when there is none or it cannot be read (the next
// game recorded moves such a file aside).
int readScoreTable(const char* language, ScoreTable* table);

// Formats the current local time as a BestGame's `when`.
void formatScoreTime(long long calendarSeconds, char* out, size_t size);
