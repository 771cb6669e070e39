// Where the game's error messages and debug trace go on Linux: standard
// error, one line per text; a message that stops the game also goes to a
// desktop dialog when one can be shown.
#pragma once

constexpr int REPORT_BUFFER_SIZE = 1024;

// Formats like printf (bounded, always terminated) and shows the text as an
// error message.
void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports like reportError, shows the text in an error dialog where a player
// can see one (and waits until it is closed), then ends the process with
// status 1. The one way the game stops itself: start-up failures, an
// unusable word list, no memory.
[[noreturn]] void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats like printf and writes the text to the debug output.
void traceLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
