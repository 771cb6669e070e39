#include "game/hold.h"

#include "display/holdpanels.h"
#include "display/overlay.h"
#include "env/buttons.h"
#include "game/state.h"
#include "platform/steadyclock.h"
#include "platform/userfiles.h"

Hold hold;

namespace {

constexpr char HELP_SEEN_NOTE[] =
    "Wordtanglery has shown its help here; without this file it opens by itself at the next "
    "start.\n";

// The clock stops when the first hold begins and goes on when the last ends.
void stopClock() {
    if (!gameHeld()) hold.since = steadyMilliseconds();
}

void restartClock() { gameState.heldMs += steadyMilliseconds() - hold.since; }

void showPanel(SDL_Surface* face) { showOverlay(OVERLAY_PANEL, face, HOLD_PANEL_X, HOLD_PANEL_Y); }

bool inKeyTable(SDLKey sym) { return sym >= 0 && sym < SDLK_LAST; }

// Shift, Ctrl, Alt and the lock keys: a half of Ctrl+P or Alt+Return, and
// no answer to a panel on their own.
bool isModifier(SDLKey sym) { return sym >= SDLK_NUMLOCK && sym <= SDLK_COMPOSE; }

// '?' comes from Shift and another key on each layout: its character tells.
bool isHelpKey(const SDL_keysym& key) { return key.sym == SDLK_F1 || key.unicode == '?'; }

bool isScoresKey(const SDL_keysym& key) { return key.sym == SDLK_TAB; }

// Ctrl+P, and not P, which types its letter.
bool isPauseKey(const SDL_keysym& key) {
    return key.sym == SDLK_PAUSE || (key.sym == SDLK_p && (key.mod & KMOD_CTRL) != 0);
}

// Presses act at once, as the window's keys do: by the release of P, Ctrl
// may already be up.
int takePress(const SDL_keysym& key) {
    const bool help = isHelpKey(key);
    const bool pause = isPauseKey(key);
    const bool scores = isScoresKey(key);
    if (!gameHeld() && !help && !pause && !scores) return 0;
    if (isModifier(key.sym)) return 1;
    if (inKeyTable(key.sym)) hold.pressed[key.sym] = 1;
    if (hold.help || hold.scores) {
        closeHelp();
    } else if (help) {
        openHelp();
    } else if (scores) {
        openScores();
    } else if (hold.paused) {
        resumeGame();
    } else {
        pauseGame();
    }
    return 1;
}

// Releases of keys pressed while held, and any release while held (of a
// key that was down when the hold began), are not the game's.
int takeRelease(const SDL_keysym& key) {
    if (inKeyTable(key.sym) && hold.pressed[key.sym] != 0) {
        hold.pressed[key.sym] = 0;
        return 1;
    }
    return gameHeld();
}

int takeClick(const SDL_MouseButtonEvent& button) {
    if (!gameHeld()) return 0;
    // Like the game, a panel answers the primary button alone.
    if (button.button != SDL_BUTTON_LEFT) return 1;
    const ButtonArea& quit = buttonAreas[BUTTON_QUIT].area;
    if (insideArea(quit.x, quit.y, quit.w, quit.h, button.x, button.y) == 1) {
        gameState.quitRequested = 1;
    } else if (hold.help || hold.scores) {
        closeHelp();
    } else {
        resumeGame();
    }
    return 1;
}

}  // namespace

int gameHeld() { return hold.help != 0 || hold.scores != 0 || hold.paused != 0 ? 1 : 0; }

void openHelp() {
    if (hold.help) return;
    stopClock();
    hold.scores = 0;
    hold.help = 1;
    showPanel(makeHelpPanel());
}

void openScores() {
    if (hold.scores) return;
    stopClock();
    hold.help = 0;
    hold.scores = 1;
    showPanel(makeScoresPanel());
}

// Closes help or the best games, whichever is shown.
void closeHelp() {
    if (!hold.help && !hold.scores) return;
    hold.help = 0;
    hold.scores = 0;
    if (hold.paused) {
        showPanel(makePausePanel());
        return;
    }
    hideOverlay(OVERLAY_PANEL);
    restartClock();
}

void pauseGame() {
    if (hold.paused || gameState.inputLocked) return;
    if (!hold.help && !hold.scores) {
        stopClock();
        showPanel(makePausePanel());
    }
    hold.paused = 1;
}

void resumeGame() {
    if (!hold.paused) return;
    hold.paused = 0;
    if (hold.help || hold.scores) return;
    hideOverlay(OVERLAY_PANEL);
    restartClock();
}

int holdTakesEvent(const SDL_Event* event) {
    switch (event->type) {
        case SDL_ACTIVEEVENT:
            // The pointer leaving the window is no reason to stop.
            if (event->active.gain == 0 &&
                (event->active.state & (SDL_APPINPUTFOCUS | SDL_APPACTIVE)) != 0) {
                pauseGame();
            }
            return 0;
        case SDL_KEYDOWN: return takePress(event->key.keysym);
        case SDL_KEYUP: return takeRelease(event->key.keysym);
        case SDL_MOUSEBUTTONDOWN: return takeClick(event->button);
        default: return 0;
    }
}

void startGameClock() {
    gameState.startedAt = steadySeconds();
    gameState.heldMs = 0;
    if (gameHeld()) hold.since = steadyMilliseconds();
}

int32_t playedSeconds() {
    const int64_t now = gameHeld() ? hold.since : steadyMilliseconds();
    return static_cast<int32_t>((now - gameState.heldMs) / 1000 - gameState.startedAt);
}

int32_t msToNextSecond(int64_t nowMs) {
    if (gameHeld()) return -1;
    // The seconds turn where the time counted, less what was held, is whole.
    int64_t intoSecond = (nowMs - gameState.heldMs) % 1000;
    if (intoSecond < 0) intoSecond += 1000;
    return static_cast<int32_t>(1000 - intoSecond);
}

void startHolds() {
    // Key presses then carry the character they type: '?' lies on another key
    // in every layout, and on a French keyboard the key of é reports the
    // keysym 2, AltGr+o (œ) the keysym o.
    SDL_EnableUNICODE(1);
    char seen[8];
    if (readUserFile(HELP_SEEN_FILE, seen, sizeof seen) >= 0) return;
    openHelp();
    writeUserFile(HELP_SEEN_FILE, HELP_SEEN_NOTE, sizeof HELP_SEEN_NOTE - 1);
}
