#include "platform/report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Formats into a fixed buffer and writes it as exactly one line: trailing
// line ends in the text are dropped, and one is added.
void writeLine(const char* format, va_list args) {
    char text[REPORT_BUFFER_SIZE];
    vsnprintf(text, sizeof text, format, args);
    size_t length = strlen(text);
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r')) {
        text[--length] = '\0';
    }
    fprintf(stderr, "%s\n", text);
    fflush(stderr);
}

}  // namespace

void reportError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}

void fatalError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
    exit(1);
}

void traceLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    writeLine(format, args);
    va_end(args);
}
