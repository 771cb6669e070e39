#include "display/glyphs.h"

#include "display/colourkey.h"
#include "display/rect.h"

SDL_Surface* letterBank = nullptr;
SDL_Surface* smallLetterBank = nullptr;
SDL_Surface* numberBank = nullptr;

SDL_Surface* loadBmpFile(const char* path) {
    SDL_RWops* stream = SDL_RWFromFile(path, "rb");
    if (stream == nullptr) return nullptr;
    return SDL_LoadBMP_RW(stream, 1);  // the loader closes the stream
}

int letterCell(char letter) {
    if (letter < 'a' || letter > 'z') return -1;
    return letter - 'a';
}

void blitGlyph(SDL_Surface* bank, int cell, int cellW, int cellH, SDL_Surface* target, int x, int y, bool keyed) {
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
