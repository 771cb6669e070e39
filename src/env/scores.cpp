/*
 * Keeps a table of counters and best games for each language in a text file. recordScores runs the
 * whole update: lock, read, add the finished game, format, replace the file, unlock.
 * readScoreTable uses the same parser only to look. parseScores refuses a whole file for one bad
 * line, so whatever formatScores writes must satisfy it; storable and the caps in addFinishedGame
 * see to that. When recordScores meets a file it cannot read, it moves it aside before starting a
 * fresh table, and writes nothing if the move fails.
 */
#include "env/scores.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/datafile.h"
#include "platform/report.h"
#include "platform/userfiles.h"

namespace {

// The first word of every file. Changing it makes existing files unreadable, so they would be
// moved aside.
constexpr const char* MAGIC = "wordtanglery-scores";
constexpr int LINE_SIZE = 256;
// A game line has seven words. An eighth still splits but fails the count in readGame; a ninth
// fails in splitWords.
constexpr int MAX_WORDS = 8;
constexpr int64_t MAX_NUMBER = 1000000000000000LL;  // sums of these never overflow
constexpr int BAD_NAME_TRIES = 100;

// The order must match COUNTER_NAMES and the array in counterOf, as the index alone ties a name in
// the file to its field.
enum CounterIndex {
    COUNTER_GAMES,
    COUNTER_WORDS,
    COUNTER_SEVENS,
    COUNTER_EVERY_WORD,
    COUNTER_SECONDS,
    COUNTER_BEST_RUNNING,
    COUNTER_COUNT
};
constexpr const char* COUNTER_NAMES[COUNTER_COUNT] = {
    "games-played",     "words-found",    "seven-letter-finds",
    "every-word-games", "seconds-played", "best-running-score",
};

int64_t* counterOf(ScoreTable* table, int index) {
    int64_t* const counters[COUNTER_COUNT] = {
        &table->gamesPlayed,    &table->wordsFound,    &table->sevenLetterFinds,
        &table->everyWordGames, &table->secondsPlayed, &table->bestRunningScore,
    };
    return counters[index];
}

// A whole non-negative decimal number no larger than MAX_NUMBER.
bool readNumber(const char* word, int64_t* value) {
    // The first-digit test shuts out the signs and white space strtoll would accept. MAX_NUMBER
    // itself has 16 digits, so longer words are refused before conversion.
    if (word[0] < '0' || word[0] > '9' || strlen(word) > 16) return false;
    char* end = nullptr;
    long long number = strtoll(word, &end, 10);
    if (*end != '\0' || number > MAX_NUMBER) return false;
    *value = number;
    return true;
}

bool readCount(const char* word, int32_t* value) {
    int64_t number = 0;
    if (!readNumber(word, &number) || number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    return true;
}

// "2025-03-02T18:40:11+0100": digits where the pattern has 'd'.
bool isScoreTime(const char* word) {
    // Only the shape is checked, not the calendar: month 99 passes. The equal lengths keep the
    // loop inside `word`.
    constexpr const char* PATTERN = "dddd-dd-ddTdd:dd:dd+dddd";
    if (strlen(word) != strlen(PATTERN)) return false;
    for (size_t i = 0; PATTERN[i] != '\0'; ++i) {
        const char c = word[i];
        const bool fits = PATTERN[i] == 'd'   ? c >= '0' && c <= '9'
                          : PATTERN[i] == '+' ? c == '+' || c == '-'
                                              : c == PATTERN[i];
        if (!fits) return false;
    }
    return true;
}

// Splits `line` at single spaces; returns the number of words, or -1 for
// more than `max` or an empty word.
int splitWords(char* line, char** words, int max) {
    int count = 0;
    for (char* word = line;;) {
        // An empty line, a leading or trailing space and two spaces in a row all end here, as each
        // makes an empty word.
        if (count == max || *word == '\0' || *word == ' ') return -1;
        words[count++] = word;
        // The line is cut in place and the words point into it, so they last only as long as the
        // caller's buffer.
        char* space = strchr(word, ' ');
        if (space == nullptr) return count;
        *space = '\0';
        word = space + 1;
    }
}

// game <points> <found> <answers> <seed> <every|some> <when>
bool readGame(char** words, int count, BestGame* game) {
    // The seed's length is tested before the copy below, which would otherwise shorten it
    // silently. The count of seven includes the word "game".
    if (count != 7 || strlen(words[4]) >= SCORE_SEED_SIZE) return false;
    const bool every = strcmp(words[5], "every") == 0;
    if (!every && strcmp(words[5], "some") != 0) return false;
    if (!readNumber(words[1], &game->points) || !readCount(words[2], &game->found) ||
        !readCount(words[3], &game->answers) || game->found > game->answers ||
        !isScoreTime(words[6])) {
        return false;
    }
    snprintf(game->seed, sizeof game->seed, "%s", words[4]);
    game->everyWord = every ? 1 : 0;
    snprintf(game->when, sizeof game->when, "%s", words[6]);
    return true;
}

// Makes room at `at` among the best, dropping the last when the table is full.
void insertBest(ScoreTable* table, int at, const BestGame& game) {
    // `last` is the slot that gets filled: the first free one, or the final one when the table is
    // full, whose game is then lost. `at` must be below BEST_GAMES.
    int last = table->bestCount < BEST_GAMES ? table->bestCount : BEST_GAMES - 1;
    // Runs from the end down, so each game is copied before its slot is overwritten.
    for (int i = last; i > at; --i) table->best[i] = table->best[i - 1];
    table->best[at] = game;
    if (table->bestCount < BEST_GAMES) ++table->bestCount;
}

// The rank `game` takes among the best (0-based, after games of equal
// points), BEST_GAMES when below them all.
int placeOf(const ScoreTable* table, int64_t points) {
    // Relies on the games standing in falling order of points. Among 900, 700, 700 a new 700 gets
    // 3 and an 800 gets 1. With room left, a game below all others gets the first free slot.
    int at = 0;
    while (at < table->bestCount && table->best[at].points >= points) ++at;
    return at;
}

// The lock on the language's table, held from before the read to after
// the write; -1 when none could be had (the write then says why).
int lockScores(const char* language) {
    char name[USER_PATH_SIZE];
    char path[USER_PATH_SIZE];
    // The lock has a file of its own because the table's file is replaced at each write; a lock on
    // that would stay with the old file.
    int written = snprintf(name, sizeof name, "scores-%s.lock", language);
    if (written < 0 || static_cast<size_t>(written) >= sizeof name) return -1;
    if (userFilePath(path, sizeof path, name) == 0) return -1;
    int fd = userFileCalls.open(path, O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return -1;
    // flock waits for another holder. A signal can interrupt the wait, and then it is simply tried
    // again.
    while (flock(fd, LOCK_EX) != 0) {
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

// Moves the file at `path` aside, never over another one; 1 when it is gone.
int moveAside(const char* path, const char* problem) {
    char stamp[32];
    time_t now = time(nullptr);
    struct tm local {};
    localtime_r(&now, &local);
    strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char aside[USER_PATH_SIZE];
    for (int attempt = 1; attempt <= BAD_NAME_TRIES; ++attempt) {
        int written = attempt == 1
                          ? snprintf(aside, sizeof aside, "%s.bad-%s", path, stamp)
                          : snprintf(aside, sizeof aside, "%s.bad-%s.%d", path, stamp, attempt);
        if (written < 0 || static_cast<size_t>(written) >= sizeof aside) return 0;
        struct stat info {};
        // rename would silently replace an existing file, so a taken name moves on to the next
        // suffix: ".bad-20250302-184011", then the same with ".2".
        if (lstat(aside, &info) == 0) continue;
        if (rename(path, aside) != 0) break;
        reportError("%s cannot be read (%s): moved aside to %s; a fresh table of scores starts",
                    path, problem, aside);
        return 1;
    }
    reportError("%s cannot be read (%s) nor moved aside (%s): your scores are not kept", path,
                problem, strerror(errno));
    return 0;
}

// Reads the table at `path` into `table`, a fresh one when there is no
// file or when it had to be moved aside; 0 when it can be neither read nor
// moved aside, so must not be overwritten.
int readScores(const char* path, ScoreTable* table) {
    *table = ScoreTable{};
    DataFile file = openDataFile(path, SCORES_MAX_BYTES);
    if (file.file == nullptr) {
        // Only a file that is not there starts a fresh table straight away; any other failure to
        // open goes through moveAside.
        if (file.missing) return 1;
        return moveAside(path, file.problem);
    }
    char text[SCORES_MAX_BYTES];
    size_t read = fread(text, 1, sizeof text, file.file);
    bool failed = ferror(file.file) != 0;
    fclose(file.file);
    const char* problem = "a read failed";
    // A refused parse may have filled part of the table, hence the reset that follows. After a
    // failed read the parser is not called and the first reason stands.
    if (!failed && parseScores(text, read, table, &problem) == 1) return 1;
    *table = ScoreTable{};
    return moveAside(path, problem);
}

// The game as the file can hold it, so that what is written always reads
// back: a seed of printable bytes without spaces, a time in its pattern,
// no negative figures and no more found than there are answers.
BestGame storable(const BestGame& game) {
    BestGame kept = game;
    bool printable = game.seed[0] != '\0';
    for (const char* c = game.seed; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        // A space would split the seed into two words and a line end would break the line. Bytes
        // from 0x80 up pass, so a UTF-8 seed is kept.
        printable = printable && byte > ' ' && byte != 0x7F;
    }
    if (!printable || strnlen(game.seed, SCORE_SEED_SIZE) == SCORE_SEED_SIZE) {
        snprintf(kept.seed, sizeof kept.seed, "-");
    }
    // The bounded length test comes first, because isScoreTime needs a terminated string.
    if (strnlen(game.when, SCORE_WHEN_SIZE) == SCORE_WHEN_SIZE || !isScoreTime(game.when)) {
        snprintf(kept.when, sizeof kept.when, "1970-01-01T00:00:00+0000");
    }
    kept.points = game.points < 0 ? 0 : game.points > MAX_NUMBER ? MAX_NUMBER : game.points;
    kept.answers = game.answers < 0 ? 0 : game.answers;
    // Uses the answers already corrected: 12 found of 10 answers is stored as 10 of 10.
    kept.found = game.found < 0 ? 0 : game.found > kept.answers ? kept.answers : game.found;
    kept.everyWord = game.everyWord != 0 ? 1 : 0;
    return kept;
}

}  // namespace

// On failure `problem` gives the reason and the table may be half filled, so callers reset it.
// Returns that set no reason of their own leave the general one set at the start.
int parseScores(const char* text, size_t size, ScoreTable* table, const char** problem) {
    *table = ScoreTable{};
    bool seen[COUNTER_COUNT] = {};
    bool headed = false;
    *problem = "not a table of scores";
    for (size_t start = 0; start < size;) {
        const char* newline = static_cast<const char*>(memchr(text + start, '\n', size - start));
        // Every line must end in a newline. Without this rule a file cut inside "1234" could pass
        // with the number 12.
        if (newline == nullptr) {
            *problem = "its last line is cut short";
            return 0;
        }
        const size_t length = static_cast<size_t>(newline - (text + start));
        if (length >= LINE_SIZE) return 0;
        char line[LINE_SIZE];
        memcpy(line, text + start, length);
        line[length] = '\0';
        start += length + 1;
        // A zero byte inside the line would hide the rest of it from the string functions below.
        if (memchr(line, '\0', length) != nullptr) return 0;

        char* words[MAX_WORDS] = {};
        int count = splitWords(line, words, MAX_WORDS);
        if (count < 2) return 0;
        if (!headed) {
            int64_t version = 0;
            if (count != 2 || strcmp(words[0], MAGIC) != 0 || !readNumber(words[1], &version)) {
                return 0;
            }
            // Another version is refused like a damaged file, so recordScores moves it aside whole
            // instead of overwriting it.
            if (version != SCORES_VERSION) {
                *problem =
                    version > SCORES_VERSION ? "a newer format version" : "an unknown version";
                return 0;
            }
            headed = true;
            continue;
        }
        if (strcmp(words[0], "game") == 0) {
            BestGame game;
            // One game too many refuses the file; insertBest would quietly drop a game instead.
            if (table->bestCount == BEST_GAMES || !readGame(words, count, &game)) return 0;
            // Lines may come in any order of points. Equal games keep the order of the file, so
            // reading and writing again does not reshuffle them.
            insertBest(table, placeOf(table, game.points), game);
            continue;
        }
        int index = 0;
        while (index < COUNTER_COUNT && strcmp(words[0], COUNTER_NAMES[index]) != 0) ++index;
        // The index is tested first, which keeps seen[index] in bounds. A counter given twice is
        // refused.
        if (index == COUNTER_COUNT || count != 2 || seen[index] ||
            !readNumber(words[1], counterOf(table, index))) {
            return 0;
        }
        seen[index] = true;
    }
    // All six counters are required, while game lines are optional. Text of size zero also ends
    // here, with no header seen.
    for (bool counted : seen) {
        if (!counted) {
            *problem = headed ? "lines are missing" : "it is empty";
            return 0;
        }
    }
    *problem = nullptr;
    return 1;
}

size_t formatScores(const ScoreTable* table, char* out, size_t size) {
    size_t used = 0;
    auto add = [&](int written) {
        // An exact fit is refused too, since snprintf needs a byte for the terminator. Setting
        // `used` to `size` marks the failure.
        if (written < 0 || used + static_cast<size_t>(written) >= size) {
            used = size;
        } else {
            used += static_cast<size_t>(written);
        }
        return used < size;
    };
    if (size == 0 || !add(snprintf(out, size, "%s %d\n", MAGIC, SCORES_VERSION))) return 0;
    for (int i = 0; i < COUNTER_COUNT; ++i) {
        // The cast is only there to share counterOf with the parser; the value is read and the
        // table stays unchanged.
        const long long value = *counterOf(const_cast<ScoreTable*>(table), i);
        if (!add(snprintf(out + used, size - used, "%s %lld\n", COUNTER_NAMES[i], value))) {
            return 0;
        }
    }
    for (int i = 0; i < table->bestCount; ++i) {
        const BestGame& game = table->best[i];
        // The words must stay in the order readGame expects, for example "game 1500 12 20 abc some
        // 2025-03-02T18:40:11+0100".
        if (!add(snprintf(out + used, size - used, "game %lld %d %d %s %s %s\n",
                          static_cast<long long>(game.points), game.found, game.answers, game.seed,
                          game.everyWord ? "every" : "some", game.when))) {
            return 0;
        }
    }
    return used;
}

int addFinishedGame(ScoreTable* table, const FinishedGame* finished) {
    const BestGame game = storable(finished->game);
    auto addCapped = [](int64_t* counter, int64_t amount) {
        // A total past MAX_NUMBER would be refused by readNumber at the next read, and the whole
        // table with it, so totals stop there. Zero and negative amounts change nothing.
        if (amount > 0) *counter = *counter + amount > MAX_NUMBER ? MAX_NUMBER : *counter + amount;
    };
    addCapped(&table->gamesPlayed, 1);
    addCapped(&table->wordsFound, game.found);
    addCapped(&table->sevenLetterFinds, finished->sevenLetterFinds);
    addCapped(&table->everyWordGames, game.everyWord);
    addCapped(&table->secondsPlayed, finished->seconds);
    const int64_t running = finished->runningScore;
    if (running > table->bestRunningScore) {
        table->bestRunningScore = running > MAX_NUMBER ? MAX_NUMBER : running;
    }
    // Ranks are returned from 1, and 0 means the game is not among the best; the totals above
    // count it all the same.
    const int at = placeOf(table, game.points);
    if (at >= BEST_GAMES) return 0;
    insertBest(table, at, game);
    return at + 1;
}

// Takes the last part of the path: "i18n/en_GB/" loses its slash, `start` stops at 5, and "en_GB"
// is copied.
int scoresLanguage(const char* dataDir, char* out, size_t size) {
    size_t end = strlen(dataDir);
    while (end > 0 && dataDir[end - 1] == '/') --end;
    size_t start = end;
    while (start > 0 && dataDir[start - 1] != '/') --start;
    const size_t length = end - start;
    // A leading dot is refused, which also rules out "." and "..".
    if (length == 0 || length >= size || dataDir[start] == '.') return 0;
    // The result becomes part of a file name, so only these characters may pass.
    for (size_t i = start; i < end; ++i) {
        const char c = dataDir[i];
        const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.' || c == '@';
        if (!safe) return 0;
    }
    memcpy(out, dataDir + start, length);
    out[length] = '\0';
    return 1;
}

int recordScores(const char* language, const FinishedGame* game, ScoreOutcome* outcome) {
    *outcome = ScoreOutcome{};
    char name[USER_PATH_SIZE];
    char path[USER_PATH_SIZE];
    int written = snprintf(name, sizeof name, "scores-%s.txt", language);
    if (written < 0 || static_cast<size_t>(written) >= sizeof name) return 0;
    if (userFilePath(path, sizeof path, name) == 0) return 0;

    // Taken before the read: two games ending together would otherwise start from the same table,
    // and the later write would lose the earlier game. Without a lock the update still goes ahead.
    const int lock = lockScores(language);
    ScoreTable table;
    int kept = 0;
    if (readScores(path, &table) == 1) {
        outcome->rank = addFinishedGame(&table, game);
        // The first place is always filled here, by an older game or by the one just added.
        outcome->bestPoints = table.best[0].points;
        outcome->bestRunningScore = table.bestRunningScore;
        char text[SCORES_MAX_BYTES];
        const size_t length = formatScores(&table, text, sizeof text);
        // A table that could not be formatted has length 0 and is not written, so the old file
        // stays.
        kept = length > 0 && writeUserFile(name, text, length) == 1 ? 1 : 0;
    }
    if (lock >= 0) close(lock);  // closing lets the lock go
    outcome->kept = kept;
    return kept;
}

int readScoreTable(const char* language, ScoreTable* table) {
    *table = ScoreTable{};
    char name[USER_PATH_SIZE];
    int written = snprintf(name, sizeof name, "scores-%s.txt", language);
    if (written < 0 || static_cast<size_t>(written) >= sizeof name) return 0;
    // A file is replaced whole, never written in place: no lock is needed
    // to read one.
    char text[SCORES_MAX_BYTES + 1];
    long size = readUserFile(name, text, sizeof text);
    const char* problem = nullptr;
    // Unlike recordScores, this leaves an unreadable file where it is and just reports no table.
    if (size <= 0 || parseScores(text, static_cast<size_t>(size), table, &problem) == 0) {
        *table = ScoreTable{};
        return 0;
    }
    return 1;
}

void formatScoreTime(long long calendarSeconds, char* out, size_t size) {
    time_t when = static_cast<time_t>(calendarSeconds);
    struct tm local {};
    localtime_r(&when, &local);
    // The full form is 24 characters, so `out` needs 25 bytes. When strftime returns 0 the
    // buffer's contents are undefined, so it is emptied, and storable would then put the 1970 time
    // in its place.
    if (strftime(out, size, "%Y-%m-%dT%H:%M:%S%z", &local) == 0 && size > 0) out[0] = '\0';
}
