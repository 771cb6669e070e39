#include "platform/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/messagebox.h"

namespace {

// Formats into `text` and writes it to standard error as exactly one line:
// trailing line ends in the text are dropped, and one is added.
void writeLine(char (&text)[REPORT_BUFFER_SIZE], const char* format, va_list args) {
    vsnprintf(text, sizeof text, format, args);
    size_t length = strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) {
        text[--length] = '\0';
    }
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
}

bool tracing() {
    const char* value = getenv(TRACE_VARIABLE);
    return value != nullptr && strcmp(value, "1") == 0;
}

}  // namespace

void reportError(const char* format, ...) {
    char text[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    writeLine(text, format, args);
    va_end(args);
}

void fatalError(const char* format, ...) {
    char text[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    writeLine(text, format, args);
    va_end(args);
    // Started from a desktop menu, standard error goes nowhere a player
    // looks: the game ends only once the player has read and closed this.
    showErrorDialog(text);
    exit(1);
}

void traceLog(const char* format, ...) {
    if (!tracing()) return;
    char text[REPORT_BUFFER_SIZE];
    va_list args;
    va_start(args, format);
    writeLine(text, format, args);
    va_end(args);
}
