/*
 * Plays made-up finished games through recordScores and judges the outcome by parsing the written
 * file back, by the ScoreOutcome filled in, and by what went to standard error. The fixture points
 * the data directory at a scratch home. It also saves userFileCalls, the global table of system
 * calls, so a test can put failing ones in it and the destructor can restore it. Two tests fork:
 * one child is killed in mid-save, and two children record side by side. The last test needs no
 * files and checks how a data directory's path gives the language in the file's name.
 */
#include "env/scores.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/datafile.h"
#include "platform/userfiles.h"
#include "support/testutil.h"

namespace {

namespace fs = std::filesystem;

// The arguments decide everything that varies, so calling it again with the same points gives the
// same time string. Tests use finished(90).game.when as the expected value for a game recorded
// earlier.
FinishedGame finished(int64_t points, const char* seed = "painter", int found = 5,
                      int answers = 20) {
    FinishedGame game;
    game.game.points = points;
    game.game.found = found;
    game.game.answers = answers;
    snprintf(game.game.seed, sizeof game.game.seed, "%s", seed);
    // 12 of 12 gives 1 and 5 of 20 gives 0; so does the impossible 9 of 3, since only equality
    // counts.
    game.game.everyWord = found == answers ? 1 : 0;
    formatScoreTime(1700000000 + points, game.game.when, sizeof game.game.when);
    game.runningScore = points;
    game.sevenLetterFinds = 1;
    game.seconds = 300;
    return game;
}

// The player's directory in a scratch home, and the system calls as the
// game has them, for every test.
struct ScoresTest : ::testing::Test {
    // Must stay above xdg, which reads home.path: members are initialised in the order they are
    // declared.
    TempDir home;
    ScopedEnv xdg{"XDG_DATA_HOME", home.path.c_str()};
    UserFileCalls savedCalls = userFileCalls;
    // The body runs after the members are set up, so the directory is forgotten with XDG_DATA_HOME
    // already on the scratch home.
    ScoresTest() { forgetUserDataDir(); }
    ~ScoresTest() override {
        userFileCalls = savedCalls;
        forgetUserDataDir();
    }
    std::string dir() const { return home / "wordtanglery"; }
    std::string scores() const { return dir() + "/scores-xx.txt"; }

    // Requires a file that parses: anything else fails the test and shows the parser's problem
    // with the text. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    ScoreTable table() const {
        std::string text = readFile(scores());
        ScoreTable read;
        const char* problem = nullptr;
        EXPECT_EQ(parseScores(text.data(), text.size(), &read, &problem), 1) << problem << text;
        return read;
    }
    // The directory must exist, because directory_iterator throws otherwise; call this after a
    // game was recorded or the directory made.
    std::vector<std::string> setAside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir())) {
            std::string name = entry.path().filename();
            if (name.rfind("scores-xx.txt.bad-", 0) == 0) names.push_back(name);
        }
        return names;
    }
};

TEST_F(ScoresTest, TheTenBestGamesAndTheCountsAreKeptInAFileAPersonCanRead) {
    ScoreOutcome outcome;
    // Twelve games for ten places, with 90 in it twice: 5 and 1 drop out of the list but still
    // count in the totals, so 12 * 5 = 60 words and 12 * 300 = 3600 seconds.
    const int64_t points[] = {40, 90, 10, 90, 55, 5, 70, 20, 30, 60, 80, 1};
    for (int64_t p : points) {
        FinishedGame game = finished(p);
        ASSERT_EQ(recordScores("xx", &game, &outcome), 1);
    }
    ScoreTable read = table();
    EXPECT_EQ(read.gamesPlayed, 12);
    EXPECT_EQ(read.wordsFound, 60);
    EXPECT_EQ(read.sevenLetterFinds, 12);
    EXPECT_EQ(read.secondsPlayed, 3600);
    EXPECT_EQ(read.bestRunningScore, 90);
    ASSERT_EQ(read.bestCount, BEST_GAMES);
    const int64_t expected[] = {90, 90, 80, 70, 60, 55, 40, 30, 20, 10};
    for (int i = 0; i < BEST_GAMES; ++i) EXPECT_EQ(read.best[i].points, expected[i]) << i;
    // Equal points keep the older game first.
    EXPECT_STREQ(read.best[0].when, finished(90).game.when);
    // The outcome is that of the last call, the game with 1 point. Rank 0 means no place in the
    // list, while bestPoints still tells the table's best.
    EXPECT_EQ(outcome.rank, 0) << "1 point is below the ten best";
    EXPECT_EQ(outcome.bestPoints, 90);

    const std::string text = readFile(scores());
    EXPECT_EQ(text.rfind("wordtanglery-scores 1\ngames-played 12\n", 0), 0u) << text;
    // The fields are points, found, answers, seed, "some" for a game that missed words, and the
    // time. The newlines on both sides make the match a whole line.
    EXPECT_NE(
        text.find("\ngame 90 5 20 painter some " + std::string(finished(90).game.when) + "\n"),
        std::string::npos)
        << text;

    FinishedGame third = finished(75);
    ASSERT_EQ(recordScores("xx", &third, &outcome), 1);
    // Ranks count from 1: 90, 90 and 80 stand above 75.
    EXPECT_EQ(outcome.rank, 4);
    FinishedGame best = finished(200, "strange", 12, 12);
    ASSERT_EQ(recordScores("xx", &best, &outcome), 1);
    EXPECT_EQ(outcome.rank, 1);
    EXPECT_EQ(outcome.bestPoints, 200);
    EXPECT_EQ(table().everyWordGames, 1);
    EXPECT_EQ(table().best[0].everyWord, 1);
}

