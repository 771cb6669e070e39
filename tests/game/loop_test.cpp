#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "display/screen.h"
#include "env/audiorest.h"
#include "game/game_fixture.h"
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

TEST_F(LoopTest, FrameTickPostsOneUserEventWithoutRepeat) {
    drainEvents();
    EXPECT_EQ(frameTick(10, nullptr), 0u);
    SDL_Event event;
    ASSERT_EQ(SDL_PollEvent(&event), 1);
    EXPECT_EQ(event.type, SDL_USEREVENT);
    EXPECT_EQ(event.user.code, 0);
    EXPECT_EQ(SDL_PollEvent(&event), 0);
}

// Frames are paced by what the tiles did: 10 ms while some tile was away
// from its destination before the frame (its last step included) or an
// effect runs, 100 ms at rest, 20 ms before the very first frame.
TEST_F(LoopTest, FrameDelayFollowsTheTiles) {
    struct Case {
        const char* what;
        int frames;         // frames the loop renders, each from a pushed frame event
        int settle;         // frames rendered before, -1 for none
        int nudge;          // pixels one tile is then moved from its destination
        const char* typed;  // keys released before the frames
        Uint32 expected;
    };
    const Case cases[] = {
        {"the first frame", 0, -1, 0, "", FIRST_FRAME_MS},
        {"tiles flying in", 1, -1, 0, "", MOVING_FRAME_MS},
        {"one tile on its last step", 1, 80, 1, "", MOVING_FRAME_MS},
        {"all tiles at rest", 1, 80, 0, "", RESTING_FRAME_MS},
        {"a wrong guess shaking", 1, 80, 0, "\n", MOVING_FRAME_MS},
    };
    for (const Case& c : cases) {
        for (int frame = 0; frame < c.settle; ++frame)
            renderFrame(video.screen, &tiles, gameState.tileSpeed);
        if (c.settle >= 0) {
            ASSERT_EQ(tilesMoving(&tiles), 0) << c.what;
        }
        tiles->x -= c.nudge;
        endEffects();
        type(c.typed);
        drainEvents();
        for (int frame = 0; frame < c.frames; ++frame) pushEvent(SDL_USEREVENT);
        pushEvent(SDL_QUIT);
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
        EXPECT_EQ(frameTimer.delay, c.expected) << c.what;
        gameState.newGameRequested = 1;
        work();
    }
}

// SDL's event queue holds 128 events, which a burst of X input can fill.
// A frame that fires then is not lost: it arrives once there is room.
TEST_F(LoopTest, FrameFiringIntoAFullQueueArrivesLater) {
    drainEvents();
    SDL_Event filler{};
    filler.type = SDL_MOUSEMOTION;
    int queued = 0;
    while (SDL_PushEvent(&filler) == 0 && queued < 1000) ++queued;
    ASSERT_LT(queued, 1000);
    SDL_TimerID timer = SDL_AddTimer(MOVING_FRAME_MS, frameTick, nullptr);
    ASSERT_NE(timer, nullptr);
    SDL_Delay(5 * MOVING_FRAME_MS);  // fired, and found the queue full

    int frames = 0;
    int others = 0;
    SDL_Event event;
    for (Uint32 until = SDL_GetTicks() + 2000; frames == 0 && SDL_GetTicks() < until;
         SDL_Delay(1)) {
        while (SDL_PollEvent(&event) == 1) (event.type == SDL_USEREVENT ? frames : others) += 1;
    }
    SDL_RemoveTimer(timer);
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(others, queued);
}

// Leaving, by the close event or the quit button, takes the frame timer
// along: nothing fires into whatever runs next. A frame with nothing
// playing rests the audio device, and leaving wakes it, which closing it
// needs.
TEST_F(LoopTest, LeavingRemovesTheFrameTimer) {
    for (bool byQuitButton : {false, true}) {
        drainEvents();
        stopAllSounds();
        pushEvent(SDL_USEREVENT);
        if (byQuitButton) {
            gameState.quitRequested = 1;
        } else {
            pushEvent(SDL_QUIT);
        }
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
        EXPECT_EQ(frameTimer.id, nullptr);
        EXPECT_EQ(audioResting(), 0) << (byQuitButton ? "quit button" : "close event");
        wakeAudio();
        SDL_Delay(RESTING_FRAME_MS + FIRST_FRAME_MS);
        SDL_Event event;
        int frames = 0;
        while (SDL_PollEvent(&event) == 1) frames += event.type == SDL_USEREVENT;
        EXPECT_EQ(frames, 0) << (byQuitButton ? "quit button" : "close event");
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
    void click(ButtonIndex button) {
        const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[button].area);
        events.push_back(mousePress(centre.x, centre.y, SDL_BUTTON_LEFT));
    }
};

// Longer than the resting frame interval, so a work phase runs between
// any two scripted events.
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
    pushEvent(SDL_USEREVENT);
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

TEST_F(LoopTest, CloseEventReturnsAtOnceWithoutAFrame) {
    pushEvent(SDL_QUIT);
    int x = tiles->x;
    int y = tiles->y;
    runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    EXPECT_EQ(tiles->x, x);
    EXPECT_EQ(tiles->y, y);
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
