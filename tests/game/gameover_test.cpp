#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <functional>
#include <iterator>
#include <vector>

#include "display/overlay.h"
#include "display/panels.h"
#include "display/text.h"
#include "game/game_fixture.h"
#include "platform/steadyclock.h"
#include "support/answers.h"
#include "support/buttons.h"
#include "support/pixels.h"

namespace {

// Times the game's code sent the whole screen to the window; changed areas
// alone go by SDL_UpdateRects.
int wholeWindowPresents = 0;

}  // namespace

extern "C" int SDL_Flip(SDL_Surface* screen) {
    static auto flip = reinterpret_cast<int (*)(SDL_Surface*)>(dlsym(RTLD_NEXT, "SDL_Flip"));
    ++wholeWindowPresents;
    return flip(screen);
}

namespace {

struct GameOverTest : GameFixture {
    std::vector<Uint16> clockAtStart;  // a new game's face: 05:00

    void SetUp() override {
        GameFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // clockFace could follow a clock tile that was never set.
        if (HasFatalFailure()) return;
        clockAtStart = clockFace();
    }

    void click(ButtonIndex button) {
        const ScreenPoint centre = areaCentre(buttonAreas[button].area);
        onMouseDown(centre.x, centre.y, answers, &tiles);
    }

    std::vector<Uint16> clockFace() { return snapshot(gameState.clockTile->face); }

    // An answer the player found carries both flags and counts twice, so the sum serves only as a
    // test for zero.
    int answersShown() {
        return answersWith(answers, &AnswerEntry::revealed) +
               answersWith(answers, &AnswerEntry::byPlayer);
    }

    void frame() {
        renderFrameWithEffects(video.screen, &tiles, answers, gameState.tileSpeed, SDL_GetTicks());
    }
};

struct Ending {
    const char* what;
    std::function<void(GameOverTest&)> play;
    int32_t reason;  // what the banner says
};

// Each way a game ends, played to its end.
const Ending GAME_ENDINGS[] = {
    {"every answer found", [](GameOverTest& t) { t.findEveryAnswer(); }, END_ALL_FOUND},
    {"solved",
     [](GameOverTest& t) {
         t.type("pain\n");
         t.work();
         t.click(BUTTON_SOLVE);
         t.work();
     },
     END_SOLVED},
    {"timed out",
     [](GameOverTest& t) {
         t.type("rat\n");
         t.work();
         gameState.startedAt = steadySeconds() - GAME_SECONDS;
         t.work();
         t.work();
     },
     END_TIME_UP},
};

TEST_F(GameOverTest, NextGameStartsCleanWhateverEndedTheLast) {
    std::vector<Ending> endings(std::begin(GAME_ENDINGS), std::end(GAME_ENDINGS));
    endings.push_back({"scored, still in play",
                       [](GameOverTest& t) {
                           t.type("print\n");
                           t.work();
                       },
                       END_NONE});
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        ending.play(*this);
        ASSERT_GT(gameState.gameScore, 0);

        click(BUTTON_NEW);
        work();
        EXPECT_EQ(gameState.gameScore, 0);
        EXPECT_EQ(gameState.foundCount, 0);
        EXPECT_EQ(gameState.allFound, 0);
        EXPECT_EQ(answersShown(), 0);
        EXPECT_EQ(gameState.secondsElapsed, 0);
        EXPECT_TRUE(clockFace() == clockAtStart) << "the clock shows 05:00";

        // Input is taken, and the clock runs.
        type("tap\n");
        gameState.startedAt -= 1;
        work();
        EXPECT_EQ(gameState.foundCount, 1);
        EXPECT_EQ(gameState.gameScore, 3);
        EXPECT_GT(gameState.secondsElapsed, 0);
        EXPECT_TRUE(clockFace() != clockAtStart) << "the clock still shows 05:00";

        click(BUTTON_NEW);
        work();
    }
}

// An ended game waits for New as a game at rest waits for input: the grid
// is drawn once, and no pass sends the whole window again.
TEST_F(GameOverTest, EndedGameRestsLikeAnyOther) {
    for (const Ending& ending : GAME_ENDINGS) {
        SCOPED_TRACE(ending.what);
        ending.play(*this);
        ASSERT_EQ(gameState.inputLocked, 1);
        endEffects();  // the last find's flashes aside
        for (int i = 0; i < 80 && tilesMoving(&tiles) == 1; ++i) frame();
        frame();
        const std::vector<Uint16> shown = snapshot(video.screen);
        // One grid pixel changed by hand: drawing the grid again paints over it.
        SDL_Rect mark{71, 381, 1, 1};
        SDL_FillRect(video.screen, &mark, 0x1234);

        wholeWindowPresents = 0;
        for (int pass = 0; pass < 10; ++pass) {
            work();
            frame();
        }
        EXPECT_EQ(wholeWindowPresents, 0);
        EXPECT_EQ(pixelAt(video.screen, 71, 381), 0x1234) << "the grid was drawn again";
        SDL_FillRect(video.screen, &mark, shown[381 * video.screen->w + 71]);
        EXPECT_TRUE(snapshot(video.screen) == shown);

        click(BUTTON_NEW);
        work();
        EXPECT_EQ(gameState.inputLocked, 0);
    }
}

