// Tiles: the images that move or change between frames (seven letters, the
// clock and the score), drawn each frame with a save-under scheme so the
// screen holds only the background layer between frames. Each tile owns its
// two surfaces; the tile list is owned by main.
#pragma once

#include <SDL.h>
#include <cstdint>

constexpr int32_t PLACE_ANSWER = 1;
constexpr int32_t PLACE_SHUFFLE = 2;
constexpr int32_t PLACE_PANEL = 3;

// Row geometry shared by the letter rows (ROW_SLOTS slots, game/state.h)
// and the tiles that show them.
constexpr int SHUFFLE_ROW_Y = 107;
constexpr int ANSWER_ROW_Y = 243;
constexpr int slotX(int slot) { return 80 + 82 * slot; }

struct Tile {
    SDL_Surface* face;   // magenta is transparent when drawn
    SDL_Surface* under;  // the screen pixels under the tile during a frame
    char ch;             // a letter tile's letter
    int32_t x;
    int32_t y;
    int32_t w;
    int32_t h;
    int32_t destX;
    int32_t destY;
    Tile* next;
    int32_t slot;   // row slot of a letter tile, 0 for the panels
    int32_t place;  // PLACE_*
};

// Steps every tile and saves under it, draws them all, flips, then puts the
// saved background back.
void renderFrame(SDL_Surface* screen, Tile** tiles, int speed);

// Moves the tile towards its destination at `speed`, then saves under it.
void stepTile(SDL_Surface* screen, Tile* tile, int speed);
void saveUnder(SDL_Surface* screen, Tile* tile);
void drawTile(SDL_Surface* screen, Tile* tile);
void restoreUnder(SDL_Surface* screen, Tile* tile);

// 1 when (x, y) lies on the tile's face where it stands now (also while it
// slides), its right and bottom edges included.
int tileContains(const Tile* tile, int x, int y);

int tileMoving(const Tile* tile);
int tilesMoving(Tile** tiles);

// Frees every tile with its surfaces; the head becomes null.
void freeTiles(Tile** tiles);
