#include "game/hold.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "display/overlay.h"
#include "game/game_fixture.h"
#include "platform/steadyclock.h"
#include "platform/userfiles.h"
#include "support/buttons.h"
#include "support/events.h"
#include "support/testutil.h"

namespace {

// A key as the keyboard sends it: pressed, then released.
std::vector<SDL_Event> stroke(int sym, SDLMod mod = KMOD_NONE, Uint16 unicode = 0) {
    return {keyPress(sym, mod, unicode), keyRelease(sym)};
}

std::vector<SDL_Event> letter(char ch) { return stroke(ch, KMOD_NONE, static_cast<Uint16>(ch)); }

std::vector<SDL_Event> clickOn(ButtonIndex button) {
    const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[button].area);
    return {mousePress(centre.x, centre.y, SDL_BUTTON_LEFT)};
}

const std::vector<SDL_Event> PAUSE_KEY = stroke(SDLK_PAUSE);

struct HoldTest : GameFixture {
    void TearDown() override {
        freeOverlays();
        GameFixture::TearDown();
    }

    // Runs the real loop over `events`, then closes it: every event goes
    // where the loop sends it, the window's keys and the hold first.
    void play(const std::vector<SDL_Event>& events) {
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {}
        for (SDL_Event queued : events) ASSERT_EQ(SDL_PushEvent(&queued), 0);
        event = SDL_Event{};
        event.type = SDL_QUIT;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    }

    // Every tile at its slot, so a click finds it where it was aimed.
    void settleTiles() {
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) {
            tile->x = tile->destX;
            tile->y = tile->destY;
        }
    }

    int requestsRaised() {
        return gameState.solveRequested + gameState.redrawAnswers + gameState.newGameRequested +
               gameState.shuffleRequested + gameState.clearRequested + gameState.quitRequested;
    }
};

// What the game would do with each input, had help or a pause not held it.
struct GameInput {
    const char* name;
    std::vector<SDL_Event> events;
};

std::vector<GameInput> gameInputs(const Tile* someTile) {
    return {
        {"a letter of the shuffle row", letter('e')},
        {"Return", stroke(SDLK_RETURN, KMOD_NONE, '\r')},
        {"keypad Enter", stroke(SDLK_KP_ENTER)},
        {"Space", stroke(SDLK_SPACE, KMOD_NONE, ' ')},
        {"Escape", stroke(SDLK_ESCAPE)},
        {"Backspace", stroke(SDLK_BACKSPACE)},
        {"a click on a tile", {mousePress(someTile->x + 5, someTile->y + 5, SDL_BUTTON_LEFT)}},
        {"Solve", clickOn(BUTTON_SOLVE)},
        {"New", clickOn(BUTTON_NEW)},
        {"Shuffle", clickOn(BUTTON_SHUFFLE)},
        {"Enter", clickOn(BUTTON_ENTER)},
        {"Clear", clickOn(BUTTON_CLEAR)},
    };
}

// Help opens on F1 and on whichever key types '?' (Shift+slash on a US
// layout, Shift+ß on a German one); the slash alone is no question mark.
TEST_F(HoldTest, HelpOpensOnF1AndOnTheKeyThatTypesAQuestionMark) {
    const struct {
        int sym;
        SDLMod mod;
        Uint16 unicode;
        int opens;
    } cases[] = {
        {SDLK_F1, KMOD_NONE, 0, 1},      {SDLK_SLASH, KMOD_LSHIFT, '?', 1},
        {223, KMOD_LSHIFT, '?', 1},      {SDLK_QUESTION, KMOD_RSHIFT, '?', 1},
        {SDLK_SLASH, KMOD_NONE, '/', 0}, {SDLK_F2, KMOD_NONE, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sym);
        play(stroke(c.sym, c.mod, c.unicode));
        EXPECT_EQ(hold.help, c.opens);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), c.opens);
        EXPECT_EQ(gameHeld(), c.opens);
        closeHelp();
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
        EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    }
}

// Tab shows the best games kept for the language, held as help is: the
// clock stands, and any key or click closes it without acting, back to a
// pause when one was under it.
TEST_F(HoldTest, TabShowsTheBestGamesUntilAKeyOrClick) {
    type("ant");
    settleTiles();
    const std::string answerRow = gameState.answerRow;
    for (const GameInput& input : gameInputs(tiles)) {
        SCOPED_TRACE(input.name);
        play(stroke(SDLK_TAB, KMOD_NONE, '\t'));
        ASSERT_EQ(hold.scores, 1);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 1);
        EXPECT_EQ(gameHeld(), 1);
        play(input.events);
        EXPECT_EQ(gameHeld(), 0);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
        EXPECT_EQ(gameState.answerRow, answerRow);
        EXPECT_EQ(requestsRaised(), 0);
    }
    pauseGame();
    play(stroke(SDLK_TAB, KMOD_NONE, '\t'));
    EXPECT_EQ(hold.scores, 1);
    play(letter('e'));
    EXPECT_EQ(hold.scores, 0);
    EXPECT_EQ(hold.paused, 1);
    EXPECT_EQ(overlayShown(OVERLAY_PANEL), 1);
    resumeGame();
}

