#include "dict/seedword.h"

#include <cstdio>
#include <cstdlib>

int pickSeedWord(SeedList* seeds, long drawn, char* out) {
    long left = seeds->count - drawn;
    if (drawn < 0 || left <= 0) return 0;
    // glibc's rand reaches 2^31 - 1, far beyond the number of seeds a word
    // list within its size bound can hold.
    long chosen = static_cast<long>(rand()) % left;
    long last = left - 1;
    SeedWord word = seeds->words[chosen];
    seeds->words[chosen] = seeds->words[last];
    seeds->words[last] = word;
    snprintf(out, SEED_BUFFER_SIZE, "%.*s ", SEED_LETTERS, word.letters);
    return 1;
}