// Each ending is said by the banner over the answer row, and the buttons of
// a guess show as off; the next game takes both away.
TEST_F(GameOverTest, EachEndingIsSaidUntilTheNextGame) {
    ASSERT_EQ(openTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE), 1);
    const ScreenPoint shuffle = areaCentre(buttonAreas[BUTTON_SHUFFLE].area);
    const Uint16 lit = pixelAt(video.screen, shuffle.x, shuffle.y);
    for (const Ending& ending : GAME_ENDINGS) {
        SCOPED_TRACE(ending.what);
        EXPECT_EQ(overlayShown(OVERLAY_BANNER), 0);
        ending.play(*this);
        EXPECT_EQ(gameState.endReason, ending.reason);
        EXPECT_EQ(overlayShown(OVERLAY_BANNER), 1);
        const Uint16 off = pixelAt(video.screen, shuffle.x, shuffle.y);
        EXPECT_LT(off & 0xF800, lit & 0xF800) << "Shuffle is not dimmed";
        click(BUTTON_NEW);
        work();
        EXPECT_EQ(gameState.endReason, END_NONE);
        EXPECT_EQ(overlayShown(OVERLAY_BANNER), 0);
        EXPECT_EQ(pixelAt(video.screen, shuffle.x, shuffle.y), lit);
    }
    closeTextFont();
}

// A game that ends while its clock is lit for one of the last seconds shows
// the clock in its own colours from the next frame on, whatever ended it;
// the next game's clock starts in them.
TEST_F(GameOverTest, LitClockGoesDarkWhenTheGameEnds) {
    const SDL_PixelFormat* format = gameState.clockTile->face->format;
    const Uint16 ground = static_cast<Uint16>(
        SDL_MapRGB(format, CLOCK_ALARM_GROUND.r, CLOCK_ALARM_GROUND.g, CLOCK_ALARM_GROUND.b));
    const Uint16 digits = static_cast<Uint16>(
        SDL_MapRGB(format, CLOCK_ALARM_DIGITS.r, CLOCK_ALARM_DIGITS.g, CLOCK_ALARM_DIGITS.b));
    auto lit = [&] {
        const std::vector<Uint16> shown = clockFace();
        return std::all_of(shown.begin(), shown.end(),
                           [&](Uint16 pixel) { return pixel == ground || pixel == digits; });
    };
    for (const Ending& ending : GAME_ENDINGS) {
        SCOPED_TRACE(ending.what);
        gameState.startedAt = steadySeconds() - (GAME_SECONDS - 5);
        work();
        ASSERT_TRUE(lit());
        ending.play(*this);
        frame();
        EXPECT_FALSE(lit());
        click(BUTTON_NEW);
        work();
        frame();
        EXPECT_TRUE(clockFace() == clockAtStart);
    }
}

// In the last ten seconds a running clock ticks every second.
TEST_F(GameOverTest, SolvedClockStandsStillAndTicksNoMore) {
    // Leaves about eight seconds, within the span where a running clock ticks, so silence later
    // means that it has stopped.
    gameState.startedAt = steadySeconds() - (GAME_SECONDS - 8);
    work();
    const int32_t elapsed = gameState.secondsElapsed;
    ASSERT_GE(elapsed, GAME_SECONDS - 8);
    // Leaves room for the clock to advance visibly if it were still running.
    ASSERT_LT(elapsed, GAME_SECONDS - 1);
    click(BUTTON_SOLVE);
    work();
    ASSERT_EQ(gameState.inputLocked, 1);
    std::vector<Uint16> shown = clockFace();
    // Silences ticks from before the solve, so that the loop counts only new ones.
    stopAllSounds();
    for (int later = 1; later <= 3; ++later) {
        gameState.startedAt -= 1;  // one more second has passed
        work();
        EXPECT_EQ(gameState.secondsElapsed, elapsed) << later << " s after solve";
        EXPECT_TRUE(clockFace() == shown) << later << " s after solve";
        EXPECT_EQ(channelsPlaying("clock-tick"), 0) << later << " s after solve";
    }
}

}  // namespace
