#include "display/glyphs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "display/colourkey.h"
#include "display/rect.h"
#include "env/datadir.h"
#include "platform/datafile.h"
#include "platform/report.h"

SDL_Surface* letterBank = nullptr;
SDL_Surface* smallLetterBank = nullptr;
SDL_Surface* numberBank = nullptr;

namespace {

constexpr int BMP_HEADER_BYTES = 26;  // file header and the DIB header's size fields
constexpr int OS2_INFO_SIZE = 12;     // the old header with 16-bit sides

// The sides a BMP header claims; false when the bytes are no BMP header.
bool readBmpSides(FILE* file, long* width, long* height) {
    unsigned char header[BMP_HEADER_BYTES];
    if (fread(header, 1, sizeof header, file) != sizeof header) return false;
    rewind(file);
    if (header[0] != 'B' || header[1] != 'M') return false;
    uint32_t infoSize = readLittleEndian(header + 14, 4);
    if (infoSize == OS2_INFO_SIZE) {
        *width = readLittleEndian(header + 18, 2);
        *height = readLittleEndian(header + 20, 2);
        return true;
    }
    // A negative height marks rows stored top to bottom.
    *width = static_cast<int32_t>(readLittleEndian(header + 18, 4));
    *height = labs(static_cast<long>(static_cast<int32_t>(readLittleEndian(header + 22, 4))));
    return true;
}

}  // namespace

// Width and height 0 accept any sides up to IMAGE_MAX_SIDE.
SDL_Surface* loadSizedBmp(const char* path, int width, int height) {
    DataFile image = openDataFile(path, IMAGE_MAX_BYTES);
    if (image.file == nullptr) {
        SDL_SetError("%s", image.problem);
        return nullptr;
    }
    long w = 0;
    long h = 0;
    bool known = readBmpSides(image.file, &w, &h);
    char problem[96] = "";
    if (!known) {
        snprintf(problem, sizeof problem, "not a BMP image");
    } else if (width > 0 && (w != width || h != height)) {
        snprintf(problem, sizeof problem, "the image is %ld x %ld pixels, not %d x %d", w, h, width,
                 height);
    } else if (width == 0 && (w < 1 || h < 1 || w > IMAGE_MAX_SIDE || h > IMAGE_MAX_SIDE)) {
        snprintf(problem, sizeof problem, "the image is %ld x %ld pixels, not 1 to %d a side", w, h,
                 IMAGE_MAX_SIDE);
    }
    if (problem[0] != '\0') {
        fclose(image.file);
        SDL_SetError("%s", problem);
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromFP(image.file, 1);  // closes the file with the stream
    if (stream == nullptr) {
        fclose(image.file);
        return nullptr;
    }
    return SDL_LoadBMP_RW(stream, 1);  // the loader closes the stream
}

SDL_Surface* loadBmpFile(const char* path) { return loadSizedBmp(path, 0, 0); }

namespace {

// A bank that cannot be used leaves its glyphs blank for the whole run:
// say so, as for the background, and go on.
SDL_Surface* loadBank(const char* name, int width, int height) {
    const char* path = joinDataPath(name);
    SDL_Surface* bank = loadSizedBmp(path, width, height);
    if (bank == nullptr) reportError("Couldn't load %s: %s\n", path, SDL_GetError());
    return bank;
}

}  // namespace

void loadGlyphBanks() {
    letterBank = loadBank("images/letterBank.bmp", ALPHABET_CELLS * LETTER_CELL_W, LETTER_CELL_H);
    smallLetterBank = loadBank("images/smallLetterBank.bmp", ALPHABET_CELLS * SMALL_LETTER_CELL_W,
                               SMALL_LETTER_CELL_H);
    numberBank = loadBank("images/numberBank.bmp", NUMBER_CELLS * NUMBER_CELL_W, NUMBER_CELL_H);
}

int letterCell(char letter) {
    if (letter < 'a' || letter > 'z') return -1;
    return letter - 'a';
}

void blitGlyph(SDL_Surface* bank, int cell, int cellW, int cellH, SDL_Surface* target, int x, int y,
               bool keyed) {
    if (bank == nullptr || cell < 0) return;
    // The bank keeps whatever key its last user set, so state it every time.
    if (keyed) {
        setMagentaKey(bank);
    } else {
        SDL_SetColorKey(bank, 0, 0);
    }
    SDL_Rect source = makeRect(cell * cellW, 0, cellW, cellH);
    SDL_Rect at = makeRect(x, y, 0, 0);
    SDL_UpperBlit(bank, &source, target, &at);
}
