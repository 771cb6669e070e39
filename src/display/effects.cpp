#include "display/effects.h"

#include <cstring>

#include "display/background.h"
#include "display/glyphs.h"
#include "display/panels.h"
#include "display/windowupdate.h"
#include "game/state.h"

Effects effects;

namespace {

// A shake of a few pixels either way, settling; one step every SHAKE_STEP_MS.
constexpr int SHAKE_STEPS[] = {8, -8, 7, -7, 5, -5, 4, -4, 2, -2, 1, -1};
constexpr int SHAKE_STEP_COUNT = sizeof SHAKE_STEPS / sizeof SHAKE_STEPS[0];
constexpr Uint32 SHAKE_STEP_MS = SHAKE_MS / SHAKE_STEP_COUNT + 1;
constexpr int SHAKE_REACH = 8;

// A flashing score panel: dark digits on the digits' own gold.
constexpr BoxColour SCORE_FLASH_BACK = {255, 196, 84};
constexpr BoxColour SCORE_FLASH_DIGITS = {16, 20, 33};

// The answer-row tiles that shake in a frame: those resting there as it
// starts. One that lands during the frame joins in from the next.
struct ShakenTiles {
    Tile* tiles[ROW_SLOTS] = {};
    int count = 0;
};

bool shakes(const Tile* tile) { return tile->place == PLACE_ANSWER && tileMoving(tile) == 0; }

// Moves a tile's position and destination alike, so it still rests.
void shiftTile(Tile* tile, int offset) {
    tile->x += offset;
    tile->destX += offset;
}

// Shifts the shaking tiles for one frame and keeps which they were: only
// those go back after it, so a tile that landed meanwhile stays on its slot.
ShakenTiles shiftAnswerRow(Tile** tiles, int offset) {
    ShakenTiles shaken;
    if (offset == 0) return shaken;
    for (Tile* tile = *tiles; tile != nullptr && shaken.count < ROW_SLOTS; tile = tile->next) {
        if (!shakes(tile)) continue;
        shiftTile(tile, offset);
        shaken.tiles[shaken.count++] = tile;
    }
    return shaken;
}

void shiftBack(const ShakenTiles& shaken, int offset) {
    for (int i = 0; i < shaken.count; ++i) shiftTile(shaken.tiles[i], -offset);
}

void markAnswerRow() {
    int left = slotX(0) - SHAKE_REACH;
    int right = slotX(ROW_SLOTS - 1) + LETTER_CELL_W + SHAKE_REACH;
    markAreaChanged(left, ANSWER_ROW_Y, right - left, LETTER_CELL_H);
}

const AnswerEntry* answerAt(const AnswerEntry* answers, int index) {
    for (int i = 0; answers != nullptr && i < index; ++i) answers = answers->next;
    return answers;
}

// Repaints the flashing answer's boxes; once the flash is over, in their own
// look for good. A list that no longer holds the answer there (a new game)
// ends the flash.
void showAnswerFlash(SDL_Surface* screen, const AnswerEntry* answers, Uint32 now) {
    if (!effects.flashing) return;
    const AnswerEntry* answer = answerAt(answers, effects.flashIndex);
    if (answer == nullptr || strcmp(answer->text, effects.flashText) != 0) {
        effects.flashing = 0;
        return;
    }
    Uint32 elapsed = now - effects.flashStart;
    int lit = elapsed < ANSWER_FLASH_MS && flashLit(elapsed, ANSWER_FLASH_MS, effects.flashPulses);
    drawAnswerHighlighted(answers, effects.flashIndex, screen, lit);
    if (elapsed >= ANSWER_FLASH_MS) effects.flashing = 0;
}

// The score face as it flashes: its transparent ground gold, its digits dark.
SDL_Surface* flashingFace(const SDL_Surface* face) {
    if (face->format->BytesPerPixel != 2) return nullptr;
    if (effects.scoreFace == nullptr || effects.scoreFace->w != face->w ||
        effects.scoreFace->h != face->h) {
        SDL_FreeSurface(effects.scoreFace);
        const SDL_PixelFormat* format = face->format;
        effects.scoreFace = SDL_CreateRGBSurface(SDL_SWSURFACE, face->w, face->h, 16, format->Rmask,
                                                 format->Gmask, format->Bmask, 0);
        if (effects.scoreFace == nullptr) return nullptr;
    }
    recolourPanelFace(face, effects.scoreFace, SCORE_FLASH_BACK, SCORE_FLASH_DIGITS);
    return effects.scoreFace;
}

// The score tile's face for this frame: the flashing one while lit, else
// its own. Returns the face to put back after the frame, or nullptr.
SDL_Surface* swapScoreFace(Uint32 now) {
    if (!effects.scoreFlashing) return nullptr;
    Tile* score = gameState.scoreTile;
    Uint32 elapsed = now - effects.scoreFlashStart;
    if (elapsed >= SCORE_FLASH_MS) {
        effects.scoreFlashing = 0;
        SDL_FreeSurface(effects.scoreFace);
        effects.scoreFace = nullptr;
    }
    if (score == nullptr) return nullptr;
    markAreaChanged(score->x, score->y, score->w, score->h);
    if (!effects.scoreFlashing || !flashLit(elapsed, SCORE_FLASH_MS, SCORE_FLASH_PULSES))
        return nullptr;
    SDL_Surface* flashing = flashingFace(score->face);
    if (flashing == nullptr) return nullptr;
    SDL_Surface* own = score->face;
    score->face = flashing;
    return own;
}

// The lit clock goes back to its own colours when its half second is over,
// or at once when the game has ended (solved, all found, time up) while it
// was lit. A new game's clock is made in its own colours.
void endClockFlash(Uint32 now) {
    if (clockFlashEndsIn(now) != 0) return;
    effects.clockFlashing = 0;
    repaintClock();
}

}  // namespace

