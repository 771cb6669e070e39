#include "platform/report.h"

#include <gtest/gtest.h>

#include <string>

#include "support/testutil.h"

namespace {

// The trace goes to standard error only while it is asked for; errors and
// warnings always do.
TEST(ReportTest, TraceOnlyWhenAskedForErrorsAlways) {
    struct Case {
        const char* value;  // nullptr: the variable unset
        bool traced;
    };
    const Case cases[] = {{nullptr, false}, {"", false}, {"0", false}, {"yes", false}, {"1", true}};
    for (const Case& c : cases) {
        ScopedEnv trace(TRACE_VARIABLE, c.value);
        const std::string said = capturedStderr([] {
            traceLog("testing %s: %s", "i18n/x/wordlist.txt", "failed");
            reportError("Couldn't load %s: %s\n", "images/background.bmp", "not a BMP image");
        });
        const std::string traceLine = c.traced ? "testing i18n/x/wordlist.txt: failed\n" : "";
        EXPECT_EQ(said, traceLine + "Couldn't load images/background.bmp: not a BMP image\n")
            << (c.value != nullptr ? c.value : "unset");
    }
}

}  // namespace
