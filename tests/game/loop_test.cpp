#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "display/screen.h"
#include "display/windowupdate.h"
#include "env/audiorest.h"
#include "game/game_fixture.h"
#include "game/hold.h"
#include "game/loop.h"
#include "platform/steadyclock.h"
#include "support/answers.h"
#include "support/buttons.h"
#include "support/events.h"
#include "support/pixels.h"

namespace {

struct LoopTest : GameFixture {
    int revealedCount() { return answersWith(answers, &AnswerEntry::revealed); }
};

TEST_F(LoopTest, SetUpDealsTheOnlySeed) {
    EXPECT_STREQ(gameState.seedWord, "painter");
    EXPECT_EQ(gameState.seedLength, 7);
    EXPECT_EQ(gameState.answerCount, PAINTER_ANSWERS);
    EXPECT_EQ(answerListCount(answers), PAINTER_ANSWERS);
    std::string sorted = gameState.shuffleRow;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, "aeinprt");
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    EXPECT_EQ(gameState.redrawScore, 1);
    ASSERT_NE(gameState.clockTile, nullptr);
    EXPECT_EQ(gameState.clockTile->next, gameState.scoreTile);
    EXPECT_EQ(gameState.scoreTile->next, nullptr);
    expectTilesMatchRows(tiles);
    // Display order: by length, then bytes.
    for (const AnswerEntry* e = answers; e->next != nullptr; e = e->next) {
        EXPECT_TRUE(e->letters < e->next->letters ||
                    (e->letters == e->next->letters && strcmp(e->text, e->next->text) < 0));
    }
}

TEST_F(LoopTest, GuessIsSentBackAndScoredInTheNextPass) {
    type("tap\n");
    EXPECT_EQ(lettersInAnswerRow(), 3);  // still down until the main loop acts
    EXPECT_EQ(work(), 0);
    EXPECT_EQ(lettersInAnswerRow(), 0);
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    EXPECT_EQ(gameState.redrawAnswers, 0);
    EXPECT_EQ(gameState.redrawScore, 0);
    EXPECT_EQ(gameState.runningScore, 3);
    expectTilesMatchRows(tiles);
}

// A fast typist starts the next word before the frame that sends the judged
// guess back up: those letters stay down and begin the next guess.
TEST_F(LoopTest, LettersTypedAfterReturnStartTheNextGuess) {
    const struct {
        const char* before;  // typed and judged in an earlier pass
        const char* keys;    // a guess, Return and the next letters at once
        const char* answerRow;
    } cases[] = {
        {"", "ant\npe", "pe#####"},      // a new answer
        {"ant\n", "ant\nr", "r######"},  // a repeat of one found before
        {"", "pni\nt", "pnit###"},       // no word: its letters stay, the t joins them
        {"", "ant\n\ne", "e######"},     // judged twice before the frame
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.before) + "|" + c.keys);
        gameState.clearRequested = 1;
        work();
        type(c.before);
        work();
        type(c.keys);
        work();
        EXPECT_STREQ(gameState.answerRow, c.answerRow);
        expectTilesMatchRows(tiles);
        EXPECT_EQ(gameState.judgedLetters, 0);
    }
}

// The same for a clear: Escape, Backspace or the Clear button sends back
// the letters that were down when it was asked for, not those typed after.
TEST_F(LoopTest, LettersTypedAfterAClearStartTheNextGuess) {
    const ScreenPoint clear = areaCentre(DEFAULT_BUTTON_AREAS[BUTTON_CLEAR].area);
    // Landed, so no tile flying in lies under the Clear button.
    for (int frame = 0; frame < 100 && tilesMoving(&tiles) == 1; ++frame)
        renderFrame(video.screen, &tiles, gameState.tileSpeed);
    const struct {
        const char* keys;  // '\033' Escape, '\b' Backspace, '|' a click on Clear
        const char* answerRow;
    } cases[] = {
        {"ant\033p", "p######"},
        {"ant\bpe", "pe#####"},
        {"ant|r", "r######"},
        {"ant\033p\033e", "e######"},  // a second clear takes what the first left
        {"ant\np\033e", "e######"},     // after a judged guess, which goes back too
        {"pa\033", "#######"},
    };
    // The tiles at rest in their slots: one still flying in from its random
    // start could stand on the Clear button and take the click.
    for (Tile* tile = tiles; tile != nullptr; tile = tile->next) {
        tile->x = tile->destX;
        tile->y = tile->destY;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        for (const char* key = c.keys; *key != '\0'; ++key) {
            const char one[2] = {*key, '\0'};
            if (*key == '|') {
                onMouseDown(clear.x, clear.y, answers, &tiles);
            } else {
                type(one);
            }
        }
        work();
        EXPECT_STREQ(gameState.answerRow, c.answerRow);
        expectTilesMatchRows(tiles);
        gameState.clearRequested = 1;
        work();
    }
}

