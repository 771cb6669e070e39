// Where the game's error messages and debug trace go on Linux: standard
// error, one line per text. A desktop dialog can replace reportError later
// without touching its callers.
#pragma once

constexpr int REPORT_BUFFER_SIZE = 1024;

// Formats like printf (bounded, always terminated) and shows the text as an
// error message.
void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports like reportError, then ends the process with status 1. The one
// way the game stops itself: start-up failures, an unusable word list, no
// memory.
[[noreturn]] void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats like printf and writes the text to the debug output.
void traceLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
