// Seven letter tiles without surfaces for the row and input tests, linked
// in the game's order (last slot first), then the clock and score panels.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "display/tiles.h"
#include "game/rows.h"
#include "game/state.h"
#include "support/letter_rows.h"
#include "support/records.h"

struct DealtTiles {
    KeepRecord<GameState> keepState{gameState};
    static constexpr int CLOCK = ROW_SLOTS;
    static constexpr int SCORE = ROW_SLOTS + 1;
    std::array<Tile, ROW_SLOTS + 2> tiles{};
    Tile* head = nullptr;

    // Starts from a fresh game state and deals one tile per letter of `shuffleRow`.
    void deal(const char* shuffleRow) {
        gameState = GameState{};
        memcpy(gameState.shuffleRow, shuffleRow, ROW_SIZE);
        head = nullptr;
        for (int slot = 0; slot < ROW_SLOTS; ++slot) {
            Tile& tile = tiles[slot];
            tile = Tile{};
            tile.ch = shuffleRow[slot];
            tile.slot = slot;
            tile.place = PLACE_SHUFFLE;
            tile.x = tile.destX = slotX(slot);
            tile.y = tile.destY = SHUFFLE_ROW_Y;
            tile.w = 80;
            tile.h = 90;
            tile.next = head;
            head = &tile;
        }
        for (int panel : {CLOCK, SCORE}) {
            tiles[panel] = Tile{};
            tiles[panel].place = PLACE_PANEL;
            tiles[panel].x = tiles[panel].destX = 690;
            tiles[panel].y = tiles[panel].destY = panel == CLOCK ? 35 : 67;
            tiles[panel].w = 90;
            tiles[panel].h = 32;
        }
        tiles[0].next = &tiles[CLOCK];
        tiles[CLOCK].next = &tiles[SCORE];
    }

    // The tile dealt for the n-th occurrence of `letter`.
    Tile& tileFor(char letter, int occurrence = 0) {
        for (int slot = 0; slot < ROW_SLOTS; ++slot) {
            if (tiles[slot].ch == letter && occurrence-- == 0) return tiles[slot];
        }
        ADD_FAILURE() << "no tile for " << letter;
        return tiles[SCORE];
    }

    // Moves a tile as the input handlers do.
    void send(Tile& tile, int32_t destination) { sendTileToRow(&tile, destination); }
};
