#include <gtest/gtest.h>

#include "game/state.h"
#include "support/letter_rows.h"

namespace {

// Other tests in this program change the record, so it is copied before any
// test runs: the record is constant-initialised, which happens before this
// copy is made.
const GameState atProgramStart = gameState;

TEST(GameStateTest, StartsWithEmptyRowsAndTheBaseSpeed) {
    EXPECT_EQ(atProgramStart.shuffleRow, EMPTY_ROW);
    EXPECT_EQ(atProgramStart.answerRow, EMPTY_ROW);
    EXPECT_STREQ(atProgramStart.seedWord, "");
    EXPECT_EQ(atProgramStart.tileSpeed, 15);
    EXPECT_EQ(atProgramStart.runningScore, 0);
    EXPECT_EQ(atProgramStart.quitRequested, 0);
    EXPECT_EQ(atProgramStart.clockTile, nullptr);
    EXPECT_EQ(atProgramStart.scoreTile, nullptr);
}

}  // namespace
