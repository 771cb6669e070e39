#include "display/panels.h"

#include <cstdio>

#include "display/effects.h"
#include "display/glyphs.h"
#include "display/lettertiles.h"
#include "display/windowupdate.h"
#include "env/sounds.h"
#include "game/state.h"

namespace {

constexpr int PANEL_CELLS = 5;
constexpr int CLOCK_CELLS_AT_START[PANEL_CELLS] = {0, 5, NUMBER_CELL_COLON, 0, 0};
constexpr int SCORE_CELLS_AT_START[PANEL_CELLS] = {0, NUMBER_CELL_BLANK, NUMBER_CELL_BLANK,
                                                   NUMBER_CELL_BLANK, NUMBER_CELL_BLANK};
constexpr int TICKING_SECONDS = 10;
constexpr int SCORE_TEXT_SIZE = 256;

// The largest number of `digits` digits.
constexpr int largestOfDigits(int digits) {
    return digits == 0 ? 0 : largestOfDigits(digits - 1) * 10 + 9;
}

// The panel the background paints behind the digits holds five cells, and
// its frame ends just right of them: a longer score shows as the largest
// that fits, as a counter stops at its top, rather than as a number ten
// times smaller than the player's.
constexpr int SCORE_SHOWN_MAX = largestOfDigits(PANEL_CELLS);

// Cell `position` (0–4) of a panel face; the copy replaces the old glyph.
void paintCell(Tile* panel, int position, int cell) {
    blitGlyph(numberBank, cell, NUMBER_CELL_W, NUMBER_CELL_H, panel->face, NUMBER_CELL_W * position,
              0, false);
}

// Appends a resting panel tile at (PANEL_X, y) showing `cells`.
Tile* appendPanel(Tile** tiles, SDL_Surface* screen, int y, const int (&cells)[PANEL_CELLS]) {
    Tile* panel = makeTile(screen, PANEL_W, PANEL_H);
    for (int position = 0; position < PANEL_CELLS; ++position)
        paintCell(panel, position, cells[position]);
    panel->x = panel->destX = PANEL_X;
    panel->y = panel->destY = y;
    panel->place = PLACE_PANEL;
    Tile** end = tiles;
    while (*end != nullptr) end = &(*end)->next;
    *end = panel;
    return panel;
}

// The remaining time in the glyphs' own colours. The colon too: a lit face
// has it recoloured.
void paintTime(Tile* clock, int remaining) {
    // The clock can be painted once after time has run past the end.
    int shown = remaining > 0 ? remaining : 0;
    int minutes = shown / 60;
    int seconds = shown % 60;
    paintCell(clock, 0, minutes / 10);
    paintCell(clock, 1, minutes % 10);
    paintCell(clock, 2, NUMBER_CELL_COLON);
    paintCell(clock, 3, seconds / 10);
    paintCell(clock, 4, seconds % 10);
    markAreaChanged(clock->x, clock->y, clock->w, clock->h);
}

}  // namespace

void makeClockTile(Tile** tiles, SDL_Surface* screen) {
    gameState.clockTile = appendPanel(tiles, screen, CLOCK_Y, CLOCK_CELLS_AT_START);
}

void makeScoreTile(Tile** tiles, SDL_Surface* screen) {
    gameState.scoreTile = appendPanel(tiles, screen, SCORE_Y, SCORE_CELLS_AT_START);
}

void paintClock() {
    Tile* clock = gameState.clockTile;
    if (clock == nullptr) return;
    int remaining = GAME_SECONDS - gameState.secondsElapsed;
    paintTime(clock, remaining);
    if (remaining > 0 && remaining <= TICKING_SECONDS) {
        recolourPanelFace(clock->face, clock->face, CLOCK_ALARM_GROUND, CLOCK_ALARM_DIGITS);
        playSound(SOUND_CLOCK_TICK);
        startClockFlash(SDL_GetTicks());
    }
}

void repaintClock() {
    if (gameState.clockTile != nullptr)
        paintTime(gameState.clockTile, GAME_SECONDS - gameState.secondsElapsed);
}

void recolourPanelFace(const SDL_Surface* face, SDL_Surface* to, BoxColour ground,
                       BoxColour digits) {
    if (face->format->BytesPerPixel != 2 || to->format->BytesPerPixel != 2 || to->w != face->w ||
        to->h != face->h)
        return;
    const auto magenta = static_cast<Uint16>(SDL_MapRGB(face->format, 255, 0, 255));
    const auto groundPixel =
        static_cast<Uint16>(SDL_MapRGB(to->format, ground.r, ground.g, ground.b));
    const auto digitPixel =
        static_cast<Uint16>(SDL_MapRGB(to->format, digits.r, digits.g, digits.b));
    for (int y = 0; y < face->h; ++y) {
        const auto* from = reinterpret_cast<const Uint16*>(static_cast<const Uint8*>(face->pixels) +
                                                           y * face->pitch);
        auto* into = reinterpret_cast<Uint16*>(static_cast<Uint8*>(to->pixels) + y * to->pitch);
        for (int x = 0; x < face->w; ++x) into[x] = from[x] == magenta ? groundPixel : digitPixel;
    }
}

void paintScore() {
    Tile* score = gameState.scoreTile;
    if (score == nullptr) return;
    char text[SCORE_TEXT_SIZE];
    int shown = gameState.runningScore < SCORE_SHOWN_MAX ? gameState.runningScore : SCORE_SHOWN_MAX;
    snprintf(text, sizeof text, "%i", shown);
    // Cells right of the text stay: within a game the score only grows.
    for (int position = 0; position < PANEL_CELLS && text[position] != '\0'; ++position) {
        char digit = text[position];
        if (digit >= '0' && digit <= '9') paintCell(score, position, digit - '0');
    }
    markAreaChanged(score->x, score->y, score->w, score->h);
}
