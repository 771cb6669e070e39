/*
 * Keeps the seeds in one contiguous array that doubles when full, so loading a long list
 * reallocates only rarely.
 */
#include "dict/seedlist.h"

#include <cstdlib>
#include <cstring>

#include "platform/memory.h"

namespace {

constexpr long FIRST_CAPACITY = 256;

}  // namespace

void seedListAdd(SeedList* seeds, const char* word) {
    if (seeds->count == seeds->capacity) {
        long capacity = seeds->capacity == 0 ? FIRST_CAPACITY : seeds->capacity * 2;
        seeds->words =
            static_cast<SeedWord*>(checkedRealloc(seeds->words, sizeof(SeedWord) * capacity));
        seeds->capacity = capacity;
    }
    // Exactly seven bytes are copied, without a terminator, so `word` must hold at least that
    // many.
    memcpy(seeds->words[seeds->count].letters, word, SEED_LETTERS);
    ++seeds->count;
}

void seedListFree(SeedList* seeds) {
    free(seeds->words);
    *seeds = SeedList{};
}
