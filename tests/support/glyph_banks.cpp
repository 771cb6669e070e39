/*
 * Goes through the addresses of the bank variables to null them; SDL_FreeSurface ignores null, so
 * a repeated call does nothing.
 */
#include "support/glyph_banks.h"

#include <SDL.h>

#include <initializer_list>

#include "display/glyphs.h"

void freeGlyphBanks() {
    for (SDL_Surface** bank : {&letterBank, &smallLetterBank, &numberBank}) {
        SDL_FreeSurface(*bank);
        *bank = nullptr;
    }
}
