/*
 * Gives a fuzz process one scratch directory and a way to stop on a failed expectation. Paths are
 * built on scratchDir(), which makes the directory on first use and registers its removal at exit;
 * its name buffer is empty until then.
 */
#include "harness.h"

#include <ftw.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char BYTE_ORDER_MARK[] = {0xEF, 0xBB, 0xBF};

char scratch[HARNESS_PATH_SIZE];

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
    // A failed removal is passed over: returning nonzero would end the walk.
    remove(path);
    return 0;
}

// Depth first, so every directory is empty by the time it is removed.
void removeScratch() { nftw(scratch, removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

}  // namespace

const char* scratchDir() {
    if (scratch[0] != '\0') return scratch;
    snprintf(scratch, sizeof scratch, "%s", "/tmp/wordtanglery-fuzz-XXXXXX");
    expectOrAbort(mkdtemp(scratch) != nullptr, "cannot make a scratch directory under /tmp");
    atexit(removeScratch);
    return scratch;
}

void scratchPath(char (&path)[HARNESS_PATH_SIZE], const char* relativeName) {
    int written = snprintf(path, sizeof path, "%s/%s", scratchDir(), relativeName);
    // snprintf returns the length it needed, so 255 still fits and 256 means the path was cut.
    expectOrAbort(written > 0 && written < HARNESS_PATH_SIZE, "scratch path too long");
}

void writeScratchFile(char (&path)[HARNESS_PATH_SIZE], const char* relativeName,
                      const uint8_t* data, size_t size) {
    scratchPath(path, relativeName);
    FILE* file = fopen(path, "wb");
    expectOrAbort(file != nullptr, "cannot write a scratch file");
    bool written = size == 0 || fwrite(data, 1, size, file) == size;
    // Buffered bytes may fail to reach the disk only here, so the close counts as part of the
    // write.
    bool closed = fclose(file) == 0;
    expectOrAbort(written && closed, "cannot write a scratch file");
}

size_t byteOrderMarkLength(const uint8_t* data, size_t size) {
    // The size test comes first, so a two-byte input gives 0 without memcmp reading past it.
    bool marked = size >= sizeof BYTE_ORDER_MARK &&
                  memcmp(data, BYTE_ORDER_MARK, sizeof BYTE_ORDER_MARK) == 0;
    return marked ? sizeof BYTE_ORDER_MARK : 0;
}

void expectOrAbort(bool holds, const char* what) {
    if (holds) return;
    fprintf(stderr, "fuzz expectation failed: %s\n", what);
    // abort skips the exit handlers that would remove it.
    if (scratch[0] != '\0') removeScratch();
    abort();
}
