/*
 * Checks that a new game starts clean however the last one ended, and that the clock of a solved
 * game stays frozen. Keys and clicks go through the real input handlers, and each work() call then
 * carries out what they requested, so an action and its effect are one pass apart. Time is moved
 * by shifting gameState.startedAt instead of sleeping.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <functional>
#include <vector>

#include "game/game_fixture.h"
#include "platform/steadyclock.h"
#include "support/answers.h"
#include "support/buttons.h"
#include "support/pixels.h"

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
};

TEST_F(GameOverTest, NextGameStartsCleanWhateverEndedTheLast) {
    const struct {
        const char* what;
        std::function<void(GameOverTest&)> play;
    } endings[] = {
        {"every answer found", [](GameOverTest& t) { t.findEveryAnswer(); }},
        {"solved",
         [](GameOverTest& t) {
             t.type("pain\n");
             t.work();
             t.click(BUTTON_SOLVE);
             t.work();
         }},
        {"timed out",
         [](GameOverTest& t) {
             t.type("rat\n");
             t.work();
             // Sets the start a full game back. The first pass brings the clock to its end, and
             // the second ends the game and reveals the answers.
             gameState.startedAt = steadySeconds() - GAME_SECONDS;
             t.work();
             t.work();
         }},
        {"scored, still in play",
         [](GameOverTest& t) {
             t.type("print\n");
             t.work();
         }},
    };
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.what);
        ending.play(*this);
        // Every ending has scored, so the zeros below come from a reset and not from a score that
        // never moved.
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
        // The word list has a single seed, so "tap" is an answer in every new game, worth one
        // point a letter.
        EXPECT_EQ(gameState.foundCount, 1);
        EXPECT_EQ(gameState.gameScore, 3);
        EXPECT_GT(gameState.secondsElapsed, 0);
        EXPECT_TRUE(clockFace() != clockAtStart) << "the clock still shows 05:00";

        click(BUTTON_NEW);
        work();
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
