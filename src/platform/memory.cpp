/*
 * Wraps the C allocators so that a failed request ends in fatalError and callers need no null
 * check.
 */
#include "platform/memory.h"

#include <cstdlib>
#include <cstring>

#include "platform/report.h"

namespace {

[[noreturn]] void outOfMemory() { fatalError("out of memory"); }

}  // namespace

void* checkedAlloc(size_t size) {
    void* block = calloc(1, size == 0 ? 1 : size);
    if (block == nullptr) outOfMemory();
    return block;
}

void* checkedRealloc(void* block, size_t size) {
    // Zero becomes 1, because realloc with size 0 may free the block and return null.
    void* grown = realloc(block, size == 0 ? 1 : size);
    if (grown == nullptr) outOfMemory();
    return grown;
}

char* checkedStrdup(const char* text) {
    size_t size = strlen(text) + 1;
    char* copy = static_cast<char*>(checkedAlloc(size));
    memcpy(copy, text, size);
    return copy;
}
