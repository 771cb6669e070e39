#include "game/input.h"

#include "display/screen.h"
#include "env/buttons.h"
#include "env/sounds.h"
#include "game/judge.h"
#include "game/keyletters.h"
#include "game/rows.h"
#include "game/state.h"

// config.ini areas are checked against the window clicks come from.
static_assert(BUTTON_FIELD_W == SCREEN_W && BUTTON_FIELD_H == SCREEN_H);

KeyPresses keyPresses;

namespace {

// Sends a letter tile to the other row, with its click. A letter that
// comes down while a clear waits for the next frame is not part of what
// was cleared: it stays down, and starts the next guess.
void moveTile(Tile* tile, int32_t destination) {
    int32_t from = tile->slot;
    if (sendTileToRow(tile, destination)) {
        if (gameState.clearRequested) {
            if (destination == PLACE_ANSWER) {
                gameState.keptFromClear |= int32_t{1} << tile->slot;
            } else {
                gameState.keptFromClear &= ~(int32_t{1} << from);
            }
        }
        playSound(destination == PLACE_ANSWER ? SOUND_CLICK_SHUFFLE : SOUND_CLICK_ANSWER);
    }
}

// Every letter down now goes back at the next frame.
void requestClear() {
    gameState.clearRequested = 1;
    gameState.keptFromClear = 0;
}

// Edges do not count: an area of 690, 254, 72, 35 takes x from 691 to 761 and y from 255 to 288.
bool onButton(ButtonIndex button, int x, int y) {
    const ButtonArea& area = buttonAreas[button].area;
    return insideArea(area.x, area.y, area.w, area.h, x, y) == 1;
}

void requestShuffle() {
    gameState.shuffleRequested = 1;
    playSound(SOUND_SHUFFLE);
}

// The first tile of the shuffle row that carries `letter`, in list order,
// comes down; none does when the row has no such letter.
void moveLetterDown(char letter, Tile** tiles) {
    for (Tile* tile = *tiles; tile != nullptr && tile->place != PLACE_PANEL; tile = tile->next) {
        if (tile->place == PLACE_SHUFFLE && tile->ch == letter) {
            moveTile(tile, PLACE_ANSWER);
            return;
        }
    }
}

}  // namespace

void onKeyPress(const SDL_Event* event) {
    keyPresses.typed[event->key.keysym.scancode] = event->key.keysym.unicode;
}

void onKeyRelease(const SDL_Event* event, AnswerEntry* answers, Tile** tiles) {
    const SDL_keysym& key = event->key.keysym;
    const Uint16 typed = keyPresses.typed[key.scancode];
    keyPresses.typed[key.scancode] = 0;
    if (gameState.inputLocked) return;
    // Beyond 255 the low byte would alias another key (F7 a space, keypad
    // minus a Return, keypad 8 a Backspace); only keypad Enter means something.
    SDLKey sym = key.sym;
    if (sym > 255) {
        if (sym == SDLK_KP_ENTER) judgeGuess(gameState.answerRow, answers);
        return;
    }
    switch (sym) {
        case SDLK_BACKSPACE:
        case SDLK_ESCAPE: requestClear(); return;
        case SDLK_RETURN: judgeGuess(gameState.answerRow, answers); return;
        case SDLK_SPACE: requestShuffle(); return;
        default: break;
    }
    // ä comes down as a then e, as if both were typed.
    const KeyLetters letters = keyLetters(sym, typed);
    for (const char* letter = letters.text; *letter != '\0'; ++letter)
        moveLetterDown(*letter, tiles);
}

void onMouseDown(int x, int y, AnswerEntry* answers, Tile** tiles) {
    if (!gameState.inputLocked) {
        for (Tile* tile = *tiles; tile != nullptr && tile->place != PLACE_PANEL;
             tile = tile->next) {
            if (tileContains(tile, x, y)) {
                moveTile(tile, tile->place == PLACE_SHUFFLE ? PLACE_ANSWER : PLACE_SHUFFLE);
                break;
            }
        }
        if (onButton(BUTTON_CLEAR, x, y)) requestClear();
        if (onButton(BUTTON_ENTER, x, y)) judgeGuess(gameState.answerRow, answers);
        if (onButton(BUTTON_SOLVE, x, y)) gameState.solveRequested = 1;
        if (onButton(BUTTON_SHUFFLE, x, y)) requestShuffle();
    }
    if (onButton(BUTTON_NEW, x, y)) gameState.newGameRequested = 1;
    if (onButton(BUTTON_QUIT, x, y)) gameState.quitRequested = 1;
}
