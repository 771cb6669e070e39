#include "dict/seedword.h"

#include <cstdlib>
#include <cstring>

#include "dict/wordtree.h"
#include "env/datadir.h"
#include "platform/datafile.h"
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
    // A byte-order mark is no part of the first word: the search starts and
    // wraps after it.
    rewind(list);
    long start = skipByteOrderMark(list);
    if (offset < start) offset = start;
    if (fseek(list, offset, SEEK_SET) != 0) fseek(list, start, SEEK_SET);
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
        fseek(list, start, SEEK_SET);
    }
    return 0;
}

void pickSeedWord(char* out) {
    const char* path = joinDataPath(WORD_LIST_FILE);
    DataFile list = openDataFile(path, WORD_LIST_MAX_BYTES);
    if (list.file == nullptr) {
        fatalError("cannot pick a seed word from %s: the file cannot be opened (%s)", path,
                   list.problem);
    }
    if (list.size <= 0) {
        fclose(list.file);
        seedWordFailure(path, "the file is empty");
    }
    // glibc's rand reaches 2^31 - 1, so every byte of a list up to that size
    // can be the jump point.
    long offset = static_cast<long>(rand() % list.size);
    int found = findSeedToken(list.file, offset, out);
    fclose(list.file);
    if (found == 0) seedWordFailure(path, "it holds no word of seven letters");
}