TEST_F(LoopTest, ShuffleAndClearWithNewGameActOnTheNewTiles) {
    type("pai");
    gameState.newGameRequested = gameState.shuffleRequested = gameState.clearRequested = 1;
    stopAllSounds();
    work();
    EXPECT_EQ(gameState.newGameRequested + gameState.shuffleRequested + gameState.clearRequested,
              0);
    EXPECT_EQ(lettersInAnswerRow(), 0);
    EXPECT_EQ(gameState.answerRow, EMPTY_ROW);
    EXPECT_EQ(channelsPlaying("clear"), 0);  // the new game had nothing to send back
    expectTilesMatchRows(tiles);
}

TEST_F(LoopTest, ClearPlaysOnlyWhenTilesGoBack) {
    gameState.clearRequested = 1;
    stopAllSounds();
    work();
    EXPECT_EQ(channelsPlaying("clear"), 0);
    type("ra");
    gameState.clearRequested = 1;
    work();
    EXPECT_EQ(channelsPlaying("clear"), 1);
    EXPECT_EQ(lettersInAnswerRow(), 0);
}

TEST_F(LoopTest, TimeOutPaintsTheClockOnceMoreThenReveals) {
    gameState.startedAt = steadySeconds() - GAME_SECONDS;
    type("pa");
    work();
    EXPECT_EQ(gameState.secondsElapsed, GAME_SECONDS);
    EXPECT_EQ(gameState.clockHalted, 0);
    EXPECT_EQ(revealedCount(), 0);

    gameState.shuffleRequested = 1;  // raised just before the end: still done
    char before[ROW_SIZE];
    memcpy(before, gameState.shuffleRow, ROW_SIZE);
    work();
    EXPECT_EQ(revealedCount(), PAINTER_ANSWERS);
    EXPECT_EQ(gameState.inputLocked, 1);
    EXPECT_EQ(gameState.clockHalted, 1);
    EXPECT_EQ(gameState.shuffleRequested, 0);
    EXPECT_EQ(lettersInAnswerRow(), 0);
    expectTilesMatchRows(tiles);

    gameState.startedAt -= 5;
    work();
    EXPECT_EQ(gameState.secondsElapsed, GAME_SECONDS);
}

TEST_F(LoopTest, LastAnswerEndsTheGameInTheNextPass) {
    findEveryAnswer();
    EXPECT_EQ(gameState.allFound, 1);
    EXPECT_EQ(gameState.clockHalted, 1);
    EXPECT_EQ(gameState.inputLocked, 1);
    EXPECT_EQ(revealedCount(), PAINTER_ANSWERS);
    EXPECT_EQ(answersWith(answers, &AnswerEntry::byPlayer), PAINTER_ANSWERS);
}

TEST_F(LoopTest, NewGameKeepsTheScoreOnlyAfterAFullWord) {
    type("pain\n");
    work();
    EXPECT_EQ(gameState.runningScore, 4);
    gameState.newGameRequested = 1;
    work();
    EXPECT_EQ(gameState.runningScore, 0);
    EXPECT_EQ(gameState.redrawScore, 0);  // repainted in the same pass

    type("painter\n");
    work();
    EXPECT_EQ(gameState.fullWordFound, 1);
    gameState.solveRequested = 1;
    work();
    EXPECT_EQ(gameState.inputLocked, 1);
    gameState.newGameRequested = 1;
    work();
    EXPECT_EQ(gameState.runningScore, 7);
    EXPECT_EQ(gameState.inputLocked, 0);
    EXPECT_EQ(gameState.fullWordFound, 0);
    EXPECT_EQ(revealedCount(), 0);
}

