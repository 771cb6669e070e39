#include "env/buttons.h"

#include <cctype>
#include <cerrno>
#include <cstdarg>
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

// Why an integer could not be read.
enum class IntProblem { None, Missing, Comma, OutOfRange, NotANumber };

// Reads one integer as "%d" does (white space, an optional sign, digits)
// and moves `text` past it. Refused when there is none, or when it does
// not fit a 32-bit int, which "%d" would not read reliably.
IntProblem readInt(const char** text, int32_t* value) {
    const char* start = skipSpace(*text);
    if (*start == '\0') return IntProblem::Missing;
    if (*start == ',') return IntProblem::Comma;
    char* end = nullptr;
    errno = 0;
    long number = strtol(start, &end, 10);
    if (end == start) return IntProblem::NotANumber;
    if (errno == ERANGE || number < INT32_MIN || number > INT32_MAX) return IntProblem::OutOfRange;
    *value = static_cast<int32_t>(number);
    *text = end;
    return IntProblem::None;
}

// Traces why `line` (shown up to its line end) is ignored.
[[gnu::format(printf, 2, 3)]] void traceRefusal(const char* line, const char* format, ...) {
    char reason[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(reason, sizeof reason, format, args);
    va_end(args);
    traceLog("ignoring button line \"%.*s\": %s", static_cast<int>(strcspn(line, "\r\n")), line,
             reason);
}

// Traces why the number at `text` (the first of the four that could not
// be read, `read` read before it) refuses the line.
void refuseNumbers(const char* line, const char* text, IntProblem problem, int read) {
    const char* at = skipSpace(text);
    int token = static_cast<int>(strcspn(at, " \t\r\n\v\f"));
    switch (problem) {
        case IntProblem::Missing:
            traceRefusal(line, "it has %d of the four numbers x y w h after \"=\"", read);
            break;
        case IntProblem::Comma:
            traceRefusal(line,
                         "its numbers are separated by \",\"; write x y w h with white space "
                         "between");
            break;
        case IntProblem::OutOfRange:
            traceRefusal(line, "%.*s is out of the range of a 32-bit number", token, at);
            break;
        case IntProblem::NotANumber:
        case IntProblem::None:
            traceRefusal(line, "\"%.*s\" is not a whole number", token, at);
            break;
    }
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
    if (area.w < 2 || area.h < 2) {
        traceRefusal(line,
                     "a click must fall strictly inside, so width and height must be 2 or more");
        return true;
    }
    if (!reachesInto(area.x, area.w, BUTTON_FIELD_W) ||
        !reachesInto(area.y, area.h, BUTTON_FIELD_H)) {
        traceRefusal(line, "it lies wholly outside the %d x %d window", BUTTON_FIELD_W,
                     BUTTON_FIELD_H);
        return true;
    }
    return false;
}

// Whether `text` begins with `key`, in any case: Enter and ENTER are what
// a player means by enter, and no two keys differ in case alone. ASCII
// only, whatever the locale.
bool beginsWithKey(const char* text, const char* key) {
    for (; *key != '\0'; ++text, ++key) {
        char letter = *text >= 'A' && *text <= 'Z' ? static_cast<char>(*text - 'A' + 'a') : *text;
        if (letter != *key) return false;
    }
    return true;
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
            if (beginsWithKey(text, entry.key)) {
                parseButtonLine(&entry.area, text);
                break;
            }
        }
    }
    fclose(file);
}

int parseButtonLine(ButtonArea* area, const char* line) {
    const char* text = strchr(line, '=');
    if (text == nullptr) {
        // Nor is a ':' taken for one: the line may mean another format.
        traceRefusal(line, "it has no \"=\" between the key and the four numbers x y w h");
        return 0;
    }
    ++text;
    ButtonArea read{};
    int32_t* numbers[] = {&read.x, &read.y, &read.w, &read.h};
    for (int index = 0; index < 4; ++index) {
        IntProblem problem = readInt(&text, numbers[index]);
        if (problem != IntProblem::None) {
            refuseNumbers(line, text, problem, index);
            return 0;
        }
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
