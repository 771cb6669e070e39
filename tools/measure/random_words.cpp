// Writes the random word list of tools/measure/random_words.h to standard
// output: the same list for the same BYTES and SEED on every machine.
//
// usage: random_words BYTES [SEED]
#include "random_words.h"

#include <cstdlib>

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s BYTES [SEED]\n", argv[0]);
        return 2;
    }
    uint64_t seed = argc > 2 ? strtoull(argv[2], nullptr, 10) : RANDOM_WORDS_SEED;
    return writeRandomWords(stdout, atoll(argv[1]), seed) ? 0 : 1;
}
