/*
 * Checks which language directory under i18n/ is chosen for the game's data. A lone command-line
 * argument comes first, then LANG, then the platform locale, and a fixed fallback if none has a
 * word list. The fixture moves into a temporary directory, because the paths are relative, and
 * choose() runs the selection and returns its trace, so the tests see both the order of the
 * attempts and the result in the global dataDir. finishDataDir must run after the selection to
 * give the directory its closing slash.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "env/datadir.h"
#include "support/testutil.h"

namespace {

// A working directory with word lists in the named i18n/ subdirectories,
// and a locale environment that the test sets explicitly.
struct DataDirTest : testing::Test {
    ScopedDataDir keepDataDir;
    TempDir root;
    // Needs root.path, so it comes after root. Members are destroyed in reverse order, so this one
    // also goes before the directory is removed.
    ScopedChdir inRoot{root.path};
    // For messages, LC_ALL takes precedence over LC_MESSAGES, and that over LANG, so a value from
    // the developer's own shell in any of them could change the trace.
    ScopedEnv lcAll{"LC_ALL", nullptr};
    ScopedEnv lcMessages{"LC_MESSAGES", nullptr};
    ScopedEnv lang{"LANG", nullptr};

    void addWordList(const std::string& directory) {
        writeFile(root / ("i18n/" + directory + "/wordlist.txt"), "cat\n");
    }

    // Runs the selection and returns its trace lines.
    std::vector<std::string> choose(std::vector<std::string> arguments) {
        // argv[0] is the program name, so choose({}) passes a count of 1.
        arguments.insert(arguments.begin(), "wordtanglery");
        std::vector<char*> argv;
        // Pointers are taken only after the insertion above, which may move the strings. They end
        // with this function, yet the tests read dataDir later, so the selection must not keep a
        // pointer into argv.
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        // The closing null pointer is not part of the count, as with a real argv.
        std::istringstream trace(capturedStderr(
            [&] { chooseDataDir(static_cast<int>(arguments.size()), argv.data()); }));
        std::vector<std::string> lines;
        for (std::string line; std::getline(trace, line);) lines.push_back(line);
        return lines;
    }
};

TEST_F(DataDirTest, WorkedExampleTracesSixLines) {
    addWordList("fr");
    setenv("LANG", "de_DE.UTF-8", 1);
    setenv("LC_ALL", "fr_FR.UTF-8", 1);
    std::vector<std::string> expected = {
        "testing i18n/de_DE.UTF-8/wordlist.txt: failed", "testing i18n/de_DE/wordlist.txt: failed",
        "testing i18n/de/wordlist.txt: failed",          "locale i18n/fr_FR",
        "testing i18n/fr_FR/wordlist.txt: failed",       "testing i18n/fr/wordlist.txt: present",
    };
    // LANG is used up before the locale is tried, although LC_ALL is set. The locale is traced
    // without ".UTF-8", and the search ends at the first list found.
    EXPECT_EQ(choose({}), expected);
    EXPECT_STREQ(dataDir, "i18n/fr");
    finishDataDir();
    EXPECT_STREQ(dataDir, "i18n/fr/");
}

TEST_F(DataDirTest, OneArgumentWinsWithASingleTest) {
    addWordList("it");
    addWordList("de");
    setenv("LANG", "de", 1);
    // The list for "de" exists and LANG names it, so a second trace line would show that the
    // search went on after the argument.
    EXPECT_EQ(choose({"it"}), std::vector<std::string>{"testing i18n/it/wordlist.txt: present"});
    EXPECT_STREQ(dataDir, "i18n/it");
}

TEST_F(DataDirTest, ArgumentWithSlashIsTestedUnchanged) {
    addWordList("it");
    // The slash given by the user is not doubled in the traced path, nor by finishDataDir.
    EXPECT_EQ(choose({"it/"}), std::vector<std::string>{"testing i18n/it/wordlist.txt: present"});
    finishDataDir();
    EXPECT_STREQ(dataDir, "i18n/it/");
}

TEST_F(DataDirTest, TwoArgumentsAreIgnored) {
    addWordList("it");
    std::vector<std::string> trace = choose({"it", "extra"});
    // front() on an empty vector is undefined, so the test must stop here if nothing was traced.
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), "locale i18n/_");
    EXPECT_STREQ(dataDir, FALLBACK_DATA_DIR);
}

TEST_F(DataDirTest, LangIsCutAtDotsThenOnceAtUnderscore) {
    setenv("LANG", "x_y.b.c", 1);
    std::vector<std::string> trace = choose({});
    std::vector<std::string> expected = {
        "testing i18n/x_y.b.c/wordlist.txt: failed",
        "testing i18n/x_y.b/wordlist.txt: failed",
        "testing i18n/x_y/wordlist.txt: failed",
        "testing i18n/x/wordlist.txt: failed",
        "locale i18n/x_y",  // the platform locale falls back on LANG too
    };
    // More attempts follow the locale line, so only the first five lines are compared.
    ASSERT_GE(trace.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 5), expected);
}

TEST_F(DataDirTest, LangWithoutDotOrUnderscoreIsTestedOnce) {
    setenv("LANG", "plain", 1);
    setenv("LC_ALL", "it_IT", 1);
    addWordList("it");
    std::vector<std::string> expected = {
        "testing i18n/plain/wordlist.txt: failed",
        "locale i18n/it_IT",
        "testing i18n/it_IT/wordlist.txt: failed",
        "testing i18n/it/wordlist.txt: present",
    };
    EXPECT_EQ(choose({}), expected);
}

TEST_F(DataDirTest, EmptyLangTestsTheRootItself) {
    setenv("LANG", "", 1);
    writeFile(root / "i18n/wordlist.txt", "cat\n");
    EXPECT_EQ(choose({}), std::vector<std::string>{"testing i18n/wordlist.txt: present"});
    // The slash is already there before finishDataDir is called.
    EXPECT_STREQ(dataDir, "i18n/");
}

TEST_F(DataDirTest, NothingUsableFallsBackUntested) {
    std::vector<std::string> trace = choose({"missing"});
    // The last trace line is a failed test of another path: the fallback is taken without looking
    // for its list, which does not exist here.
    EXPECT_EQ(trace.back(), "testing i18n/wordlist.txt: failed");
    EXPECT_STREQ(dataDir, "i18n/en_GB/");
}

// Names that would not fit the directory or the path buffer are passed over
// and the selection goes on with the next source.
TEST_F(DataDirTest, OverlongCandidatesAreSkipped) {
    addWordList("it");
    std::string huge(5000, 'a');
    setenv("LANG", huge.c_str(), 1);
    setenv("LC_ALL", "it_IT", 1);
    std::vector<std::string> expected = {
        "locale i18n/it_IT",
        "testing i18n/it_IT/wordlist.txt: failed",
        "testing i18n/it/wordlist.txt: present",
    };
    // The long name is given both as argument and as LANG, and neither leaves a trace line.
    EXPECT_EQ(choose({huge}), expected);
    EXPECT_STREQ(dataDir, "i18n/it");
}

TEST_F(DataDirTest, DirectoryTooLongForThePathBufferIsUnusable) {
    std::string fits(DATA_DIR_MAX_USABLE - 6, 'f');     // "i18n/" + name + "/" = 37
    std::string tooLong(DATA_DIR_MAX_USABLE - 5, 't');  // one more
    addWordList(fits);
    addWordList(tooLong);
    // rfind with position 0 asks whether the line starts with "locale". The long name is passed
    // over without a test, although its word list exists.
    EXPECT_TRUE(choose({tooLong}).front().rfind("locale", 0) == 0);
    EXPECT_EQ(choose({fits}).size(), 1u);
    finishDataDir();
    EXPECT_EQ(strlen(dataDir), static_cast<size_t>(DATA_DIR_MAX_USABLE));
    // Adds 26 characters to the longest directory that is accepted, so the whole path must still
    // fit.
    EXPECT_STREQ(joinDataPath("images/smallLetterBank.bmp"),
                 (std::string(dataDir) + "images/smallLetterBank.bmp").c_str());
}

TEST(JoinDataPathTest, OverlongJoinLeavesAnEmptyPath) {
    // Fills the directory buffer up to its terminator, which leaves the path no room for a file
    // name. The result must be empty, not a cut path that might name another file.
    ScopedDataDir overlong{std::string(DATA_DIR_SIZE - 1, 'd').c_str()};
    EXPECT_STREQ(joinDataPath("wordlist.txt"), "");
}

}  // namespace
