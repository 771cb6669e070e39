#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/testutil.h"

namespace {

const std::string GAME = WT_BINARY;

TEST(StartupTest, MissingWordListStopsBeforeAnyWindow) {
    TempDir empty;
    writeFile(empty / "i18n/README", "a data tree without any word list\n");
    ProcessOptions options;
    options.workingDirectory = empty.path;
    // Had it started SDL, this display would have made it fail differently.
    options.environment = {"SDL_VIDEODRIVER=x11", "DISPLAY=:987", "LANG=C"};
    ProcessResult result = runProgram({GAME}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorText.find("failed to open word list file\n"), std::string::npos)
        << result.errorText;
    EXPECT_EQ(result.errorText.find("Unable"), std::string::npos) << result.errorText;
}

TEST(StartupTest, RefusedVideoIsReported) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    // No display named: no dialog waits for an answer.
    options.environment = {"SDL_VIDEODRIVER=no-such-driver", "LANG=C",
                           "DISPLAY=", "WAYLAND_DISPLAY="};
    ProcessResult result = runProgram({GAME, "en_GB"}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorText.find("Unable to "), std::string::npos) << result.errorText;
}

// SDL turns SIGTERM into the window's close event.
TEST(StartupTest, CloseEventEndsWithStatusZero) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=C"};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME}, options);
    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_EQ(result.errorText.find("ERROR"), std::string::npos) << result.errorText;
}

// The language argument still names the data directory, inside the data
// tree the game settled in.
TEST(StartupTest, LanguageArgumentPicksItsDirectory) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=C"};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME, "de"}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_NE(result.errorText.find("data tree " + sourcePath("data") + "\n"), std::string::npos)
        << result.errorText;
    EXPECT_NE(result.errorText.find("testing i18n/de/wordlist.txt: present"), std::string::npos)
        << result.errorText;
    EXPECT_NE(result.errorText.find("from i18n/de/config.ini"), std::string::npos)
        << result.errorText;
}

// Help and version answer and end, with or without a data tree, and start no
// game (nothing is tested or loaded).
TEST(StartupTest, InfoOptionsAnswerAndEnd) {
    struct Case {
        const char* argument;
        const char* directory;  // relative to the source tree; "" for an empty one
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"--help",
         "data",
         {"Usage: wordtanglery [LANGUAGE]", "LANGUAGE: de en_GB en_US es fr it\n", "Return"}},
        {"-h", "data", {"Usage: wordtanglery [LANGUAGE]"}},
        {"--version", "data", {"wordtanglery " WT_VERSION "\n"}},
        {"--version", "", {"wordtanglery " WT_VERSION "\n"}},
    };
    for (const Case& c : cases) {
        TempDir empty;
        ProcessOptions options;
        options.workingDirectory = c.directory[0] != '\0' ? sourcePath(c.directory) : empty.path;
        options.environment = {"LANG=C"};
        ProcessResult result = runProgram({GAME, c.argument}, options);
        EXPECT_EQ(result.exitStatus, 0) << c.argument << ": " << result.errorText;
        for (const std::string& text : c.expected) {
            EXPECT_NE(result.outputText.find(text), std::string::npos)
                << c.argument << ": " << result.outputText;
        }
        EXPECT_EQ(result.errorText, "") << c.argument;
    }
}

TEST(StartupTest, HugeArgumentAndLangFallBackSafely) {
    std::string huge(5000, 'q');
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"LANG=" + huge, "LC_ALL=", "LC_MESSAGES="};
    options.stopAfterMs = 1500;
    ProcessResult result = runProgram({GAME, huge}, options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorText;
    EXPECT_EQ(result.errorText.find("Sanitizer"), std::string::npos) << result.errorText;
}

}  // namespace