// Any key or primary click closes help, and a pause's panel ends on any of
// them too; the key or click does nothing else: with a guess down, no
// letter moves, nothing is judged, shuffled, cleared, solved or dealt.
TEST_F(HoldTest, TheInputThatClosesAPanelDoesNothingElse) {
    type("ant");
    settleTiles();
    const std::string shuffleRow = gameState.shuffleRow;
    const std::string answerRow = gameState.answerRow;
    for (bool help : {true, false}) {
        for (const GameInput& input : gameInputs(tiles)) {
            SCOPED_TRACE(std::string(help ? "help, " : "pause, ") + input.name);
            help ? openHelp() : pauseGame();
            ASSERT_EQ(gameHeld(), 1);
            play(input.events);
            EXPECT_EQ(gameHeld(), 0);
            EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
            EXPECT_EQ(gameState.shuffleRow, shuffleRow);
            EXPECT_EQ(gameState.answerRow, answerRow);
            EXPECT_EQ(requestsRaised(), 0);
            EXPECT_EQ(gameState.foundCount, 0);
            EXPECT_EQ(gameState.inputLocked, 0);
        }
    }
    // Once the panel is gone the game answers again.
    play(stroke(SDLK_RETURN));
    EXPECT_EQ(gameState.foundCount, 1);
}

// A panel stays for what is no answer to it: a modifier on its own (half of
// Ctrl+P or Alt+Return), the wheel and the other buttons, a release of a
// key pressed before, full screen. Quit quits from under either panel.
TEST_F(HoldTest, PanelsStayForModifiersOtherButtonsAndFullScreen) {
    const ScreenPoint quit = areaCentre(DEFAULT_BUTTON_AREAS[BUTTON_QUIT].area);
    for (bool help : {true, false}) {
        SCOPED_TRACE(help ? "help" : "pause");
        help ? openHelp() : pauseGame();
        play({keyPress(SDLK_LCTRL), keyPress(SDLK_RSHIFT), keyPress(SDLK_LALT),
              keyRelease(SDLK_LALT), keyRelease('e'), keyRelease(SDLK_RETURN),
              mousePress(quit.x, quit.y, SDL_BUTTON_RIGHT),
              mousePress(200, 200, SDL_BUTTON_WHEELUP), mousePress(200, 200, SDL_BUTTON_MIDDLE),
              keyPress(SDLK_F11), keyRelease(SDLK_F11), keyPress(SDLK_F11), keyRelease(SDLK_F11)});
        EXPECT_EQ(gameHeld(), 1);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 1);
        EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
        EXPECT_EQ(requestsRaised(), 0);
        play(clickOn(BUTTON_QUIT));
        EXPECT_EQ(gameState.quitRequested, 1);
        gameState.quitRequested = 0;
        closeHelp();
        resumeGame();
    }
}

// The Pause key and Ctrl+P pause and resume; P alone types its letter.
// Help opened over a pause closes back to it.
TEST_F(HoldTest, PauseKeysPauseAndResumeAndHelpClosesBackToThePause) {
    for (const auto& key :
         {PAUSE_KEY, stroke(SDLK_p, KMOD_LCTRL, 'p'), stroke(SDLK_p, KMOD_RCTRL, 'p')}) {
        play(key);
        EXPECT_EQ(hold.paused, 1);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 1);
        play(key);
        EXPECT_EQ(hold.paused, 0);
        EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
    }
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    play(letter('p'));
    EXPECT_STREQ(gameState.answerRow, "p######");

    play(PAUSE_KEY);
    play(stroke(SDLK_F1));
    EXPECT_EQ(hold.help, 1);
    EXPECT_EQ(hold.paused, 1);
    play(letter('a'));
    EXPECT_EQ(hold.help, 0);
    EXPECT_EQ(hold.paused, 1) << "closing help ended the pause under it";
    EXPECT_EQ(overlayShown(OVERLAY_PANEL), 1);
    play(letter('a'));
    EXPECT_EQ(gameHeld(), 0);
    EXPECT_STREQ(gameState.answerRow, "p######");
}

