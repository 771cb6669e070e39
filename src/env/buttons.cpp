#include "env/buttons.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/datafile.h"
#include "platform/report.h"

ButtonEntry buttonAreas[BUTTON_COUNT] = {
    DEFAULT_BUTTON_AREAS[BUTTON_SOLVE], DEFAULT_BUTTON_AREAS[BUTTON_NEW],
    DEFAULT_BUTTON_AREAS[BUTTON_QUIT],  DEFAULT_BUTTON_AREAS[BUTTON_SHUFFLE],
    DEFAULT_BUTTON_AREAS[BUTTON_ENTER], DEFAULT_BUTTON_AREAS[BUTTON_CLEAR],
};

namespace {

// A line longer than this is read in pieces of this many bytes, each
// handled as a line of its own.
constexpr int CONFIG_PIECE_SIZE = 80;  // 79 bytes and the terminator
// Six button lines take a few hundred bytes; anything far larger is no
// configuration of ours and is treated as missing.
constexpr long CONFIG_MAX_BYTES = 64L * 1024;

const char* skipSpace(const char* text) {
    while (*text != '\0' && isspace(static_cast<unsigned char>(*text))) ++text;
    return text;
}

// Reads one integer as "%d" does (white space, an optional sign, digits)
// and moves `text` past it. False when there is none, or when it does not
// fit a 32-bit int, which "%d" would not read reliably.
bool readInt(const char** text, int32_t* value) {
    const char* start = skipSpace(*text);
    char* end = nullptr;
    errno = 0;
    long number = strtol(start, &end, 10);
    if (end == start || errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return false;
    *value = static_cast<int32_t>(number);
    *text = end;
    return true;
}

}  // namespace

void readButtonConfig(const char* path) {
    FILE* file = openDataFile(path, CONFIG_MAX_BYTES).file;
    if (file == nullptr) return;
    traceLog("loading configuration from %s", path);
    // Else an editor's byte-order mark would hide the first line's key.
    skipByteOrderMark(file);
    char piece[CONFIG_PIECE_SIZE];
    while (fgets(piece, sizeof piece, file) != nullptr) {
        const char* text = skipSpace(piece);
        if (*text == '\0' || *text == ';') continue;
        for (ButtonEntry& entry : buttonAreas) {
            if (strncmp(text, entry.key, strlen(entry.key)) == 0) {
                parseButtonLine(&entry.area, text);
                break;
            }
        }
    }
    fclose(file);
}

int parseButtonLine(ButtonArea* area, const char* line) {
    const char* text = strchr(line, '=');
    if (text == nullptr) return 0;
    ++text;
    ButtonArea read{};
    if (!readInt(&text, &read.x) || !readInt(&text, &read.y) || !readInt(&text, &read.w) ||
        !readInt(&text, &read.h)) {
        return 0;
    }
    *area = read;
    return 1;
}

// Widened so that a rectangle reaching past the int range still compares
// without overflow.
int insideArea(int x, int y, int w, int h, int px, int py) {
    long long right = static_cast<long long>(x) + w;
    long long bottom = static_cast<long long>(y) + h;
    return (x < px && px < right && y < py && py < bottom) ? 1 : 0;
}