TEST_F(LoopTest, QuitLeavesAfterTheWorkPhase) {
    EXPECT_EQ(work(), 0);
    gameState.quitRequested = 1;
    EXPECT_EQ(work(), 1);
}

void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) == 1) {}
}

void pushEvent(Uint8 type) {
    SDL_Event event{};
    event.type = type;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// The window's close button, SIGTERM and SIGINT arrive as SDL's quit event:
// a set-up that meets one stops, leaves the last game's tiles in place for
// the shutdown, and leaves the event for the loop.
TEST_F(LoopTest, AQuitWaitingStopsTheSetUp) {
    const struct {
        const char* what;
        int signal;  // 0: the close button's event
    } cases[] = {{"close button", 0}, {"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        drainEvents();
        const Tile* before = tiles;
        if (c.signal == 0) {
            pushEvent(SDL_QUIT);
        } else {
            ASSERT_EQ(raise(c.signal), 0);
        }
        EXPECT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 0);
        EXPECT_EQ(tiles, before);
        expectTilesMatchRows(tiles);
        SDL_Event event;
        ASSERT_EQ(SDL_PollEvent(&event), 1);
        EXPECT_EQ(event.type, SDL_QUIT);
        // Asked for by New, the loop leaves.
        pushEvent(SDL_QUIT);
        gameState.newGameRequested = 1;
        EXPECT_EQ(work(), 1);
        drainEvents();
        ASSERT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 1);
    }
}

// The primary button pressed on the middle of a button.
SDL_Event pressOn(ButtonIndex button) {
    const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[button].area);
    return mousePress(centre.x, centre.y, SDL_BUTTON_LEFT);
}

// The tiles at rest in their slots and every change shown: the picture
// is still.
void settle(Tile** tiles, SDL_Surface* screen) {
    for (Tile* tile = *tiles; tile != nullptr; tile = tile->next) {
        tile->x = tile->destX;
        tile->y = tile->destY;
    }
    endEffects();
    renderFrame(screen, tiles, gameState.tileSpeed);
}

