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

// Whether some pixel in [0, size) lies strictly between start and
// start + length (edges are outside). Widened against overflow.
bool reachesInto(int32_t start, int32_t length, int32_t size) {
    long long first = static_cast<long long>(start) + 1;
    long long last = static_cast<long long>(start) + length - 1;
    return first <= last && first < size && last >= 0;
}

// True, with a trace line saying why, when no click can land in `area`.
bool refuseUnreachable(const ButtonArea& area, const char* line) {
    int shown = static_cast<int>(strcspn(line, "\r\n"));
    if (area.w < 2 || area.h < 2) {
        traceLog(
            "ignoring button line \"%.*s\": a click must fall strictly inside, so width and "
            "height must be 2 or more",
            shown, line);
        return true;
    }
    if (!reachesInto(area.x, area.w, BUTTON_FIELD_W) ||
        !reachesInto(area.y, area.h, BUTTON_FIELD_H)) {
        traceLog("ignoring button line \"%.*s\": it lies wholly outside the %d x %d window", shown,
                 line, BUTTON_FIELD_W, BUTTON_FIELD_H);
        return true;
    }
    return false;
}

}  // namespace

void readButtonConfig(const char* path) {
    DataFile config = openDataFile(path, CONFIG_MAX_BYTES);
    if (config.problem == DATA_FILE_TOO_LARGE) {
        // A player who edited it must learn why nothing changed.
        reportError("%s is not read: it is larger than %ld bytes; the built-in button areas stay",
                    path, CONFIG_MAX_BYTES);
    }
    FILE* file = config.file;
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
    if (refuseUnreachable(read, line)) return 0;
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
