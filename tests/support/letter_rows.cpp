/*
 * Walks a tile list and compares each letter tile with the row string and the position that its
 * place and slot call for.
 */
#include "support/letter_rows.h"

#include <gtest/gtest.h>

void expectTilesMatchRows(const Tile* tiles) {
    int letters = 0;
    for (const Tile* tile = tiles; tile != nullptr; tile = tile->next) {
        if (tile->place == PLACE_PANEL) continue;
        ++letters;
        const bool answer = tile->place == PLACE_ANSWER;
        const char* row = answer ? gameState.answerRow : gameState.shuffleRow;
        EXPECT_EQ(row[tile->slot], tile->ch) << "tile " << tile->ch;
        EXPECT_EQ(tile->destX, slotX(tile->slot)) << "tile " << tile->ch;
        EXPECT_EQ(tile->destY, answer ? ANSWER_ROW_Y : SHUFFLE_ROW_Y) << "tile " << tile->ch;
    }
    // The checks in the loop pass on an empty or short list; this count catches the missing
    // letters.
    EXPECT_EQ(letters, ROW_SLOTS);
}
