// The seeds a game can be drawn from: every distinct seven-byte word of the
// loaded word list, kept in memory so that drawing one never reads the file
// again (a list replaced or removed while the game runs changes nothing)
// and every seed is equally likely. main owns the list; the word list's
// loader fills it.
#pragma once

constexpr int SEED_LETTERS = 7;

struct SeedWord {
    char letters[SEED_LETTERS];  // no terminator
};

struct SeedList {
    SeedWord* words = nullptr;
    long count = 0;
    long capacity = 0;
    long listBytes = 0;  // the size of the file the seeds came from
    bool playableSeen = false;  // a set-up has played one of these seeds
};

// Appends the first SEED_LETTERS bytes of `word`.
void seedListAdd(SeedList* seeds, const char* word);

// Frees the words and empties the list.
void seedListFree(SeedList* seeds);
