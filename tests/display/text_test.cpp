#include "display/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "display/overlay.h"
#include "display/screen.h"
#include "support/pixels.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

struct TextTest : ::testing::Test {
    VideoSession video;
    SDL_Surface* surface = nullptr;
    void SetUp() override {
        ASSERT_NE(video.screen, nullptr);
        ASSERT_EQ(openTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE), 1) << GAME_FONT_FILE;
        surface = makeBackdrop(400, 300);
        ASSERT_NE(surface, nullptr);
    }
    void TearDown() override {
        SDL_FreeSurface(surface);
        closeTextFont();
    }
    // The rightmost column and lowest row holding a pixel other than the backdrop's.
    std::pair<int, int> inkExtent() {
        const Uint16 ground = pixelAt(surface, 200, 150);
        int right = -1;
        int bottom = -1;
        for (int y = 1; y < surface->h - 1; ++y) {
            for (int x = 1; x < surface->w - 1; ++x) {
                if (pixelAt(surface, x, y) == ground) continue;
                right = std::max(right, x);
                bottom = std::max(bottom, y);
            }
        }
        return {right, bottom};
    }
};

// Light text on the dark backdrop, at least as tall as the grid's letters.
TEST_F(TextTest, BodyTextIsReadableOnTheBackdrop) {
    EXPECT_GE(textHeight(TEXT_BODY), 16);
    EXPECT_GT(textHeight(TEXT_TITLE), textHeight(TEXT_BODY));
    const auto rgb = [](SDL_Color c) { return Rgb{c.r, c.g, c.b}; };
    for (SDL_Color colour : {TEXT_COLOUR, TEXT_ACCENT_COLOUR}) {
        EXPECT_GE(contrastRatio(rgb(colour), rgb(BACKDROP_COLOUR)), 4.5);
    }
    EXPECT_GT(drawText(surface, "Ä é ß ñ ç œ", TEXT_BODY, 10, 10, TEXT_COLOUR), 0);
}

// Wrapped text stays within its width, in as many lines as it needs.
TEST_F(TextTest, WrappedTextKeepsWithinItsWidth) {
    const std::string text =
        "Bilde aus den sieben Steinen Wörter mit 3 bis 7 Buchstaben. Du hast fünf Minuten, "
        "um alle zu finden.";
    const int width = 200;
    int measured = drawWrappedText(surface, text.c_str(), TEXT_BODY, 10, 10, width, TEXT_COLOUR,
                                   false);
    EXPECT_EQ(inkExtent().first, -1) << "measuring drew";
    int height = drawWrappedText(surface, text.c_str(), TEXT_BODY, 10, 10, width, TEXT_COLOUR);
    EXPECT_EQ(height, measured);
    EXPECT_GE(height, 4 * textHeight(TEXT_BODY));
    const auto [right, bottom] = inkExtent();
    EXPECT_LT(right, 10 + width);
    EXPECT_LT(bottom, 10 + height);
    EXPECT_EQ(drawWrappedText(surface, "", TEXT_BODY, 10, 10, width, TEXT_COLOUR), 0);
}

// A panel over the game is drawn above everything, and putting the
// background back after the frame leaves no trace of it.
TEST_F(TextTest, AnOverlayLeavesNoTrace) {
    SDL_FillRect(video.screen, nullptr, 0x1234);
    const std::vector<Uint16> before = snapshot(video.screen);
    showOverlay(OVERLAY_PANEL, makeBackdrop(100, 50), 30, 40);
    ASSERT_EQ(overlayShown(OVERLAY_PANEL), 1);
    saveUnderOverlays(video.screen);
    drawOverlays(video.screen);
    EXPECT_EQ(pixelAt(video.screen, 30 + 50, 40 + 25), pixelAt(surface, 200, 150));
    EXPECT_EQ(pixelAt(video.screen, 29, 40), 0x1234);
    restoreUnderOverlays(video.screen);
    EXPECT_EQ(pixelsDiffering(snapshot(video.screen), before), 0);
    hideOverlay(OVERLAY_PANEL);
    EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
    freeOverlays();
}

// The game names its fonts at start-up and opens them at the first text:
// a font that cannot be opened is then said once, whatever asks again.
TEST(TextFontTest, NamedFontsOpenAtTheFirstTextAndFailOnce) {
    VideoSession video;
    ASSERT_NE(video.screen, nullptr);
    useTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE);
    EXPECT_GT(textWidth("text", TEXT_TITLE), 0);
    closeTextFont();
    useTextFont("/nonexistent/font.ttf", GAME_BOLD_FONT_FILE);
    std::string said = capturedStderr([] {
        EXPECT_EQ(textAvailable(), 0);
        EXPECT_EQ(textWidth("text", TEXT_BODY), 0);
        EXPECT_EQ(drawText(nullptr, "text", TEXT_BODY, 0, 0, TEXT_COLOUR), 0);
    });
    EXPECT_EQ(said.find("cannot open the font"), said.rfind("cannot open the font")) << said;
    EXPECT_NE(said.find("cannot open the font"), std::string::npos) << said;
    closeTextFont();
}

// Without its font the game draws no text and says so once.
TEST(TextFontTest, AMissingFontIsSaidOnceAndDrawsNothing) {
    VideoSession video;
    ASSERT_NE(video.screen, nullptr);
    std::string said = capturedStderr(
        [] { EXPECT_EQ(openTextFont("/nonexistent/font.ttf", GAME_BOLD_FONT_FILE), 0); });
    EXPECT_NE(said.find("cannot open the font /nonexistent/font.ttf"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    EXPECT_EQ(textAvailable(), 0);
    EXPECT_EQ(textWidth("text", TEXT_BODY), 0);
    EXPECT_EQ(drawText(video.screen, "text", TEXT_BODY, 0, 0, TEXT_COLOUR), 0);
    EXPECT_EQ(drawWrappedText(video.screen, "some text", TEXT_BODY, 0, 0, 100, TEXT_COLOUR), 0);
    closeTextFont();
}

}  // namespace
