#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/process.h"
#include "support/testutil.h"

namespace {

const std::string GAME = WT_BINARY;

// Without a display SDL falls back to a driver that opens no window: a game
// nobody can see stops as a refused video mode, unless that driver was asked
// for by name.
TEST(UnseenGameTest, WindowlessVideoStopsUnlessChosen) {
    struct Case {
        const char* what;
        std::vector<std::string> environment;
        int status;
    };
    // A bare name takes the variable out of the environment (glibc's putenv).
    const Case cases[] = {
        {"no display, no driver chosen", {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}, 1},
        {"an empty driver name", {"SDL_VIDEODRIVER=", "DISPLAY=", "WAYLAND_DISPLAY="}, 1},
        {"a display that cannot be reached",
         {"SDL_VIDEODRIVER", "DISPLAY=:987", "WAYLAND_DISPLAY"},
         1},
        {"the dummy driver chosen", {"SDL_VIDEODRIVER=dummy", "DISPLAY", "WAYLAND_DISPLAY"}, 0},
        {"the offscreen driver chosen",
         {"SDL_VIDEODRIVER=offscreen", "DISPLAY", "WAYLAND_DISPLAY"},
         0},
    };
    for (const Case& c : cases) {
        ProcessOptions options;
        options.workingDirectory = sourcePath("data");
        options.environment = c.environment;
        options.environment.push_back("LANG=C");
        options.stopAfterMs = 1500;  // a game that runs is closed (SIGTERM), status 0
        ProcessResult result = runProgram({GAME, "en_GB"}, options);
        EXPECT_EQ(result.exitStatus, c.status) << c.what << ": " << result.errorText;
        bool refused = result.errorText.find("Unable to set 800x600 video: ") != std::string::npos;
        EXPECT_EQ(refused, c.status == 1) << c.what << ": " << result.errorText;
    }
}

}  // namespace
