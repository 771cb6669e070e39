// The letter rows in tests: the empty row, and the check that the letter
// tiles and the two row strings agree, for any tile list (the game's own or
// one dealt by hand).
#pragma once

#include <string>

#include "display/tiles.h"
#include "game/state.h"

// A row with every slot free.
inline const std::string EMPTY_ROW(ROW_SLOTS, FREE_SLOT);

// Every letter tile of the list shows the letter its row string holds at
// its slot and is bound for that slot; there is one per slot.
void expectTilesMatchRows(const Tile* tiles);
