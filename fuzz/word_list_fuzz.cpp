// Fuzzes the word-list loader and the seed picker: the input is the word
// list. Every token the list holds must be a word of the loaded tree, and
// every seed drawn must be seven bytes of the list followed by a space.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "dict/seedword.h"
#include "dict/wordtree.h"
#include "env/datadir.h"
#include "harness.h"

namespace {

// Jump points tried per input besides the picker's own random one.
constexpr size_t SEARCH_OFFSETS = 32;

bool isListSpace(uint8_t byte) {
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' ||
           byte == '\r';
}

// The tokens as "%63s" cuts them (runs of non-space bytes, in pieces of 63
// at most) after a byte-order mark, each seen by the tree as a string, so
// up to its first NUL.
void checkEveryTokenIsAWord(const WordTreeNode* root, const uint8_t* data, size_t size) {
    size_t at = byteOrderMarkLength(data, size);
    char token[WORD_BUFFER_SIZE];
    while (true) {
        while (at < size && isListSpace(data[at])) ++at;
        if (at == size) return;
        size_t length = 0;
        while (at < size && !isListSpace(data[at]) && length < WORD_BUFFER_SIZE - 1) {
            token[length++] = static_cast<char>(data[at++]);
        }
        token[length] = '\0';
        if (token[0] != '\0') {
            expectOrAbort(wordTreeHas(root, token) == 1,
                          "a token of the list is not a word of the tree");
        }
    }
}

// Seven bytes of the list that hold no white space or NUL, then a space.
void checkSeed(const char* seed, const uint8_t* data, size_t size) {
    expectOrAbort(strlen(seed) == SEED_LETTERS + 1 && seed[SEED_LETTERS] == ' ',
                  "a seed is not seven bytes and a space");
    for (int i = 0; i < SEED_LETTERS; ++i) {
        expectOrAbort(!isListSpace(static_cast<uint8_t>(seed[i])), "a seed holds white space");
    }
    expectOrAbort(memmem(data, size, seed, SEED_LETTERS) != nullptr,
                  "a seed is not taken from the list");
}

// Whether the list holds a seed at all, from the search's own answer at
// the start; then a spread of jump points, each of which must find one
// when the list holds one.
bool checkSeedSearch(const char* path, const uint8_t* data, size_t size) {
    FILE* list = fopen(path, "r");
    expectOrAbort(list != nullptr, "cannot reopen the word list");
    char seed[SEED_BUFFER_SIZE];
    bool listHasSeed = findSeedToken(list, 0, seed) == 1;
    if (listHasSeed) checkSeed(seed, data, size);
    size_t step = size / SEARCH_OFFSETS + 1;
    for (size_t offset = 0; offset < size; offset += step) {
        int found = findSeedToken(list, static_cast<long>(offset), seed);
        if (found == 1) checkSeed(seed, data, size);
        if (listHasSeed) expectOrAbort(found == 1, "a jump point misses the list's seed");
    }
    fclose(list);
    return listHasSeed;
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
    // The picker reads dataDir + WORD_LIST_FILE through pathBuffer.
    snprintf(dataDir, sizeof dataDir, "%s/", scratchDir());
    pathBuffer[0] = '\0';

    WordTreeNode* root = nullptr;
    if (wordTreeLoad(&root, path) == 1) checkEveryTokenIsAWord(root, data, size);
    wordTreeFree(root);

    // The picker stops the program on a list without a seed, so it runs
    // only where the search has found one.
    if (checkSeedSearch(path, data, size)) {
        srand(hashBytes(data, size));
        char seed[SEED_BUFFER_SIZE];
        pickSeedWord(seed);
        checkSeed(seed, data, size);
        expectOrAbort(strcmp(pathBuffer, path) == 0, "the picker left another path in pathBuffer");
    }
    dataDir[0] = '\0';
    pathBuffer[0] = '\0';
    return 0;
}
