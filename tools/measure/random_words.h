// Random words of 3 to 7 letters a-z, one a line, from a generator of our
// own (not the C library's), so a seed gives the same list everywhere: the
// lists tools/list-cost and the benchmarks measure the game with.
#pragma once

#include <cstdint>
#include <cstdio>

// Writes words to `out` until the next would pass `bytes`; false when
// writing failed.
inline bool writeRandomWords(FILE* out, long long bytes, uint64_t seed) {
    uint64_t state = seed != 0 ? seed : 1;  // xorshift64*'s one fixed point is 0
    long long left = bytes;
    char word[9];
    for (;;) {
        auto next = [&state] {
            state ^= state >> 12;
            state ^= state << 25;
            state ^= state >> 27;
            return state * 0x2545F4914F6CDD1DULL;
        };
        int length = 3 + static_cast<int>(next() % 5);
        if (length + 1 > left) break;
        for (int i = 0; i < length; ++i) word[i] = static_cast<char>('a' + next() % 26);
        word[length] = '\n';
        if (fwrite(word, 1, length + 1, out) != static_cast<size_t>(length + 1)) return false;
        left -= length + 1;
    }
    return fflush(out) == 0;
}

// The seed the measured lists are made with.
constexpr uint64_t RANDOM_WORDS_SEED = 28;
