// Fuzzes the word-list loader and the seed picker: the input is the word
// list. Every token the list holds must be a word of the loaded tree, and
// the seeds must be its seven-byte words, each once, every one drawn once
// in a set-up's worth of draws.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dict/seedword.h"
#include "dict/wordtree.h"
#include "env/datadir.h"
#include "harness.h"

namespace {

bool isListSpace(uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

// The tokens as "%63s" cuts them (runs of non-space bytes, in pieces of 63
// at most) after a byte-order mark, each seen by the tree as a string, so
// up to its first NUL. Returns how many distinct seven-byte words they hold.
long checkEveryTokenIsAWord(const WordTree* root, const uint8_t* data, size_t size) {
    WordTree sevens;  // the distinct seven-byte words seen
    long sevenCount = 0;
    size_t at = byteOrderMarkLength(data, size);
    char token[WORD_BUFFER_SIZE];
    while (true) {
        while (at < size && isListSpace(data[at])) ++at;
        if (at == size) break;
        size_t length = 0;
        while (at < size && !isListSpace(data[at]) && length < WORD_BUFFER_SIZE - 1) {
            token[length++] = static_cast<char>(data[at++]);
        }
        token[length] = '\0';
        if (token[0] != '\0') {
            expectOrAbort(wordTreeHas(root, token) == 1,
                          "a token of the list is not a word of the tree");
            if (strlen(token) == SEED_LETTERS) sevenCount += wordTreeAdd(&sevens, token);
        }
    }
    wordTreeFree(&sevens);
    return sevenCount;
}

// Every seed is drawn once, as seven bytes of the tree and a space.
void checkSeeds(SeedList* seeds, const WordTree* root, long sevenCount) {
    expectOrAbort(seeds->count == sevenCount, "the seeds are not the list's seven-byte words");
    WordTree drawn;
    char seed[SEED_BUFFER_SIZE];
    for (long draw = 0; draw < seeds->count; ++draw) {
        expectOrAbort(pickSeedWord(seeds, draw, seed) == 1, "a seed was not drawn");
        expectOrAbort(strlen(seed) == SEED_LETTERS + 1 && seed[SEED_LETTERS] == ' ',
                      "a seed is not seven bytes and a space");
        seed[SEED_LETTERS] = '\0';
        expectOrAbort(wordTreeHas(root, seed) == 1, "a seed is no word of the tree");
        expectOrAbort(wordTreeAdd(&drawn, seed) == 1, "a seed was drawn twice");
    }
    expectOrAbort(pickSeedWord(seeds, seeds->count, seed) == 0, "a draw past the last seed");
    wordTreeFree(&drawn);
}

uint32_t hashBytes(const uint8_t* data, size_t size) {
    uint32_t hash = 2166136261u;
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    char path[HARNESS_PATH_SIZE];
    writeScratchFile(path, WORD_LIST_FILE, data, size);

    WordTree root;
    SeedList seeds;
    if (wordTreeLoad(&root, &seeds, path) == 1) {
        long sevenCount = checkEveryTokenIsAWord(&root, data, size);
        srand(hashBytes(data, size));
        checkSeeds(&seeds, &root, sevenCount);
    }
    wordTreeFree(&root);
    seedListFree(&seeds);
    return 0;
}
