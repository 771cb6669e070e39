// Where the game's error messages and debug trace go on Linux: standard
// error, one line per text; a message that stops the game also goes to a
// desktop dialog when one can be shown. Errors and the warnings a player
// must act on always print; the trace only when asked for.
#pragma once

constexpr int REPORT_BUFFER_SIZE = 1024;

// The trace is written only while this variable is "1" in the environment,
// as a debugger's output pane shows it only while one listens: a normal
// start prints nothing that reads like a fault.
constexpr const char* TRACE_VARIABLE = "WORDTANGLERY_TRACE";

// Formats like printf (bounded, always terminated) and shows the text as an
// error message.
void reportError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Reports like reportError, shows the text in an error dialog where a player
// can see one (and waits until it is closed), then ends the process with
// status 1. The one way the game stops itself: start-up failures, an
// unusable word list, no memory.
[[noreturn]] void fatalError(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Formats like printf and writes the text to the debug output: standard
// error while TRACE_VARIABLE is "1", else nowhere.
void traceLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
