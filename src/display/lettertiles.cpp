#include "display/lettertiles.h"

#include <cstdlib>

#include "display/glyphs.h"
#include "display/screen.h"
#include "game/state.h"
#include "platform/memory.h"
#include "platform/report.h"

namespace {

// Letter tiles start anywhere from (0, 0) to (798, 598), the screen but its
// last column and row, and fly in.
constexpr int START_X_RANGE = SCREEN_W - 1;
constexpr int START_Y_RANGE = SCREEN_H - 1;

}  // namespace

SDL_Surface* makeTileSurface(SDL_Surface* screen, int w, int h) {
    const SDL_PixelFormat* format = screen->format;
    Uint32 flags = SDL_SRCCOLORKEY | (screen->flags & SDL_HWSURFACE);
    SDL_Surface* surface = SDL_CreateRGBSurface(flags, w, h, format->BitsPerPixel, format->Rmask,
                                                format->Gmask, format->Bmask, format->Amask);
    // A tile without pixels could not be drawn at all: treat it like any
    // other allocation the game cannot play on without.
    if (surface == nullptr) {
        fatalError("out of memory");
    }
    return surface;
}

Tile* makeTile(SDL_Surface* screen, int w, int h) {
    auto* tile = static_cast<Tile*>(checkedAlloc(sizeof(Tile)));
    tile->face = makeTileSurface(screen, w, h);
    tile->under = makeTileSurface(screen, w, h);
    tile->w = tile->face->w;
    tile->h = tile->face->h;
    return tile;
}

void makeLetterTiles(Tile** tiles, SDL_Surface* screen) {
    char* row = gameState.shuffleRow;
    Tile* head = nullptr;  // the new list keeps nothing of the old one
    for (int slot = 0; slot < ROW_SLOTS && row[slot] != '\0'; ++slot) {
        char letter = row[slot];
        if (letter == ' ' || letter == FREE_SLOT) {
            row[slot] = FREE_SLOT;
            continue;
        }
        Tile* tile = makeTile(screen, LETTER_CELL_W, LETTER_CELL_H);
        blitGlyph(letterBank, letterCell(letter), LETTER_CELL_W, LETTER_CELL_H, tile->face, 0, 0,
                  false);
        tile->x = rand() % START_X_RANGE;
        tile->y = rand() % START_Y_RANGE;
        tile->ch = letter;
        tile->destX = slotX(slot);
        tile->destY = SHUFFLE_ROW_Y;
        tile->slot = slot;
        tile->place = PLACE_SHUFFLE;
        tile->next = head;
        head = tile;
        *tiles = head;
    }
}
