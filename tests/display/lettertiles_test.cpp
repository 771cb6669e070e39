/*
 * Checks how makeLetterTiles turns the row in gameState.shuffleRow into a linked list of tiles
 * with faces copied from letterBank. A test makes a bank, writes the row, builds the tiles and
 * walks the list, freeing it before another row is tried. Faces are recognised by sampling pixels
 * and comparing them with cellValue for the expected letter.
 */
#include "display/lettertiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "display/display_fixture.h"
#include "display/screen.h"
#include "support/letter_rows.h"

namespace {

using LetterTilesTest = DisplayTest;

struct RowCase {
    const char* row;
    const char* stored;  // the row afterwards
};

TEST_F(LetterTilesTest, OneTilePerLetterLastSlotFirst) {
    // Spaces and '#' both mean an empty slot: they give no tile, and a space is stored back as
    // '#', so "ab#d fg" becomes "ab#d#fg".
    const RowCase cases[] = {{"abcdefg", "abcdefg"},
                             {"ab#d fg", "ab#d#fg"},
                             {" zz#  #", "#zz####"},
                             {EMPTY_ROW.c_str(), EMPTY_ROW.c_str()}};
    letterBank = makeBank(ALPHABET_CELLS, LETTER_CELL_W, LETTER_CELL_H);
    SDL_SetColorKey(letterBank, SDL_SRCCOLORKEY, MAGENTA_565);  // must not hide the glyphs' magenta
    for (const RowCase& c : cases) {
        strcpy(gameState.shuffleRow, c.row);
        makeLetterTiles(&tiles, screen);
        EXPECT_STREQ(gameState.shuffleRow, c.stored);

        std::string listed;
        // One past the last slot, so the first tile passes the descending check whichever slot it
        // holds.
        int previousSlot = ROW_SLOTS;
        for (const Tile* tile = tiles; tile != nullptr; tile = tile->next) {
            listed += tile->ch;
            EXPECT_LT(tile->slot, previousSlot) << c.row;  // pushed at the head
            previousSlot = tile->slot;
            EXPECT_EQ(tile->ch, c.row[tile->slot]) << c.row;
            EXPECT_EQ(tile->destX, 80 + 82 * tile->slot) << c.row;
            EXPECT_EQ(tile->destY, 107) << c.row;
            EXPECT_EQ(tile->place, PLACE_SHUFFLE) << c.row;
            EXPECT_EQ(tile->w, 80) << c.row;
            EXPECT_EQ(tile->h, 90) << c.row;
            // The starting point is held only to a range on the screen, while the destination
            // above is exact.
            EXPECT_TRUE(tile->x >= 0 && tile->x <= 798 && tile->y >= 0 && tile->y <= 598) << c.row;
            EXPECT_EQ(tile->face->format->BitsPerPixel, SCREEN_BPP);
            EXPECT_EQ(tile->face->format->Rmask, screen->format->Rmask);
            EXPECT_EQ(tile->under->w, 80);
            EXPECT_EQ(tile->under->h, 90);
            // The glyph's cell copied whole, magenta included.
            EXPECT_EQ(pixelAt(tile->face, 0, 0), cellValue(tile->ch - 'a')) << tile->ch;
            EXPECT_EQ(pixelAt(tile->face, 79, 89), cellValue(tile->ch - 'a')) << tile->ch;
            EXPECT_EQ(pixelAt(tile->face, 1, 1), MAGENTA_565) << tile->ch;
        }
        // Built back to front to match the list's order: "ab#d#fg" gives "gfdba".
        std::string letters;
        for (const char* p = c.stored; *p != '\0'; ++p) {
            if (*p != '#') letters.insert(letters.begin(), *p);
        }
        EXPECT_EQ(listed, letters) << c.row;
        freeTiles(&tiles);
    }
}

TEST_F(LetterTilesTest, UnknownLettersAndAMissingBankGiveBlankFaces) {
    letterBank = makeBank(ALPHABET_CELLS, LETTER_CELL_W, LETTER_CELL_H);
    // '`' and '{' are the neighbours of 'a' and 'z', and \x80 is negative where char is signed;
    // only 'z' has a cell, the last one, 25.
    strcpy(gameState.shuffleRow, "A{`-\x80z@");
    makeLetterTiles(&tiles, screen);
    for (const Tile* tile = tiles; tile != nullptr; tile = tile->next) {
        Uint16 expected = tile->ch == 'z' ? cellValue(25) : 0;
        EXPECT_EQ(pixelAt(tile->face, 40, 45), expected) << static_cast<int>(tile->ch);
    }
    freeTiles(&tiles);

    SDL_FreeSurface(letterBank);
    letterBank = nullptr;
    strcpy(gameState.shuffleRow, "abcdefg");
    makeLetterTiles(&tiles, screen);
    int count = 0;
    for (const Tile* tile = tiles; tile != nullptr; tile = tile->next, ++count) {
        EXPECT_EQ(pixelAt(tile->face, 40, 45), 0);
    }
    // Without this count an empty list would pass the loop above unchecked.
    EXPECT_EQ(count, ROW_SLOTS);
}

}  // namespace
