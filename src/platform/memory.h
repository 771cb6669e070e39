// Allocation for the game's records and strings. Running out of memory is
// not something the game can play on from, so these report it and exit 1
// instead of handing back null.
#pragma once

#include <cstddef>

// Zero-filled block of `size` bytes; free it with free().
void* checkedAlloc(size_t size);

// `block` (from these or null) grown or shrunk to `size` bytes, its
// contents kept up to the smaller size; bytes beyond are not cleared.
void* checkedRealloc(void* block, size_t size);

// Copy of a zero-terminated string; free it with free().
char* checkedStrdup(const char* text);