// The window losing the keyboard or being minimised pauses, and coming
// back does not resume: the player does. The pointer leaving does nothing.
TEST_F(HoldTest, LosingFocusOrBeingMinimisedPauses) {
    const struct {
        Uint8 gain;
        Uint8 state;
        int pauses;
    } cases[] = {
        {0, SDL_APPINPUTFOCUS, 1},
        {0, SDL_APPACTIVE, 1},
        {0, SDL_APPACTIVE | SDL_APPINPUTFOCUS | SDL_APPMOUSEFOCUS, 1},
        {0, SDL_APPMOUSEFOCUS, 0},
        {1, SDL_APPINPUTFOCUS | SDL_APPACTIVE, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.gain} << "/" << int{c.state});
        SDL_Event lost{};
        lost.type = SDL_ACTIVEEVENT;
        lost.active.gain = c.gain;
        lost.active.state = c.state;
        SDL_Event back = lost;
        back.active.gain = 1;
        play({lost, back});
        EXPECT_EQ(hold.paused, c.pauses);
        resumeGame();
    }
}

// Once a game is over its clock has stopped and its answers are the thing
// to look at: nothing pauses it, while help still opens.
TEST_F(HoldTest, AGameThatIsOverDoesNotPause) {
    gameState.solveRequested = 1;
    work();
    ASSERT_EQ(gameState.inputLocked, 1);
    SDL_Event lost{};
    lost.type = SDL_ACTIVEEVENT;
    lost.active.state = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    std::vector<SDL_Event> events = PAUSE_KEY;
    for (const auto& more : {stroke(SDLK_p, KMOD_LCTRL, 'p'), std::vector<SDL_Event>{lost}}) {
        events.insert(events.end(), more.begin(), more.end());
    }
    play(events);
    EXPECT_EQ(gameHeld(), 0);
    EXPECT_EQ(overlayShown(OVERLAY_PANEL), 0);
    play(stroke(SDLK_F1));
    EXPECT_EQ(hold.help, 1);
}

// Held time never counts, however often the clock is held: exact to the
// millisecond, so 20 short pauses do not add up to seconds. Real time, in
// the first part of a second, so the played seconds cannot turn over.
TEST_F(HoldTest, HeldTimeNeverCounts) {
    for (bool help : {false, true}) {
        SCOPED_TRACE(help ? "help" : "pause");
        while (steadyMilliseconds() % 1000 > 200) usleep(5000);
        gameState.startedAt = steadySeconds() - 10;
        gameState.heldMs = 0;
        ASSERT_EQ(playedSeconds(), 10);
        help ? openHelp() : pauseGame();
        usleep(1200 * 1000);
        EXPECT_EQ(playedSeconds(), 10) << "the clock ran while held";
        help ? closeHelp() : resumeGame();
        for (int i = 0; i < 20; ++i) {
            help ? openHelp() : pauseGame();
            usleep(60 * 1000);
            help ? closeHelp() : resumeGame();
        }
        EXPECT_EQ(playedSeconds(), 10);
        work();
        EXPECT_EQ(gameState.secondsElapsed, 10);
    }
}

// A game dealt while the clock is held starts with its clock held.
TEST_F(HoldTest, AGameDealtWhileHeldStartsHeld) {
    pauseGame();
    usleep(1100 * 1000);
    while (steadyMilliseconds() % 1000 > 200) usleep(5000);
    startGameClock();
    EXPECT_EQ(gameState.heldMs, 0);
    resumeGame();
    EXPECT_EQ(playedSeconds(), 0);
}

// The first start shows help by itself and marks it seen; the next start
// does not. A player's directory that cannot be made shows help at every
// start and says so once.
TEST_F(HoldTest, HelpOpensByItselfAtTheFirstStartOnly) {
    const int unicode = SDL_EnableUNICODE(-1);
    TempDir home;
    {
        ScopedEnv xdg("XDG_DATA_HOME", home.path.c_str());
        forgetUserDataDir();
        startHolds();
        EXPECT_EQ(hold.help, 1);
        EXPECT_EQ(SDL_EnableUNICODE(-1), 1);
        EXPECT_NE(readFile(home / "wordtanglery/help-seen"), "");
        closeHelp();
        startHolds();
        EXPECT_EQ(hold.help, 0);
    }
    writeFile(home / "file", "");
    ScopedEnv xdg("XDG_DATA_HOME", (home / "file").c_str());
    forgetUserDataDir();
    std::string said = capturedStderr([] {
        for (int start = 0; start < 2; ++start) {
            startHolds();
            EXPECT_EQ(hold.help, 1);
            closeHelp();
        }
    });
    EXPECT_NE(said.find("cannot keep your files"), std::string::npos) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
    forgetUserDataDir();
    SDL_EnableUNICODE(unicode);
}

}  // namespace
