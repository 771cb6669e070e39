// Line breaks for a dialog that does not wrap its text itself.
#pragma once

#include <cstddef>

// Copies `text` into `out` (at most `outSize` bytes, always terminated) with
// lines of at most `lineChars` characters: a space where a line is full
// becomes a line break, and a word longer than a line (a deep path) is
// broken after its last '/' in the line's second half, else where the line
// ends. Characters are UTF-8 code points and are never split; the line
// breaks already in the text stay. Room for twice the text's bytes and a
// terminator holds every result.
void wrapText(const char* text, int lineChars, char* out, size_t outSize);
