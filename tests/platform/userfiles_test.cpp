/*
 * Checks where the user's data and settings are kept and what reading and writing a file there
 * gives back. The tests point the home and XDG variables into a temporary directory, ask for a
 * directory or write a file, then look at the result on disk or read it back. The lookup keeps
 * state between calls, so forgetUserDataDir has to run after one lookup and before the next that
 * should see a changed environment.
 */
#include "platform/userfiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/testutil.h"

namespace {

// Forgetting on both sides keeps a directory found by one test from reaching the next. The
// destructor's body runs before home is destroyed, so the remembered path goes before the
// directory it lies in.
struct UserFilesTest : ::testing::Test {
    TempDir home;
    UserFilesTest() { forgetUserDataDir(); }
    ~UserFilesTest() override { forgetUserDataDir(); }
};

TEST_F(UserFilesTest, TheDirectoryFollowsTheBaseDirectoryRules) {
    const struct {
        const char* what;
        const char* xdg;  // null: unset
        std::string expected;
    } cases[] = {
        {"XDG_DATA_HOME", "/xdg/data", "/xdg/data/wordtanglery"},
        {"unset", nullptr, "/.local/share/wordtanglery"},
        {"relative, so ignored", "relative/data", "/.local/share/wordtanglery"},
        {"empty, so ignored", "", "/.local/share/wordtanglery"},
    };
    for (const auto& c : cases) {
        forgetUserDataDir();
        // An absolute value is moved under the temporary home: "/xdg/data" becomes home.path +
        // "/xdg/data". Relative and empty values are passed on untouched, so the lookup itself has
        // to reject them and fall back to HOME.
        std::string xdg = c.xdg != nullptr && c.xdg[0] == '/' ? home.path + c.xdg : "";
        ScopedEnv setHome("HOME", home.path.c_str());
        ScopedEnv setXdg("XDG_DATA_HOME", c.xdg == nullptr  ? nullptr
                                          : c.xdg[0] == '/' ? xdg.c_str()
                                                            : c.xdg);
        const char* dir = userDataDir();
        ASSERT_NE(dir, nullptr) << c.what;
        EXPECT_EQ(std::string(dir), home.path + c.expected) << c.what;
        EXPECT_TRUE(std::filesystem::is_directory(dir)) << c.what;
    }
}

// Settings go to the configuration directory, by the same rules, and a
// file there is not one of the data directory's.
TEST_F(UserFilesTest, SettingsGoToTheConfigurationDirectory) {
    ScopedEnv setHome("HOME", home.path.c_str());
    ScopedEnv setData("XDG_DATA_HOME", nullptr);
    {
        ScopedEnv setConfig("XDG_CONFIG_HOME", nullptr);
        ASSERT_NE(userConfigDir(), nullptr);
        EXPECT_EQ(std::string(userConfigDir()), home.path + "/.config/wordtanglery");
    }
    // Without this the directory found under HOME could still answer, and the new XDG_CONFIG_HOME
    // would go untested.
    forgetUserDataDir();
    std::string config = home.path + "/xdg/config";
    ScopedEnv setConfig("XDG_CONFIG_HOME", config.c_str());
    ASSERT_EQ(writeUserFile("window-size", "1000x700\n", 9, USER_CONFIG), 1);
    char read[32];
    EXPECT_EQ(readUserFile("window-size", read, sizeof read, USER_CONFIG), 9);
    EXPECT_STREQ(read, "1000x700\n");
    EXPECT_TRUE(std::filesystem::is_regular_file(config + "/wordtanglery/window-size"));
    EXPECT_EQ(readUserFile("window-size", read, sizeof read), -1) << "not in the data directory";
}

TEST_F(UserFilesTest, AFileIsReplacedWholeAndNothingElseIsLeft) {
    ScopedEnv setXdg("XDG_DATA_HOME", home.path.c_str());
    ASSERT_EQ(writeUserFile("scores.txt", "first\n", 6), 1);
    ASSERT_EQ(writeUserFile("scores.txt", "second version\n", 15), 1);
    char read[64];
    EXPECT_EQ(readUserFile("scores.txt", read, sizeof read), 15);
    EXPECT_STREQ(read, "second version\n");
    int files = 0;
    // Counting the entries also catches a leftover under another name, such as a temporary file.
    for (const auto& entry : std::filesystem::directory_iterator(home / "wordtanglery")) {
        ++files;
        EXPECT_EQ(entry.path().filename(), "scores.txt");
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(readUserFile("missing.txt", read, sizeof read), -1);
    // A short buffer gets what fits, terminated.
    char small[4];
    // One of the 4 bytes goes to the terminator, so 3 of the 15 characters are returned.
    EXPECT_EQ(readUserFile("scores.txt", small, sizeof small), 3);
    EXPECT_STREQ(small, "sec");
}

// A home that cannot hold the directory never stops the game: it is said
// once, and every write and read after fails quietly.
TEST_F(UserFilesTest, AnUnusableHomeIsSaidOnceAndPlaysOn) {
    writeFile(home / "file", "a file where the directory would go\n");
    ScopedEnv setXdg("XDG_DATA_HOME", (home / "file").c_str());
    // Two writes and a read share one capture, so a message repeated by a later call would land in
    // the same text.
    std::string said = capturedStderr([] {
        EXPECT_EQ(writeUserFile("scores.txt", "x", 1), 0);
        EXPECT_EQ(writeUserFile("scores.txt", "x", 1), 0);
        char read[8];
        EXPECT_EQ(readUserFile("scores.txt", read, sizeof read), -1);
    });
    EXPECT_NE(said.find("cannot keep your files in " + home.path + "/file/wordtanglery"),
              std::string::npos)
        << said;
    // First and last position agree when the phrase occurs once; the check before has ruled out
    // that it is absent.
    EXPECT_EQ(said.find("cannot keep"), said.rfind("cannot keep")) << said;

    // The failed lookup is forgotten too, so the next one runs anew with neither variable set.
    forgetUserDataDir();
    ScopedEnv noXdg("XDG_DATA_HOME", nullptr);
    ScopedEnv noHome("HOME", nullptr);
    said = capturedStderr([] { EXPECT_EQ(userDataDir(), nullptr); });
    EXPECT_NE(said.find("no home directory is set"), std::string::npos) << said;
}

}  // namespace
