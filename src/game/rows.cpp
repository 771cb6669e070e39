/*
 * Moves letters between the two rows of gameState and permutes one row. A single move goes from
 * sendTileToRow through moveLetter, which edits the row strings before the tile takes its new
 * slot, destination and place. The bulk returns differ only in the slot mask they give
 * returnSlotTiles, which sends the chosen tiles up and closes the gaps left behind.
 */
#include "game/rows.h"

#include <cstdlib>
#include <cstring>

#include "game/state.h"

int firstFreeSlot(const char* row) {
    for (int slot = 0; slot < ROW_SLOTS && row[slot] != '\0'; ++slot) {
        if (row[slot] == FREE_SLOT) return slot + 1;
    }
    return 0;
}

int charIndex(const char* text, char ch) {
    const char* found = strchr(text, ch);
    // strchr also matches the terminator, so a zero ch is ruled out here. A result of 0 means
    // either absent or found first.
    return (found != nullptr && ch != '\0') ? static_cast<int>(found - text) : 0;
}

int moveLetter(int destination, int32_t* slot) {
    bool toAnswer = destination == PLACE_ANSWER;
    char* target = toAnswer ? gameState.answerRow : gameState.shuffleRow;
    char* source = toAnswer ? gameState.shuffleRow : gameState.answerRow;
    int free = firstFreeSlot(target);
    // Both checks come before any write, so a refused move leaves rows and slot as they were.
    if (free == 0 || *slot < 0 || *slot >= ROW_SLOTS) return -1;
    int to = free - 1;
    target[to] = source[*slot];
    source[*slot] = FREE_SLOT;
    *slot = to;
    return slotX(to);
}

int sendTileToRow(Tile* tile, int32_t destination) {
    int x = moveLetter(destination, &tile->slot);
    if (x < 0) return 0;
    tile->destX = x;
    tile->destY = destination == PLACE_ANSWER ? ANSWER_ROW_Y : SHUFFLE_ROW_Y;
    tile->place = destination;
    return 1;
}

namespace {

constexpr int32_t ALL_SLOTS = (1 << ROW_SLOTS) - 1;

int32_t slotBit(int slot) { return int32_t{1} << slot; }

}  // namespace

int returnAnswerTiles(Tile** tiles) { return returnSlotTiles(tiles, ALL_SLOTS); }

int returnGuessTiles(Tile** tiles, int letters) {
    // For letters = 3 the mask is 8 - 1 = 7, which is slots 0, 1 and 2.
    return returnSlotTiles(tiles, letters >= ROW_SLOTS ? ALL_SLOTS : slotBit(letters) - 1);
}

int returnClearedTiles(Tile** tiles) {
    int count = returnSlotTiles(tiles, ALL_SLOTS & ~gameState.keptFromClear);
    // Lowered only after the call, which reads the old bits and stores them again at their new
    // slots.
    gameState.keptFromClear = 0;
    return count;
}

int returnSlotTiles(Tile** tiles, int32_t slots) {
    // Indexed by slot because the tile list need not follow the row's order.
    Tile* bySlot[ROW_SLOTS] = {};
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) {
        if (tile->place == PLACE_ANSWER && tile->slot >= 0 && tile->slot < ROW_SLOTS)
            bySlot[tile->slot] = tile;
    }
    // Left to right, so each letter takes the leftmost free slot in turn.
    int count = 0;
    int kept = 0;
    int32_t keptFromClear = 0;
    for (int slot = 0; slot < ROW_SLOTS; ++slot) {
        Tile* tile = bySlot[slot];
        if (tile == nullptr) continue;
        if ((slots & slotBit(slot)) != 0) {
            count += sendTileToRow(tile, PLACE_SHUFFLE);
            continue;
        }
        // kept never exceeds slot, so a letter only moves left. With "CATS###" and slots 0 and 1
        // sent back, T goes from 2 to 0 and S from 3 to 1, leaving "TS#####".
        char* row = gameState.answerRow;
        row[kept] = row[slot];
        // Without the test, a letter that stays in place would be erased.
        if (kept != slot) row[slot] = FREE_SLOT;
        tile->slot = kept;
        tile->destX = slotX(kept);
        if ((gameState.keptFromClear & slotBit(slot)) != 0) keptFromClear |= slotBit(kept);
        ++kept;
    }
    gameState.keptFromClear = keptFromClear;
    return count;
}

void shuffleLetters(char* row, Tile** tiles) {
    // origin[j] is one more than the slot the letter now at j came from, so
    // no entry is a zero byte and charIndex can look them up.
    char origin[ROW_SLOTS + 1] = {1, 2, 3, 4, 5, 6, 7, '\0'};
    char shuffled[ROW_SIZE];
    memcpy(shuffled, row, ROW_SIZE);
    int exchanges = rand() % 10 + 20;
    for (int i = 0; i < exchanges; ++i) {
        // a and b may be equal, which leaves the row unchanged for that round. Free slots are
        // exchanged like letters, so gaps move too.
        int a = rand() % ROW_SLOTS;
        int b = rand() % ROW_SLOTS;
        char letter = shuffled[a];
        shuffled[a] = shuffled[b];
        shuffled[b] = letter;
        char from = origin[a];
        origin[a] = origin[b];
        origin[b] = from;
    }
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) {
        if (tile->place != PLACE_SHUFFLE || tile->slot < 0 || tile->slot >= ROW_SLOTS) continue;
        // A tile in slot 2 looks for 3 in origin; if that now stands at index 5, the tile goes to
        // slot 5 with its letter.
        tile->slot = charIndex(origin, static_cast<char>(tile->slot + 1));
        tile->destX = slotX(tile->slot);
    }
    memcpy(row, shuffled, ROW_SIZE);
}
