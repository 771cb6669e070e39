#include "display/glyphs.h"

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