void startShake(Uint32 now) {
    effects.shaking = 1;
    effects.shakeStart = now;
}

void startAnswerFlash(const AnswerEntry* answers, const AnswerEntry* answer, int pulses,
                      Uint32 now) {
    int index = 0;
    const AnswerEntry* entry = answers;
    while (entry != nullptr && entry != answer) {
        entry = entry->next;
        ++index;
    }
    if (entry == nullptr || strlen(entry->text) >= sizeof effects.flashText) return;
    effects.flashing = 1;
    effects.flashStart = now;
    effects.flashPulses = pulses;
    effects.flashIndex = index;
    strcpy(effects.flashText, entry->text);
}

void startScoreFlash(Uint32 now) {
    effects.scoreFlashing = 1;
    effects.scoreFlashStart = now;
}

void startClockFlash(Uint32 now) {
    effects.clockFlashing = 1;
    effects.clockFlashStart = now;
}

Sint32 clockFlashEndsIn(Uint32 now) {
    if (!effects.clockFlashing) return -1;
    Uint32 lit = now - effects.clockFlashStart;
    if (lit >= CLOCK_FLASH_MS || gameState.clockHalted) return 0;
    return static_cast<Sint32>(CLOCK_FLASH_MS - lit);
}

int effectsRunning() { return effects.shaking || effects.flashing || effects.scoreFlashing; }

int shakeOffset(Uint32 elapsed) {
    if (elapsed >= SHAKE_MS) return 0;
    Uint32 step = elapsed / SHAKE_STEP_MS;
    return step < SHAKE_STEP_COUNT ? SHAKE_STEPS[step] : 0;
}

int flashLit(Uint32 elapsed, Uint32 length, int pulses) {
    if (pulses <= 0 || elapsed >= length) return 0;
    // Lit and dark parts alternate, lit first and last.
    Uint32 parts = 2 * static_cast<Uint32>(pulses) - 1;
    return (elapsed * parts / length) % 2 == 0 ? 1 : 0;
}

void renderFrameWithEffects(SDL_Surface* screen, Tile** tiles, const AnswerEntry* answers,
                            int speed, Uint32 now) {
    // The grid is background: painted before the tiles save what is under them.
    showAnswerFlash(screen, answers, now);
    endClockFlash(now);
    int offset = 0;
    if (effects.shaking) {
        Uint32 elapsed = now - effects.shakeStart;
        offset = shakeOffset(elapsed);
        if (elapsed >= SHAKE_MS) effects.shaking = 0;
        markAnswerRow();
    }
    const ShakenTiles shaken = shiftAnswerRow(tiles, offset);
    SDL_Surface* ownScoreFace = swapScoreFace(now);
    renderFrame(screen, tiles, speed);
    if (ownScoreFace != nullptr) gameState.scoreTile->face = ownScoreFace;
    shiftBack(shaken, offset);
}

void endEffects() {
    SDL_FreeSurface(effects.scoreFace);
    effects = Effects{};
}
