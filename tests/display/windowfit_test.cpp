/*
 * Checks how the window's size is chosen, written as text and read back. The first two tests
 * follow a single path: a usable screen area and a frame give a 4:3 size, the size becomes a scale
 * text, and the text must open that same size. The others check the two ways a size comes in from
 * outside, the player's scale and the remembered size, and the fitting rule by itself. The
 * functions under test are called with plain values, so no display is opened.
 */
#include "display/windowfit.h"

#include <gtest/gtest.h>

#include <string>

#include "display/window.h"

namespace {

// The expected sizes below count on a frame 16 wide and 64 high: 1616 x 1264 leaves exactly 1600 x
// 1200. Another frame size moves these limits, so the tables must then be worked out again.
constexpr WindowSize FRAME{WINDOW_FRAME_W, WINDOW_FRAME_H};

// The largest half step that fits with the frame; below 800 x 600 the
// largest 4:3 window that does, never below the smallest.
TEST(WindowFitTest, TheFirstSizeIsTheLargestThatFitsWithItsFrame) {
    // On 1920 x 1080 the frame leaves 1904 x 1016: scale 1.5 gives 1200 x 900, while 2 would need
    // a height of 1200. On 1024 x 600 it leaves a height of 536, and the largest multiple of 3
    // within that is 534, so the width is 534 / 3 * 4 = 712.
    const struct {
        WindowSize usable, frame, expected;
    } cases[] = {
        {{1920, 1080}, FRAME, {1200, 900}},  {{1920, 1040}, FRAME, {1200, 900}},
        {{2560, 1440}, FRAME, {1600, 1200}}, {{2560, 1400}, FRAME, {1600, 1200}},
        {{3840, 2160}, FRAME, {2400, 1800}}, {{3840, 2112}, FRAME, {2400, 1800}},
        {{5120, 2880}, FRAME, {3600, 2700}}, {{1616, 1263}, FRAME, {1200, 900}},
        {{1616, 1264}, FRAME, {1600, 1200}},  // exactly fits with the frame
        {{1615, 1264}, FRAME, {1200, 900}},  {{816, 664}, FRAME, {800, 600}},
        {{1024, 600}, FRAME, {712, 534}},  // a netbook: below 1
        {{640, 480}, FRAME, {552, 414}},     {{815, 664}, FRAME, {796, 597}},
        {{1024, 600}, {0, 0}, {800, 600}},  // no window manager, no frame
        {{640, 480}, {0, 0}, {640, 480}},    {{300, 200}, FRAME, {320, 240}},
        {{0, 0}, FRAME, {320, 240}},         {{-5, -5}, FRAME, {320, 240}},
    };
    for (const auto& c : cases) {
        WindowSize size = fittedWindowSize(c.usable, c.frame);
        EXPECT_EQ(size.w, c.expected.w) << c.usable.w << "x" << c.usable.h;
        EXPECT_EQ(size.h, c.expected.h) << c.usable.w << "x" << c.usable.h;
        // Multiplying crosswise keeps the check in whole numbers, with no rounding to hide a
        // pixel: 534 * 4 and 712 * 3 are both 2136.
        EXPECT_EQ(size.h * 4, size.w * 3) << "4:3 at " << c.usable.w << "x" << c.usable.h;
    }
}

// sdl12-compat multiplies the scale in float and truncates: the text for
// each size must open exactly that size.
TEST(WindowFitTest, TheScaleTextOpensExactlyTheSizeChosen) {
    // Steps of 4 keep the 4:3 height a whole number.
    for (int w = MIN_WINDOW_W; w <= 8000; w += 4) {
        char text[32];
        scalingTextFor(WindowSize{w, pictureHeightFor(w)}, text, sizeof text);
        // The text goes back through a parse, so digits lost in writing it show up as a wrong
        // size.
        WindowSize opened = scaledWindowSize(std::stod(text));
        ASSERT_EQ(opened.w, w) << text;
        ASSERT_EQ(opened.h, pictureHeightFor(w)) << text;
    }
}

// The player's SDL12COMPAT_WINDOW_SCALING wins when its window fits and
// can be played; the refusal names what was asked.
TEST(WindowFitTest, ThePlayersScaleIsUsedOnlyWhereItFitsAndCanBePlayed) {
    // A scale is taken against 800 x 600, so 2.5 asks for 2000 x 1500. A scale between the half
    // steps, such as 1.3, is accepted too. The space that ends "=1000 " shows that the value is
    // quoted whole and as typed.
    const struct {
        const char* text;
        WindowSize usable;
        int accepted;
        const char* said;  // part of the refusal
    } cases[] = {
        {"1.5", {1920, 1080}, 1, nullptr},
        {"1", {2560, 1440}, 1, nullptr},
        {"0.8", {1920, 1080}, 1, nullptr},
        {"1.3", {1920, 1080}, 1, nullptr},
        {"2.5", {1920, 1080}, 0, "asks for a 2000x1500 window"},
        {"1000", {1920, 1080}, 0, "=1000 "},
        {"1e9", {1920, 1080}, 0, "=1e9 "},
        {"inf", {1920, 1080}, 0, "=inf is not a scale"},
        {"nan", {1920, 1080}, 0, "=nan is not a scale"},
        {"1e999", {1920, 1080}, 0, "=1e999 is not a scale"},
        {"0.01", {1920, 1080}, 0, "asks for a 8x6 window, too small"},
        {"0", {1920, 1080}, 0, "=0 "},
        {"-2", {1920, 1080}, 0, "=-2 "},
        {"1.5x", {1920, 1080}, 0, "=1.5x is not a scale"},
        {"big", {1920, 1080}, 0, "=big is not a scale"},
        {"1", {640, 480}, 0, "does not fit the screen's 640x480"},
    };
    for (const auto& c : cases) {
        char why[256] = "";
        EXPECT_EQ(playerScalingUsable(c.text, c.usable, FRAME, why, sizeof why), c.accepted)
            << c.text;
        if (c.said != nullptr) {
            EXPECT_NE(std::string(why).find(c.said), std::string::npos) << why;
            EXPECT_NE(std::string(why).find("SDL12COMPAT_WINDOW_SCALING="), std::string::npos)
                << why;
        }
    }
}

// 1000 x 700 is not 4:3, so reading back must not insist on the shape. One line feed at the end
// may be there or not, but a second one is refused, as are well-formed sizes with a side of 100.
TEST(WindowFitTest, TheRememberedSizeIsReadBackAsWrittenAndNothingElse) {
    char text[32];
    ASSERT_GT(formatWindowSize(WindowSize{1000, 700}, text, sizeof text), 0);
    EXPECT_STREQ(text, "1000x700\n");
    WindowSize read;
    // A failed read ends the test here, because the checks below need the values it sets.
    ASSERT_EQ(parseWindowSize(text, &read), 1);
    EXPECT_EQ(read.w, 1000);
    EXPECT_EQ(read.h, 700);
    EXPECT_EQ(parseWindowSize("1200x900", &read), 1);
    for (const char* bad : {"", "1200", "1200x", "x900", "1200x900x3", "1200 900", "1200x900\n\n",
                            "100x900", "1200x100", "-1200x900", "99999999x900", "abc"}) {
        EXPECT_EQ(parseWindowSize(bad, &read), 0) << '"' << bad << '"';
    }
}

// The limit itself still fits: 1904 + 16 = 1920 and 1016 + 64 = 1080. One pixel more in either
// direction does not.
TEST(WindowFitTest, AWindowFitsWithItsFrameOrNot) {
    EXPECT_TRUE(windowFits({1200, 900}, {1920, 1080}, FRAME));
    EXPECT_TRUE(windowFits({1904, 1016}, {1920, 1080}, FRAME));
    EXPECT_FALSE(windowFits({1905, 1016}, {1920, 1080}, FRAME));
    EXPECT_FALSE(windowFits({1904, 1017}, {1920, 1080}, FRAME));
}

}  // namespace
