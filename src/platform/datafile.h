// Opening the game's data files (word list, config.ini, images, sounds).
// Each is opened only when it is a regular file of a sane size: a
// directory, a FIFO or a device such as /dev/zero in its place is treated
// like a missing file, and opening never blocks.
#pragma once

#include <cstdint>
#include <cstdio>

struct DataFile {
    FILE* file;           // open for reading, or null when refused
    long size;            // its size in bytes when open
    const char* problem;  // why it was refused, or null
    bool missing;         // refused because nothing is at the path
};

// The problem of a file refused for its size alone, so that a caller can
// tell it apart (a file the player made too large is no missing one).
inline constexpr char DATA_FILE_TOO_LARGE[] = "file too large";

// Opens `path` for reading when it is a regular file of at most `maxBytes`
// bytes.
DataFile openDataFile(const char* path, long maxBytes);

// At the start of a text file, moves past a UTF-8 byte-order mark and
// returns its length (3); returns 0 and leaves the position at the start
// when there is none.
long skipByteOrderMark(FILE* file);

// The unsigned little-endian number in `count` (at most 4) bytes, as file
// headers store their fields.
uint32_t readLittleEndian(const unsigned char* bytes, int count);