// A still picture is not drawn again, and the loop sleeps until the next
// thing on screen is due: the clock's next second while it runs; nothing
// at all when it stands (help, a pause, a game that is over) and the
// audio device rests. Tiles and effects are shown in 10 ms frames; the lit
// clock goes dark when its half second is over; once the time is up the
// game ends in the very next pass; an awake audio device is looked at
// until it can rest.
TEST_F(LoopTest, APassIsDueOnlyWhenSomethingOnScreenIs) {
    enum Holding { NONE, HELP, PAUSE, GAME_OVER };
    const struct {
        const char* what;
        Holding held;
        int nudge;      // pixels one tile is moved from its destination
        bool wrong;     // a wrong guess shakes the answer row
        int litMsAgo;   // the clock's face lit this long ago; -1 not lit
        bool sounding;  // an effect plays, the audio device awake
        Sint32 least;   // the delay to the next pass
        Sint32 most;
        int draws;  // whether that pass draws a frame; -1: the work phase tells
    } cases[] = {
        {"at rest, the clock running", NONE, 0, false, -1, false, 1, 1001, -1},
        {"help shown", HELP, 0, false, -1, false, NOTHING_DUE, NOTHING_DUE, 0},
        {"paused", PAUSE, 0, false, -1, false, NOTHING_DUE, NOTHING_DUE, 0},
        {"the game over", GAME_OVER, 0, false, -1, false, NOTHING_DUE, NOTHING_DUE, 0},
        {"a tile on its last step", GAME_OVER, 1, false, -1, false, MOVING_FRAME_MS,
         MOVING_FRAME_MS, 1},
        {"a wrong guess shaking", NONE, 0, true, -1, false, MOVING_FRAME_MS, MOVING_FRAME_MS, 1},
        {"the clock lit, help shown", HELP, 0, false, 200, false, 300, 300, 1},
        {"the clock lit as the game ends", GAME_OVER, 0, false, 200, false, 0, 0, 1},
        {"the clock lit long enough", HELP, 0, false, 600, false, 0, 0, 1},
        {"an effect sounding", GAME_OVER, 0, false, -1, true, SOUND_END_LOOK_MS, SOUND_END_LOOK_MS,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameState.newGameRequested = 1;
        work();
        if (c.held == GAME_OVER) gameState.solveRequested = 1;
        if (c.held == HELP) openHelp();
        if (c.held == PAUSE) pauseGame();
        work();
        settle(&tiles, video.screen);
        stopAllSounds();
        restAudioWhenSilent();
        ASSERT_EQ(showPass(video.screen, &tiles, answers, SDL_GetTicks()), 0)
            << "a still picture was drawn";
        tiles->x -= c.nudge;
        Uint32 now = SDL_GetTicks();
        if (c.wrong) startShake(now);
        if (c.litMsAgo >= 0) startClockFlash(now - static_cast<Uint32>(c.litMsAgo));
        if (c.sounding) {
            playSound(SOUND_CLEAR);
            ASSERT_EQ(audioResting(), 0);
        }
        Sint32 delay = nextPassDelay(&tiles, now);
        EXPECT_GE(delay, c.least);
        EXPECT_LE(delay, c.most);
        if (c.draws >= 0) {
            Uint32 due = now + static_cast<Uint32>(delay == NOTHING_DUE ? 5000 : delay);
            EXPECT_EQ(showPass(video.screen, &tiles, answers, due), c.draws)
                << "the pass that was due drew no frame, or one was drawn for nothing";
        }
        endEffects();
        stopAllSounds();
        closeHelp();
        resumeGame();
    }
    // The clock showed its last second: the game ends in the next pass.
    gameState.newGameRequested = 1;
    work();
    settle(&tiles, video.screen);
    gameState.secondsElapsed = GAME_SECONDS;
    EXPECT_EQ(nextPassDelay(&tiles, SDL_GetTicks()), 0);
}

// Each flying tile is shown in 10 ms frames until the last lands, and the
// picture is still from then on.
TEST_F(LoopTest, TilesFlyInTenMillisecondFrames) {
    endEffects();
    Uint32 now = SDL_GetTicks();
    int frames = 0;
    while (tilesMoving(&tiles) == 1 && frames < 200) {
        ASSERT_EQ(showPass(video.screen, &tiles, answers, now), 1);
        ++frames;
        Sint32 delay = nextPassDelay(&tiles, now);
        if (tilesMoving(&tiles) == 1) {
            ASSERT_EQ(delay, MOVING_FRAME_MS);
        }
        now += static_cast<Uint32>(delay);
    }
    EXPECT_GT(frames, 1);
    EXPECT_EQ(tilesMoving(&tiles), 0);
    expectTilesMatchRows(tiles);
    EXPECT_NE(nextPassDelay(&tiles, now), MOVING_FRAME_MS);
    EXPECT_EQ(showPass(video.screen, &tiles, answers, now), 0);
}

// sdl12-compat holds back a frame that comes within a refresh of the last
// picture it sent, until a pump after that: such a frame gets a look into
// the queue, which pumps, once the refresh is surely over, also when that
// picture went out late, at a wake-up after its frame. A frame after a
// still spell needs none.
TEST(HeldBackTest, AFrameThatMayBeHeldBackGetsALook) {
    const struct {
        const char* what;
        std::vector<std::pair<Uint32, bool>> passes;  // when, and whether it drew
        Sint32 look;  // from the last pass to the look, or NOTHING_DUE
    } cases[] = {
        {"the first frame", {{0, true}}, NOTHING_DUE},
        {"a frame a second after the last", {{0, true}, {1000, true}}, NOTHING_DUE},
        {"the last frame of a move", {{0, true}, {10, true}}, PRESENT_LOOK_MS},
        {"input in between draws nothing", {{0, true}, {10, true}, {15, false}}, 15},
        {"the look done", {{0, true}, {10, true}, {30, false}}, NOTHING_DUE},
        {"a frame soon after a late look", {{0, true}, {10, true}, {45, false}, {50, true}},
         PRESENT_LOOK_MS},
        {"a frame long after the look", {{0, true}, {10, true}, {30, false}, {60, true}},
         NOTHING_DUE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HeldBack held;
        Uint32 now = 0;
        for (const auto& [at, drew] : c.passes) {
            now = at;
            notePass(&held, now);
            if (drew) noteFrame(&held, now);
        }
        EXPECT_EQ(lookSooner(held, now, NOTHING_DUE), c.look);
        EXPECT_EQ(lookSooner(held, now, 5), c.look == NOTHING_DUE || c.look > 5 ? 5 : c.look);
    }
}

// Every input is answered in a pass of its own, before the next event is
// taken: what it asks for is done and shown, with no frame tick waited
// for. The Quit button behind each is taken only after (a close event
// would stop the new game's set-up).
TEST_F(LoopTest, EachInputIsAnsweredAtOnce) {
    const struct {
        const char* what;
        const char* down;  // letters typed before
        std::vector<SDL_Event> events;
    } cases[] = {
        {"a letter", "", typedKeys("p")},
        {"Return", "tap", typedKeys("\n")},
        {"Clear (Escape)", "tap", {keyRelease(SDLK_ESCAPE)}},
        {"Shuffle (Space)", "", typedKeys(" ")},
        {"Solve", "", {pressOn(BUTTON_SOLVE)}},
        {"New", "tap", {pressOn(BUTTON_NEW)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gameState.newGameRequested = 1;
        work();
        type(c.down);
        settle(&tiles, video.screen);
        const std::string shuffleRow = gameState.shuffleRow;
        const std::string answerRow = gameState.answerRow;
        drainEvents();
        for (SDL_Event event : c.events) ASSERT_EQ(SDL_PushEvent(&event), 0);
        SDL_Event quit = pressOn(BUTTON_QUIT);
        ASSERT_EQ(SDL_PushEvent(&quit), 0);
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
        gameState.quitRequested = 0;
        EXPECT_EQ(gameState.solveRequested + gameState.redrawAnswers + gameState.newGameRequested +
                      gameState.shuffleRequested + gameState.clearRequested,
                  0)
            << "asked for, and left for a later pass";
        EXPECT_EQ(screenChangesPending(), 0) << "changed, and not shown";
        EXPECT_TRUE(gameState.shuffleRow != shuffleRow || gameState.answerRow != answerRow ||
                    gameState.inputLocked == 1 || tilesMoving(&tiles) == 1)
            << "nothing happened";
        expectTilesMatchRows(tiles);
    }
}

// Leaving, by the close event or the quit button, wakes the audio device
// that rested, which closing it needs, and leaves nothing behind to fire
// into whatever runs next. The quit button leaves in the pass it asks.
TEST_F(LoopTest, LeavingWakesTheAudioAndLeavesNothingBehind) {
    for (bool byQuitButton : {false, true}) {
        SCOPED_TRACE(byQuitButton ? "quit button" : "close event");
        drainEvents();
        stopAllSounds();
        if (byQuitButton) {
            SDL_Event quit = pressOn(BUTTON_QUIT);
            ASSERT_EQ(SDL_PushEvent(&quit), 0);
        }
        pushEvent(SDL_QUIT);
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
        EXPECT_EQ(audioResting(), 0);
        SDL_Event event;
        int left = 0;
        while (SDL_PollEvent(&event) == 1) left += event.type == SDL_QUIT ? 0 : 1;
        EXPECT_EQ(left, 0);
        gameState.quitRequested = 0;
    }
}

// Scripted input, pushed from a timer while the real loop runs.
struct Script {
    std::vector<SDL_Event> events;
    size_t next = 0;

    void key(const char* keys) {
        for (const SDL_Event& event : typedKeys(keys)) events.push_back(event);
    }
    void click(ButtonIndex button) { events.push_back(pressOn(button)); }
};

// Pushed from the timer's thread, the events come in at the loop's next
// look into the queue (the clock's next second at the latest), each
// answered in a pass of its own.
constexpr Uint32 SCRIPT_STEP_MS = 130;

Uint32 pushNextEvent(Uint32 interval, void* param) {
    auto* script = static_cast<Script*>(param);
    if (script->next >= script->events.size()) return 0;
    SDL_PushEvent(&script->events[script->next++]);
    return interval;
}

// Plays three games to the quit button through the real loop; freeing
// everything afterwards lets the leak checker see what the games left.
TEST_F(LoopTest, PlaysGamesThroughPushedEvents) {
    Script script;
    script.key("pain\n");
    script.click(BUTTON_NEW);
    script.key("painter\n");
    script.click(BUTTON_SOLVE);
    script.click(BUTTON_NEW);
    script.key("rat\n");
    script.key(" ");
    script.click(BUTTON_QUIT);
    SDL_TimerID timer = SDL_AddTimer(SCRIPT_STEP_MS, pushNextEvent, &script);
    ASSERT_NE(timer, nullptr);
    runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    SDL_RemoveTimer(timer);
    EXPECT_EQ(script.next, script.events.size());
    EXPECT_EQ(gameState.quitRequested, 1);
    EXPECT_EQ(gameState.runningScore, 7 + 3);
    EXPECT_EQ(gameState.inputLocked, 0);
    expectTilesMatchRows(tiles);
}

// A wheel notch (SDL's button 4 or 5), the middle or the right button over
// Quit, New, Solve, Shuffle or a tile changes nothing: one notch once threw
// the game away.
TEST_F(LoopTest, OnlyThePrimaryButtonActs) {
    drainEvents();
    gameState.runningScore = 5;
    const std::string row = gameState.shuffleRow;
    for (Uint8 button : {SDL_BUTTON_MIDDLE, SDL_BUTTON_RIGHT, SDL_BUTTON_WHEELUP, SDL_BUTTON_WHEELDOWN}) {
        for (ButtonIndex target : {BUTTON_QUIT, BUTTON_NEW, BUTTON_SOLVE, BUTTON_SHUFFLE}) {
            const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[target].area);
            SDL_Event press = mousePress(centre.x, centre.y, button);
            SDL_PushEvent(&press);
        }
        SDL_Event onTile = mousePress(tiles->x + 5, tiles->y + 5, button);
        SDL_PushEvent(&onTile);
    }
    pushEvent(SDL_QUIT);
    runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    EXPECT_EQ(gameState.quitRequested, 0);
    EXPECT_EQ(gameState.runningScore, 5);
    EXPECT_EQ(gameState.inputLocked, 0);
    EXPECT_EQ(gameState.shuffleRow, row);
    EXPECT_EQ(lettersInAnswerRow(), 0);
    // The primary button still acts.
    const ScreenPoint quit = areaCentre(DEFAULT_BUTTON_AREAS[BUTTON_QUIT].area);
    SDL_Event press = mousePress(quit.x, quit.y, SDL_BUTTON_LEFT);
    SDL_PushEvent(&press);
    pushEvent(SDL_QUIT);
    runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    EXPECT_EQ(gameState.quitRequested, 1);
    gameState.quitRequested = 0;
}

// The loop's first pass shows the game at once; the close event behind it
// returns without another frame.
TEST_F(LoopTest, CloseEventReturnsAtOnceWithoutAFrame) {
    settle(&tiles, video.screen);
    tiles->y = tiles->destY - 5 * gameState.tileSpeed;
    drainEvents();
    pushEvent(SDL_QUIT);
    runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    EXPECT_EQ(tiles->y, tiles->destY - 4 * gameState.tileSpeed);
}

TEST(SeedBoundDeathTest, ListWithoutAPlayableSeedStopsWithAMessage) {
    TempDir root;
    writeFile(root / "i18n/x/wordlist.txt", "abcdefg\nabc\nbad\ncab\n");
    ScopedDataDir inList{(root.path + "/i18n/x/").c_str()};
    WordTree tree;
    SeedList seeds;
    ASSERT_EQ(wordTreeLoad(&tree, &seeds, joinDataPath("wordlist.txt")), 1);
    AnswerEntry* answers = nullptr;
    Tile* tiles = nullptr;
    // Set-up clears the screen where the missing background would go.
    SDL_Surface* screen = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, SCREEN_BPP,
                                               0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(screen, nullptr);
    EXPECT_EXIT(startGame(&answers, &tree, &seeds, screen, &tiles), testing::ExitedWithCode(1),
                "no seven-letter word in .*/i18n/x/wordlist.txt has between 6 and 77 answers");
    SDL_FreeSurface(screen);
    wordTreeFree(&tree);
    seedListFree(&seeds);
}

// The whole fly-in of a game leaves the background layer as it was.
TEST_F(LoopTest, FlyInLeavesNoTrace) {
    const std::vector<Uint16> before = snapshot(video.screen);
    for (int frame = 0; frame < 80; ++frame) renderFrame(video.screen, &tiles, gameState.tileSpeed);
    EXPECT_EQ(tilesMoving(&tiles), 0);
    EXPECT_EQ(pixelsDiffering(snapshot(video.screen), before), 0);
}

}  // namespace
