/*
 * Checks how letters travel between the shuffle row and the answer row, and that the tiles follow
 * them. Single moves go through moveLetter, which works on the rows in gameState, while send,
 * returnAnswerTiles and shuffleLetters are also checked against the tile list at head. The rows
 * are global and outlive a fixture object, so each fixture test deals first. A '#' marks a free
 * slot.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "game/dealt_tiles.h"
#include "support/letter_rows.h"

namespace {

struct RowsTest : testing::Test, DealtTiles {};

TEST_F(RowsTest, MovesGoToTheLeftmostFreeSlotEvenBeforeLetters) {
    deal("abcdefg");
    int32_t slot = 3;
    // The place names the destination, and slot is read as the source index, then overwritten with
    // the index reached. The result is the x of that slot: 80 for slot 0, 162 for slot 1, so slots
    // are 82 apart.
    EXPECT_EQ(moveLetter(PLACE_ANSWER, &slot), 80);
    EXPECT_EQ(slot, 0);
    EXPECT_STREQ(gameState.answerRow, "d######");
    EXPECT_STREQ(gameState.shuffleRow, "abc#efg");

    slot = 0;
    EXPECT_EQ(moveLetter(PLACE_ANSWER, &slot), 162);
    EXPECT_EQ(slot, 1);
    EXPECT_STREQ(gameState.answerRow, "da#####");
    EXPECT_STREQ(gameState.shuffleRow, "#bc#efg");

    slot = 0;  // the d goes back up, leaving a gap before the a
    EXPECT_EQ(moveLetter(PLACE_SHUFFLE, &slot), 80);
    EXPECT_STREQ(gameState.shuffleRow, "dbc#efg");
    EXPECT_STREQ(gameState.answerRow, "#a#####");

    slot = 1;  // the next letter down fills the gap
    EXPECT_EQ(moveLetter(PLACE_ANSWER, &slot), 80);
    EXPECT_STREQ(gameState.answerRow, "ba#####");
}

TEST_F(RowsTest, FullDestinationRowRefusesTheMove) {
    deal("abcdefg");
    int32_t slot = 2;
    // With no '#' in the destination, the result is -1 and both slot and rows stay as they were.
    EXPECT_EQ(moveLetter(PLACE_SHUFFLE, &slot), -1);
    EXPECT_EQ(slot, 2);
    EXPECT_STREQ(gameState.shuffleRow, "abcdefg");
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
}

TEST_F(RowsTest, ReturnFillsShuffleGapsInAnswerSlotOrder) {
    deal("abcdefg");
    send(tileFor('d'), PLACE_ANSWER);
    send(tileFor('a'), PLACE_ANSWER);
    send(tileFor('d'), PLACE_SHUFFLE);
    // After d and a go down, the shuffle row is "#bc#efg"; d returns to slot 0, so slot 3 is the
    // only gap left for a, at x 80 + 3 * 82 = 326.
    ASSERT_STREQ(gameState.answerRow, "#a#####");
    EXPECT_EQ(returnAnswerTiles(&head), 1);
    EXPECT_STREQ(gameState.shuffleRow, "dbcaefg");
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    EXPECT_EQ(tileFor('a').destX, 326);
    EXPECT_EQ(tileFor('a').destY, 107);
    expectTilesMatchRows(head);
    EXPECT_EQ(returnAnswerTiles(&head), 0);
    EXPECT_STREQ(gameState.shuffleRow, "dbcaefg");
}

TEST_F(RowsTest, ReturnOfSeveralTilesKeepsTheirLeftToRightOrder) {
    deal("planets");
    for (char letter : {'s', 'l', 'a', 't', 'e'}) send(tileFor(letter), PLACE_ANSWER);
    ASSERT_STREQ(gameState.answerRow, "slate##");
    send(tileFor('a'), PLACE_SHUFFLE);  // gap in the answer row
    EXPECT_EQ(returnAnswerTiles(&head), 4);
    // Sending a back first gives "pa#n###" over "sl#te##"; s, l, t and e then fill slots 2, 4, 5
    // and 6.
    EXPECT_STREQ(gameState.shuffleRow, "pasnlte");
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    expectTilesMatchRows(head);
}

// Over many random shuffles, with and without letters in the answer row,
// the tiles always follow their letters.
TEST_F(RowsTest, ShuffleKeepsEveryTileOnItsLettersSlot) {
    srand(7);
    for (int round = 0; round < 200; ++round) {
        deal("eeltrsa");
        if (round % 2 == 1) {
            send(tiles[round % ROW_SLOTS], PLACE_ANSWER);
            // An offset of 3 modulo seven slots always picks a different tile from the line above.
            send(tiles[(round + 3) % ROW_SLOTS], PLACE_ANSWER);
        }
        std::string answerBefore = gameState.answerRow;
        std::string before = gameState.shuffleRow;
        char row[ROW_SIZE];
        memcpy(row, gameState.shuffleRow, ROW_SIZE);
        shuffleLetters(row, &head);
        // The shuffle works on a copy, so the row must be written back before tiles and rows are
        // compared.
        memcpy(gameState.shuffleRow, row, ROW_SIZE);
        std::string after = gameState.shuffleRow;
        // Sorting compares the letters regardless of order, counting both e's and any gaps.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after);
        EXPECT_EQ(gameState.answerRow, answerBefore);
        expectTilesMatchRows(head);
    }
}

TEST_F(RowsTest, ShuffleDrawsTwentyToTwentyNineExchanges) {
    deal("abcdefg");
    for (unsigned seed = 1; seed < 50; ++seed) {
        srand(seed);
        int expected = rand() % 10 + 20;
        // Reseeding makes the shuffle's first draw the one just used to predict the count.
        srand(seed);
        char row[ROW_SIZE];
        memcpy(row, gameState.shuffleRow, ROW_SIZE);
        shuffleLetters(row, &head);
        // After the count and two draws per exchange, the generator is here:
        int next = rand();
        srand(seed);
        rand();
        // If the count is 23, 1 + 46 draws are used up, and the 48th must equal next.
        for (int i = 0; i < 2 * expected; ++i) rand();
        EXPECT_EQ(next, rand()) << "seed " << seed;
        EXPECT_GE(expected, 20);
        EXPECT_LE(expected, 29);
    }
}

TEST(RowHelpersTest, FirstFreeSlotAndCharIndex) {
    // Slots count from 1 here, because 0 means the row is full.
    EXPECT_EQ(firstFreeSlot(EMPTY_ROW.c_str()), 1);
    EXPECT_EQ(firstFreeSlot("cat####"), 4);
    EXPECT_EQ(firstFreeSlot("catalog"), 0);
    EXPECT_EQ(firstFreeSlot("c#t####"), 2);
    EXPECT_EQ(charIndex("abc", 'c'), 2);
    EXPECT_EQ(charIndex("abc", 'a'), 0);
    // A missing character gives 0, just like a match at the start, so the result alone cannot tell
    // them apart.
    EXPECT_EQ(charIndex("abc", 'z'), 0);
}

}  // namespace
