#include "dict/seedword.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>

#include "dict/wordtree.h"
#include "env/datadir.h"
#include "platform/report.h"

namespace {

// Read from the jump point to the end, then the whole list once more from
// its start: if neither pass meets a seven-byte token, the list has none.
constexpr int SEARCH_PASSES = 2;

[[noreturn]] void seedWordFailure(const char* path, const char* reason) {
    fatalError("cannot pick a seed word from %s: %s", path, reason);
}

}  // namespace

int findSeedToken(FILE* list, long offset, char* out) {
    if (fseek(list, offset, SEEK_SET) != 0) rewind(list);
    char token[WORD_BUFFER_SIZE];
    for (int pass = 0; pass < SEARCH_PASSES; ++pass) {
        // Read exactly as the word tree's loader does, so a run longer than
        // 63 bytes comes in the same pieces.
        while (fscanf(list, "%63s", token) == 1) {
            if (strlen(token) == SEED_LETTERS) {
                snprintf(out, SEED_BUFFER_SIZE, "%.*s ", SEED_LETTERS, token);
                return 1;
            }
        }
        rewind(list);
    }
    return 0;
}

void pickSeedWord(char* out) {
    const char* path = joinDataPath("wordlist.txt");
    FILE* list = fopen(path, "r");
    if (list == nullptr) seedWordFailure(path, "the file cannot be opened");
    struct stat info;
    if (stat(path, &info) != 0) {
        fclose(list);
        seedWordFailure(path, "its size cannot be read");
    }
    if (info.st_size <= 0) {
        fclose(list);
        seedWordFailure(path, "the file is empty");
    }
    // glibc's rand reaches 2^31 - 1, so every byte of a list up to that size
    // can be the jump point.
    long offset = static_cast<long>(rand() % info.st_size);
    int found = findSeedToken(list, offset, out);
    fclose(list);
    if (found == 0) seedWordFailure(path, "it holds no word of seven letters");
}
