#include <gtest/gtest.h>

#include "game/state.h"

namespace {

// Each test runs in a process of its own, so this is the state the program
// starts with.
TEST(GameStateTest, StartsWithEmptyRowsAndTheBaseSpeed) {
    EXPECT_STREQ(gameState.shuffleRow, "#######");
    EXPECT_STREQ(gameState.answerRow, "#######");
    EXPECT_STREQ(gameState.seedWord, "");
    EXPECT_EQ(gameState.tileSpeed, 15);
    EXPECT_EQ(gameState.runningScore, 0);
    EXPECT_EQ(gameState.quitRequested, 0);
    EXPECT_EQ(gameState.clockTile, nullptr);
    EXPECT_EQ(gameState.scoreTile, nullptr);
}

}  // namespace
