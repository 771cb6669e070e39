// Fuzzes the config.ini reader: the input is the file. Each input starts
// from the default button table, and the table read must be the one a
// plain model of the format gives, with the numbers as the C library's
// scanf reads them; every piece of a line also goes to parseButtonLine on
// its own.
#include <strings.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "env/buttons.h"
#include "harness.h"
#include "support/buttons.h"

namespace {

// readButtonConfig takes a line in pieces of this many bytes.
constexpr size_t PIECE_LETTERS = 79;
// Far below the size at which the reader refuses a file as no
// configuration (its unit tests cover that); libFuzzer's inputs stay at
// 4 KiB unless told otherwise.
constexpr size_t MODELLED_BYTES = 16 * 1024;

bool fitsInt32(long value) { return value >= INT32_MIN && value <= INT32_MAX; }

// Some pixel of [0, size) strictly between start and start + length.
bool reaches(long start, long length, long size) {
    return length >= 2 && start + 1 < size && start + length - 1 >= 0;
}

// The format's reading of a line: four numbers after its first '=' as
// sscanf reads them, each fitting a 32-bit int, whose area a click in the
// window can land in.
bool scanButtonLine(const char* line, ButtonArea* area) {
    const char* equals = strchr(line, '=');
    if (equals == nullptr) return false;
    long value[4] = {};
    if (sscanf(equals + 1, "%ld %ld %ld %ld", &value[0], &value[1], &value[2], &value[3]) != 4)
        return false;
    for (long number : value) {
        if (!fitsInt32(number)) return false;
    }
    if (!reaches(value[0], value[2], BUTTON_FIELD_W) ||
        !reaches(value[1], value[3], BUTTON_FIELD_H))
        return false;
    *area = ButtonArea{static_cast<int32_t>(value[0]), static_cast<int32_t>(value[1]),
                       static_cast<int32_t>(value[2]), static_cast<int32_t>(value[3])};
    return true;
}

bool sameArea(const ButtonArea& a, const ButtonArea& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// parseButtonLine takes exactly the lines the format takes, with the same
// numbers; a refused line leaves the rectangle as it was.
void checkLineAgainstScanf(const char* line) {
    constexpr ButtonArea before = {-7, 7, -7, 7};
    ButtonArea area = before;
    ButtonArea scanned = before;
    bool valid = scanButtonLine(line, &scanned);
    expectOrAbort(parseButtonLine(&area, line) == (valid ? 1 : 0),
                  "parseButtonLine disagrees with sscanf on a line");
    expectOrAbort(sameArea(area, scanned), "parseButtonLine read other numbers than sscanf");
}

// The table the format gives for the file from byte `start` on: pieces of
// lines as fgets cuts them (each seen up to its first NUL), comments
// skipped, keys tried in table order and in any case. Each piece is also
// checked on its own against parseButtonLine.
void modelTable(const uint8_t* data, size_t size, size_t start,
                ButtonEntry (&table)[BUTTON_COUNT]) {
    for (int i = 0; i < BUTTON_COUNT; ++i) table[i] = DEFAULT_BUTTON_AREAS[i];
    char line[PIECE_LETTERS + 1];
    while (start < size) {
        size_t length = 0;
        while (length < PIECE_LETTERS && start + length < size) {
            char byte = static_cast<char>(data[start + length]);
            line[length++] = byte;
            if (byte == '\n') break;
        }
        line[length] = '\0';
        start += length;
        checkLineAgainstScanf(line);
        const char* text = line;
        while (*text != '\0' && isspace(static_cast<unsigned char>(*text))) ++text;
        if (*text == '\0' || *text == ';') continue;
        for (ButtonEntry& entry : table) {
            if (strncasecmp(text, entry.key, strlen(entry.key)) == 0) {
                scanButtonLine(text, &entry.area);
                break;
            }
        }
    }
}

bool tableMatches(const ButtonEntry (&table)[BUTTON_COUNT]) {
    for (int i = 0; i < BUTTON_COUNT; ++i) {
        if (!sameArea(buttonAreas[i].area, table[i].area)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > MODELLED_BYTES) return 0;
    char path[HARNESS_PATH_SIZE];
    writeScratchFile(path, "config.ini", data, size);

    resetButtonAreas();
    readButtonConfig(path);
    // A byte-order mark before the first line is no part of it.
    ButtonEntry expected[BUTTON_COUNT];
    modelTable(data, size, byteOrderMarkLength(data, size), expected);
    expectOrAbort(tableMatches(expected),
                  "readButtonConfig built another table than the format gives");
    resetButtonAreas();
    return 0;
}