// What the game hands over is written so that it always reads back.
TEST_F(ScoresTest, AnOddGameIsStoredSoItReadsBack) {
    // Four oddities at once: negative points, a space in the seed, more words found than there are
    // answers, and an empty time. In a line whose fields are split by spaces, the seed would read
    // as two fields and the empty time as none. Points come back as 0, found is held to the 3
    // answers, and the seed becomes "-".
    FinishedGame odd = finished(-4, "two words", 9, 3);
    odd.game.when[0] = '\0';
    ScoreOutcome outcome;
    ASSERT_EQ(recordScores("xx", &odd, &outcome), 1);
    ScoreTable read = table();
    ASSERT_EQ(read.bestCount, 1);
    EXPECT_EQ(read.best[0].points, 0);
    EXPECT_EQ(read.best[0].found, 3);
    EXPECT_STREQ(read.best[0].seed, "-");
    EXPECT_TRUE(setAside().empty());
}

// A file that is not a whole table of this version is never overwritten:
// it is moved aside, said on standard error, and a fresh table starts.
TEST_F(ScoresTest, AnUnreadableFileIsMovedAsideAndAFreshTableStarts) {
    // A good table to cut pieces from. Without its last 20 characters it ends inside the time, at
    // "2025-", with no newline. Cut at "seven" it ends cleanly after words-found, so the lines
    // present are whole but later ones are absent. The two cases expect different messages.
    const std::string whole =
        "wordtanglery-scores 1\ngames-played 3\nwords-found 9\nseven-letter-finds 0\n"
        "every-word-games 0\nseconds-played 900\nbest-running-score 12\n"
        "game 12 4 20 painter some 2025-03-02T18:40:11+0100\n";
    const struct {
        const char* what;
        std::string content;  // written as the file, unless `make` says otherwise
        const char* make;     // "dir", "fifo" or "sparse"
        // The part of the message that tells this cause from the others.
        const char* said;
    } cases[] = {
        {"truncated", whole.substr(0, whole.size() - 20), nullptr, "cut short"},
        {"lines lost", whole.substr(0, whole.find("seven")), nullptr, "lines are missing"},
        {"garbage",
         "\x7f"
         "ELF\x02\x01\x01 not scores at all\n",
         nullptr, "not a table"},
        {"a number spoilt", "wordtanglery-scores 1\ngames-played 3x\n", nullptr, "not a table"},
        {"newer format", "wordtanglery-scores 2\ngames-played 3\n", nullptr, "newer format"},
        {"empty", "", nullptr, "empty"},
        {"directory", "", "dir", "not a regular file"},
        {"FIFO", "", "fifo", "not a regular file"},
        {"1 GiB", "", "sparse", DATA_FILE_TOO_LARGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetUserDataDir();
        // Each case starts from an empty directory, so the single file set aside later can only be
        // its own.
        fs::remove_all(dir());
        fs::create_directories(dir());
        if (c.make == nullptr) {
            writeFile(scores(), c.content);
        } else if (strcmp(c.make, "dir") == 0) {
            // The entry makes the directory non-empty, so rmdir would refuse it; a rename moves it
            // with its contents.
            fs::create_directories(scores() + "/inside");
        } else if (strcmp(c.make, "fifo") == 0) {
            // A plain open for reading blocks on a FIFO without a writer, so code that did not
            // guard against that would hang here.
            ASSERT_EQ(mkfifo(scores().c_str(), 0600), 0);
        } else {
            writeFile(scores(), "");
            // Growing the file by truncate sets its size without writing a gigabyte of data.
            ASSERT_EQ(truncate(scores().c_str(), 1L << 30), 0);
        }
        FinishedGame game = finished(33);
        ScoreOutcome outcome;
        std::string said =
            capturedStderr([&] { EXPECT_EQ(recordScores("xx", &game, &outcome), 1); });
        std::vector<std::string> aside = setAside();
        // ASSERT, since aside[0] is used below.
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_NE(said.find(scores() + " cannot be read"), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("moved aside to " + dir() + "/" + aside[0]), std::string::npos) << said;
        // Only the cases with written content are compared. Reading the FIFO back would block, and
        // the sparse file would bring a gigabyte into memory.
        if (c.make == nullptr) {
            EXPECT_EQ(readFile(dir() + "/" + aside[0]), c.content);
        }
        ScoreTable fresh = table();
        // 1 and not 4: the 3 games named in some of the spoilt files are not carried over.
        EXPECT_EQ(fresh.gamesPlayed, 1);
        EXPECT_EQ(outcome.rank, 1);
    }
}

// Killed between the write and the rename: the old table is whole, and
// the next game adds to it.
TEST_F(ScoresTest, ACrashBeforeTheRenameLeavesTheOldFileWhole) {
    FinishedGame first = finished(50);
    ScoreOutcome outcome;
    ASSERT_EQ(recordScores("xx", &first, &outcome), 1);
    const std::string before = readFile(scores());

    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Set in the child's own copy of memory, so the parent keeps the real rename. SIGKILL
        // cannot be caught, so no clean-up code runs after it; the return only satisfies the
        // signature.
        userFileCalls.rename = [](const char*, const char*) {
            raise(SIGKILL);
            return -1;
        };
        FinishedGame second = finished(80);
        ScoreOutcome unused;
        recordScores("xx", &second, &unused);
        // Reached only if rename was not called, and then the parent's WIFSIGNALED check fails.
        // _exit keeps the child from running the rest of the test program.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    EXPECT_EQ(readFile(scores()), before);
    EXPECT_EQ(table().gamesPlayed, 1);

    // The lock died with the child.
    FinishedGame third = finished(60);
    ASSERT_EQ(recordScores("xx", &third, &outcome), 1);
    EXPECT_EQ(table().gamesPlayed, 2);
    // 60 comes first because the table holds only the 50: the child's 80 was never kept.
    EXPECT_EQ(outcome.rank, 1);
}

// A full disk, a quota or a refused file: nothing is kept, the old table
// stays, the cause is said once, and the game plays on.
TEST_F(ScoresTest, AHomeThatCannotKeepTheTableSaysSoOnce) {
    const struct {
        const char* what;
        // Initialised in the order open, write, rename. Each case swaps one of them for a function
        // that sets errno and returns -1, as the real call does on failure, and `said` is the
        // system's text for that errno.
        UserFileCalls calls;
        const char* said;
    } cases[] = {
        {"disk full",
         {SYSTEM_USER_FILE_CALLS.open,
          [](int, const void*, size_t) -> ssize_t {
              errno = ENOSPC;
              return -1;
          },
          SYSTEM_USER_FILE_CALLS.rename},
         "No space left on device"},
        {"over quota",
         {SYSTEM_USER_FILE_CALLS.open,
          [](int, const void*, size_t) -> ssize_t {
              errno = EDQUOT;
              return -1;
          },
          SYSTEM_USER_FILE_CALLS.rename},
         "Disk quota exceeded"},
        {"read-only",
         {[](const char*, int, mode_t) {
              errno = EROFS;
              return -1;
          },
          SYSTEM_USER_FILE_CALLS.write, SYSTEM_USER_FILE_CALLS.rename},
         "Read-only file system"},
        {"no permission",
         {[](const char*, int, mode_t) {
              errno = EACCES;
              return -1;
          },
          SYSTEM_USER_FILE_CALLS.write, SYSTEM_USER_FILE_CALLS.rename},
         "Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forgetUserDataDir();
        // The previous case left its failing calls in place, and the first recording below has to
        // succeed to give an old table to compare with.
        userFileCalls = SYSTEM_USER_FILE_CALLS;
        FinishedGame game = finished(20);
        ScoreOutcome outcome;
        fs::remove_all(dir());
        ASSERT_EQ(recordScores("xx", &game, &outcome), 1);
        const std::string before = readFile(scores());

        userFileCalls = c.calls;
        std::string said = capturedStderr([&] {
            // Three failures in a row, to see that the message is not repeated.
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(recordScores("xx", &game, &outcome), 0);
                EXPECT_EQ(outcome.kept, 0);
            }
        });
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        EXPECT_NE(said.find("the game plays on"), std::string::npos) << said;
        // The first and the last occurrence are at the same place only if the words do not appear
        // twice.
        EXPECT_EQ(said.find("cannot keep"), said.rfind("cannot keep")) << said;
        EXPECT_EQ(readFile(scores()), before);
        // A failed save must not leave its temporary file behind.
        for (const auto& entry : fs::directory_iterator(dir())) {
            EXPECT_EQ(entry.path().string().find(".new-"), std::string::npos) << entry.path();
        }
    }
}

// Two games at once, each recording 100 results: the lock keeps all 200.
TEST_F(ScoresTest, TwoProcessesRecordingAtOnceLoseNothing) {
    constexpr int GAMES_EACH = 100;
    pid_t children[2];
    for (pid_t& child : children) {
        // Both children are started before either is waited for, so that their recordings can
        // overlap.
        child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A failed expectation in a child would not reach the parent's test result, so
            // failures are counted and passed on in the exit status.
            int failed = 0;
            for (int i = 0; i < GAMES_EACH; ++i) {
                FinishedGame game = finished(i % 37, "painter", 3);
                ScoreOutcome outcome;
                failed += recordScores("xx", &game, &outcome) == 1 ? 0 : 1;
            }
            _exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
    ScoreTable read = table();
    // Each recording reads the table, adds to it and writes it back. If two did so at once, one
    // would overwrite the other's game and the count would end below 200.
    EXPECT_EQ(read.gamesPlayed, 2 * GAMES_EACH);
    EXPECT_EQ(read.wordsFound, 2 * GAMES_EACH * 3);
    EXPECT_EQ(read.bestCount, BEST_GAMES);
    // i % 37 runs from 0 to 36 within 100 games, so 36 is the highest score.
    EXPECT_EQ(read.best[0].points, 36);
    EXPECT_TRUE(setAside().empty());
}

// With XDG_DATA_HOME unset, the directory is .local/share under HOME, and the missing levels are
// created on the way.
TEST_F(ScoresTest, WithoutXdgDataHomeTheTableLivesUnderHome) {
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv setHome("HOME", home.path.c_str());
    // Comes after both variables are changed, so the directory is worked out from the new values.
    forgetUserDataDir();
    FinishedGame game = finished(7);
    ScoreOutcome outcome;
    ASSERT_EQ(recordScores("de", &game, &outcome), 1);
    EXPECT_TRUE(fs::is_regular_file(home / ".local/share/wordtanglery/scores-de.txt"));
}

// The language is the last part of the path with trailing slashes dropped: "/opt/x/i18n/fr//"
// gives "fr". As it becomes part of a file name, an empty part, "..", a leading dot or a space is
// refused with 0.
TEST(ScoresLanguageTest, TheDataDirectoryNamesTheFile) {
    const struct {
        const char* dataDir;
        const char* language;  // null: none
    } cases[] = {
        {"i18n/en_GB/", "en_GB"},
        {"i18n/de", "de"},
        {"/opt/x/i18n/fr//", "fr"},
        {"t/", "t"},
        {"i18n/../", nullptr},
        {"", nullptr},
        {"/", nullptr},
        {"i18n/a b/", nullptr},
        {"i18n/.hidden/", nullptr},
    };
    for (const auto& c : cases) {
        char language[SCORES_LANGUAGE_SIZE] = "unchanged";
        int found = scoresLanguage(c.dataDir, language, sizeof language);
        EXPECT_EQ(found, c.language != nullptr ? 1 : 0) << c.dataDir;
        if (c.language != nullptr) {
            EXPECT_STREQ(language, c.language) << c.dataDir;
        }
    }
}

}  // namespace
