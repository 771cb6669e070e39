// Draws the seed words of a game's set-up from the loaded seed list.
#pragma once

#include "dict/seedlist.h"

constexpr int SEED_BUFFER_SIZE = SEED_LETTERS + 2;  // letters, a space, the terminator

// One draw of a set-up that has already drawn `drawn` seeds: fills `out`
// (at least SEED_BUFFER_SIZE bytes) with seven letters and a space, chosen
// uniformly among the seeds not yet drawn since the set-up began, and
// returns 1; returns 0 when every seed has been drawn. A drawn seed is
// moved to the back of the list, so a set-up never tries one twice and a
// list with no playable seed is judged in one pass over it; the order of
// the list means nothing.
int pickSeedWord(SeedList* seeds, long drawn, char* out);
