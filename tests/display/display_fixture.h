// A real 800 × 600 16-bit screen (dummy video driver) for the display tests,
// with raw pixel access and synthetic glyph banks whose cells each hold their
// own pixel value, so a face's pixels tell which cell was copied there; and
// a game's tiles made with them.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "display/effects.h"
#include "display/glyphs.h"
#include "display/lettertiles.h"
#include "display/panels.h"
#include "display/screen.h"
#include "display/tiles.h"
#include "game/state.h"
#include "support/glyph_banks.h"
#include "support/pixels.h"
#include "support/records.h"
#include "support/sdl_session.h"

constexpr Uint16 MAGENTA_565 = 0xF81F;

// Distinct, never 0 and never magenta.
constexpr Uint16 cellValue(int cell) { return static_cast<Uint16>(0x0100 + cell * 0x0421); }

inline void setPixel(SDL_Surface* surface, int x, int y, Uint16 value) {
    static_cast<Uint16*>(surface->pixels)[y * surface->pitch / 2 + x] = value;
}

inline void fillSurface(SDL_Surface* surface, Uint16 value) {
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) setPixel(surface, x, y, value);
    }
}

// A background in which neighbouring pixels differ, so a stray tile pixel
// or an area put back one pixel off shows.
inline void paintPattern(SDL_Surface* surface) {
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x)
            setPixel(surface, x, y, static_cast<Uint16>(x * 37 + y * 1009 + 1));
    }
}

// A 16-bit bank of `cells` cells in one row; each cell is filled with
// cellValue(cell) except for a magenta pixel at (1, 1) inside it.
inline SDL_Surface* makeBank(int cells, int cellW, int cellH) {
    SDL_Surface* bank =
        SDL_CreateRGBSurface(SDL_SWSURFACE, cells * cellW, cellH, 16, 0xF800, 0x07E0, 0x001F, 0);
    for (int cell = 0; cell < cells; ++cell) {
        for (int y = 0; y < cellH; ++y) {
            for (int x = 0; x < cellW; ++x) setPixel(bank, cell * cellW + x, y, cellValue(cell));
        }
        setPixel(bank, cell * cellW + 1, 1, MAGENTA_565);
    }
    return bank;
}

struct DisplayTest : ::testing::Test {
    KeepAllRecords keep;
    VideoSession video;
    SDL_Surface* screen = video.screen;
    Tile* tiles = nullptr;

    void SetUp() override {
        ASSERT_NE(screen, nullptr) << SDL_GetError();
        ASSERT_EQ(screen->format->BitsPerPixel, SCREEN_BPP);
    }

    void TearDown() override {
        freeTiles(&tiles);
        freeGlyphBanks();
        endEffects();
    }

    void useAllBanks() {
        letterBank = makeBank(ALPHABET_CELLS, LETTER_CELL_W, LETTER_CELL_H);
        smallLetterBank = makeBank(ALPHABET_CELLS, SMALL_LETTER_CELL_W, SMALL_LETTER_CELL_H);
        numberBank = makeBank(NUMBER_CELL_BLANK + 1, NUMBER_CELL_W, NUMBER_CELL_H);
    }

    // All banks, and the tiles of a game in the game's order: letter tiles
    // for "abcdefg", then the clock and the score.
    void makeGameTiles() {
        useAllBanks();
        strcpy(gameState.shuffleRow, "abcdefg");
        makeLetterTiles(&tiles, screen);
        makeClockTile(&tiles, screen);
        makeScoreTile(&tiles, screen);
    }
};
