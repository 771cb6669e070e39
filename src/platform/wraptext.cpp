#include "platform/wraptext.h"

#include <cstring>

namespace {

bool continuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The code points in text[0, length).
int charsIn(const char* text, size_t length) {
    int chars = 0;
    for (size_t i = 0; i < length; ++i) chars += continuationByte(text[i]) ? 0 : 1;
    return chars;
}

// The bytes of the first `chars` code points of text[0, length).
size_t bytesOf(const char* text, size_t length, int chars) {
    size_t at = 0;
    while (at < length && chars > 0) {
        ++at;
        while (at < length && continuationByte(text[at])) ++at;
        --chars;
    }
    return at;
}

// A bounded, always terminated buffer being filled.
struct Output {
    char* out;
    size_t size;
    size_t used;
};

// Appends what fits of text[0, length).
void append(Output& output, const char* text, size_t length) {
    size_t room = output.size - 1 - output.used;
    if (length > room) length = room;
    memcpy(output.out + output.used, text, length);
    output.used += length;
    output.out[output.used] = '\0';
}

// Writes a word that starts a line, broken into lines of `lineChars`;
// returns the characters on its last line.
int writeLongWord(Output& output, const char* word, size_t length, int lineChars) {
    while (charsIn(word, length) > lineChars) {
        size_t end = bytesOf(word, length, lineChars);
        // A path reads best broken after one of its slashes.
        for (size_t at = end; at > 0; --at) {
            if (word[at - 1] == '/' && charsIn(word, at) >= lineChars / 2) {
                end = at;
                break;
            }
        }
        append(output, word, end);
        append(output, "\n", 1);
        word += end;
        length -= end;
    }
    append(output, word, length);
    return charsIn(word, length);
}

}  // namespace

void wrapText(const char* text, int lineChars, char* out, size_t outSize) {
    if (outSize == 0) return;
    Output output{out, outSize, 0};
    out[0] = '\0';
    if (lineChars < 1) lineChars = 1;
    int column = 0;
    bool lineStart = true;
    while (*text != '\0') {
        if (*text == '\n') {
            append(output, "\n", 1);
            column = 0;
            lineStart = true;
            ++text;
            continue;
        }
        size_t length = strcspn(text, " \n");
        int chars = charsIn(text, length);
        if (!lineStart && column + 1 + chars <= lineChars) {
            append(output, " ", 1);
            append(output, text, length);
            column += 1 + chars;
        } else if (length > 0) {
            if (!lineStart) append(output, "\n", 1);
            column = writeLongWord(output, text, length, lineChars);
            lineStart = false;
        }
        // Else a space that would start a line, or end a full one, is left out.
        text += length;
        if (*text == ' ') ++text;
    }
}
