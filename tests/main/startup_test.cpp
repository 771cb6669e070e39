#include <gtest/gtest.h>

#include <string>

#include "support/process.h"
#include "support/testutil.h"

namespace {

const std::string GAME = WT_BINARY;

TEST(StartupTest, MissingWordListStopsBeforeAnyWindow) {
    TempDir empty;
    ProcessOptions options;
    options.workingDirectory = empty.path;
    // Had it started SDL, this display would have made it fail differently.
    options.environment = {"SDL_VIDEODRIVER=x11", "DISPLAY=:987", "LANG=C"};
    ProcessResult result = runProgram({GAME}, options);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.errorText.find("failed to open word list file\n"), std::string::npos) << result.errorText;
    EXPECT_EQ(result.errorText.find("Unable"), std::string::npos) << result.errorText;
}

TEST(StartupTest, RefusedVideoIsReported) {
    ProcessOptions options;
    options.workingDirectory = sourcePath("data");
    options.environment = {"SDL_VIDEODRIVER=no-such-driver", "LANG=C"};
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
