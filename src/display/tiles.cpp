#include "display/tiles.h"

#include <cstdlib>

#include "display/colourkey.h"
#include "display/overlay.h"
#include "display/rect.h"
#include "display/windowupdate.h"

namespace {

SDL_Rect tileRect(const Tile* tile) { return makeRect(tile->x, tile->y, tile->w, tile->h); }

// Moves `value` up to `steps` pixels towards `target`, never past it.
void stepTowards(int32_t& value, int32_t target, int steps) {
    if (steps <= 0) return;
    int32_t distance = target - value;
    if (distance > steps) distance = steps;
    if (distance < -steps) distance = -steps;
    value += distance;
}

}  // namespace

void renderFrame(SDL_Surface* screen, Tile** tiles, int speed) {
    // Every tile saves its background before any tile is drawn, so each
    // saved area is pure background even where tiles overlap.
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) stepTile(screen, tile, speed);
    saveUnderOverlays(screen);
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) drawTile(screen, tile);
    // Panels over the game (help, pause, the end of a game) cover the tiles.
    drawOverlays(screen);
    presentChanges(screen);
    restoreUnderOverlays(screen);
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) restoreUnder(screen, tile);
}

void stepTile(SDL_Surface* screen, Tile* tile, int speed) {
    if (tileMoving(tile)) {
        // The window must lose the tile where it was and show it where it goes.
        markAreaChanged(tile->x, tile->y, tile->w, tile->h);
        int32_t dx = abs(tile->destX - tile->x);
        int32_t dy = abs(tile->destY - tile->y);
        // While farther off vertically the tile slides straight up or down;
        // then x keeps pace so the tile roughly follows the line to its slot.
        int across = dy == 0 ? speed : speed * (dx / dy);
        stepTowards(tile->x, tile->destX, across);
        stepTowards(tile->y, tile->destY, speed);
        markAreaChanged(tile->x, tile->y, tile->w, tile->h);
    }
    saveUnder(screen, tile);
}

void saveUnder(SDL_Surface* screen, Tile* tile) {
    SDL_Rect area = tileRect(tile);
    SDL_UpperBlit(screen, &area, tile->under, nullptr);
}

void drawTile(SDL_Surface* screen, Tile* tile) {
    setMagentaKey(tile->face);
    SDL_Rect at = tileRect(tile);
    SDL_UpperBlit(tile->face, nullptr, screen, &at);
}

void restoreUnder(SDL_Surface* screen, Tile* tile) {
    // Put back whole: a keyed copy would leave the tile showing wherever the
    // background itself is magenta in the screen's format.
    SDL_SetColorKey(tile->under, 0, 0);
    SDL_Rect at = tileRect(tile);
    SDL_UpperBlit(tile->under, nullptr, screen, &at);
}

int tileContains(const Tile* tile, int x, int y) {
    return x >= tile->x && x <= tile->x + tile->w && y >= tile->y && y <= tile->y + tile->h ? 1 : 0;
}

int tileMoving(const Tile* tile) {
    return tile->x != tile->destX || tile->y != tile->destY ? 1 : 0;
}

int tilesMoving(Tile** tiles) {
    for (const Tile* tile = *tiles; tile != nullptr; tile = tile->next) {
        if (tileMoving(tile)) return 1;
    }
    return 0;
}

void freeTiles(Tile** tiles) {
    Tile* tile = *tiles;
    while (tile != nullptr) {
        Tile* next = tile->next;
        SDL_FreeSurface(tile->face);
        SDL_FreeSurface(tile->under);
        free(tile);
        tile = next;
    }
    *tiles = nullptr;
}
