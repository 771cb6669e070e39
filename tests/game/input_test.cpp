/*
 * Calls the key and mouse handlers directly on seven tiles dealt from "steeple" and a two-word
 * answer list, then checks tiles, rows, flags and sounds. Letters and guesses take effect inside
 * the handler, while clear, shuffle, solve, new game and quit only raise a flag in gameState. The
 * main loop never runs here, so a raised flag stays up, and judged letters stay in the answer row,
 * until a test changes that.
 */
#include <gtest/gtest.h>

#include <string>

#include "anagram/answers.h"
#include "display/effects.h"
#include "env/buttons.h"
#include "game/dealt_tiles.h"
#include "game/input.h"
#include "support/buttons.h"
#include "support/events.h"
#include "support/letter_rows.h"
#include "support/records.h"
#include "support/sdl_session.h"

namespace {

struct InputTest : testing::Test, DealtTiles {
    // OverlappingAreasAllAct overwrites this global table, so its contents are kept and put back
    // for the tests that follow.
    KeepRecord<decltype(buttonAreas)> keepButtons{buttonAreas};
    AudioSession audio;
    FixtureSounds sounds;
    AnswerEntry* answers = nullptr;

    void SetUp() override {
        ASSERT_TRUE(audio.open);
        deal("steeple");
        answerListAdd(&answers, "pest");
        answerListAdd(&answers, "step");
        // Set after deal, which replaces gameState and would wipe both values. With two answers,
        // finding one does not end the game and double the score; with a seed length of 7, a
        // four-letter find is no full word and plays "found".
        gameState.answerCount = 2;
        gameState.seedLength = 7;
    }
    void TearDown() override {
        answerListFree(&answers);
        endEffects();  // a judged guess starts one
    }

    // Earlier sounds are stopped first, so the returned key belongs to this release alone; it is
    // empty when nothing was started.
    std::string release(int sym) {
        stopAllSounds();
        SDL_Event event = keyRelease(sym);
        onKeyRelease(&event, answers, &head);
        return playingSoundKey();
    }

    std::string click(int x, int y) {
        stopAllSounds();
        onMouseDown(x, y, answers, &head);
        return playingSoundKey();
    }

    // Each flag is 0 or 1, so the sum counts raised requests. A sum of 1 together with the
    // expected flag shows that no other was raised.
    int raisedFlags() {
        return gameState.clearRequested + gameState.shuffleRequested + gameState.solveRequested +
               gameState.newGameRequested + gameState.quitRequested;
    }
};

TEST_F(InputTest, TypedLettersMoveTheFirstMatchingTileInListOrder) {
    // Three e tiles: the list starts with the last slot, so slot 6 goes first.
    EXPECT_EQ(release('e'), "click-shuffle");
    // tileFor counts from slot 0, the opposite way to the list. The e tiles of "steeple" are in
    // slots 2, 3 and 6, so occurrence 2 is slot 6.
    EXPECT_EQ(tileFor('e', 2).place, PLACE_ANSWER);
    EXPECT_EQ(tileFor('e', 2).destY, ANSWER_ROW_Y);
    EXPECT_EQ(release('e'), "click-shuffle");
    EXPECT_EQ(release('e'), "click-shuffle");
    // The answer row fills from the left and '#' marks a free slot. All three e tiles are now
    // down, so a fourth e finds none to move.
    EXPECT_STREQ(gameState.answerRow, "eee####");
    EXPECT_EQ(release('e'), "");
    EXPECT_EQ(release('z'), "");
    EXPECT_EQ(release('S'), "");  // no case folding
    EXPECT_STREQ(gameState.answerRow, "eee####");
    expectTilesMatchRows(head);
}

TEST_F(InputTest, ControlKeysRaiseTheirRequests) {
    struct Case {
        int sym;
        int32_t GameState::*flag;
        const char* sound;
    };
    const Case cases[] = {
        {SDLK_BACKSPACE, &GameState::clearRequested, ""},
        {SDLK_ESCAPE, &GameState::clearRequested, ""},
        {SDLK_SPACE, &GameState::shuffleRequested, "shuffle"},
    };
    for (const Case& c : cases) {
        // Backspace and Escape share a flag, so without this reset Escape would pass on the one
        // Backspace raised.
        gameState.clearRequested = gameState.shuffleRequested = 0;
        EXPECT_EQ(release(c.sym), c.sound) << c.sym;
        EXPECT_EQ(gameState.*c.flag, 1) << c.sym;
    }
}

// Keys above 255 whose low byte is another key's code act as nothing; only
// keypad Enter has a meaning, Return's.
TEST_F(InputTest, KeysAbove255DoNothingButKeypadEnter) {
    // Leaves a valid, unscored guess in the answer row, so a key mistaken for Return would show up
    // as four points.
    for (char letter : {'p', 'e', 's', 't'}) release(letter);
    struct Case {
        int sym;
        const char* lowByte;
    };
    // In SDL 1.2 F7 is 288, which is 256 + 32, and 32 is the space key. A handler that cut the
    // code down to a byte would therefore shuffle on F7.
    const Case cases[] = {
        {SDLK_F7, "space"},  {SDLK_KP_MINUS, "Return"}, {SDLK_KP8, "Backspace"},
        {SDLK_F2, "Escape"}, {SDLK_UP, "17"},           {'l' + 256, "a letter in the shuffle row"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(release(c.sym), "") << c.sym << " as " << c.lowByte;
        EXPECT_EQ(raisedFlags(), 0) << c.sym << " as " << c.lowByte;
        // The l is still in the shuffle row, so taking 'l' + 256 for a letter would give
        // "pestl##".
        EXPECT_STREQ(gameState.answerRow, "pest###") << c.sym << " as " << c.lowByte;
        EXPECT_EQ(gameState.runningScore, 0) << c.sym << " as " << c.lowByte;
    }
    EXPECT_EQ(release(SDLK_KP_ENTER), "found");
    EXPECT_EQ(gameState.runningScore, 4);
}

TEST_F(InputTest, ReturnAndEnterButtonJudgeAlike) {
    for (char letter : {'p', 'e', 's', 't'}) release(letter);
    EXPECT_EQ(release(SDLK_RETURN), "found");
    EXPECT_EQ(gameState.runningScore, 4);
    const ButtonArea& enter = DEFAULT_BUTTON_AREAS[BUTTON_ENTER].area;
    // Judging left "pest" in the answer row, so the button judges the same word again: a repeat,
    // which scores nothing.
    EXPECT_EQ(click(enter.x + 1, enter.y + 1), "duplicate");
    EXPECT_EQ(gameState.runningScore, 4);
}

TEST_F(InputTest, ClicksHitTileEdgesAndMissButtonBorders) {
    Tile& s = tileFor('s');  // slot 0 at (80, 107), 80 x 90
    // A tile's far edges belong to it: x runs from 80 to 160 and y from 107 to 197, both ends
    // included. The clicks at x 79 and 161 further down therefore miss.
    EXPECT_EQ(click(s.x + s.w, s.y + s.h), "click-shuffle");
    EXPECT_EQ(s.place, PLACE_ANSWER);
    // Still at its old place while it slides: a click there sends it back.
    EXPECT_EQ(click(s.x, s.y), "click-answer");
    EXPECT_EQ(s.place, PLACE_SHUFFLE);
    EXPECT_EQ(click(s.x - 1, s.y), "");
    EXPECT_EQ(click(s.x + s.w + 1, s.y), "");

    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[i].area;
        // Buttons, unlike tiles, leave their borders out. Each point lies on one edge and one
        // pixel in from a corner, so just that edge decides.
        const int border[][2] = {{area.x, area.y + 1},
                                 {area.x + area.w, area.y + 1},
                                 {area.x + 1, area.y},
                                 {area.x + 1, area.y + area.h}};
        for (const auto& point : border) {
            click(point[0], point[1]);
            EXPECT_EQ(raisedFlags(), 0)
                << DEFAULT_BUTTON_AREAS[i].key << " at " << point[0] << "," << point[1];
        }
    }
}

TEST_F(InputTest, ButtonsRaiseTheirRequests) {
    struct Case {
        ButtonIndex button;
        int32_t GameState::*flag;
    };
    const Case cases[] = {
        {BUTTON_CLEAR, &GameState::clearRequested},     {BUTTON_SOLVE, &GameState::solveRequested},
        {BUTTON_SHUFFLE, &GameState::shuffleRequested}, {BUTTON_NEW, &GameState::newGameRequested},
        {BUTTON_QUIT, &GameState::quitRequested},
    };
    for (const Case& c : cases) {
        // A new deal resets gameState, so flags from the previous button don't add to the count.
        deal("steeple");
        const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[c.button].area);
        click(centre.x, centre.y);
        EXPECT_EQ(gameState.*c.flag, 1) << DEFAULT_BUTTON_AREAS[c.button].key;
        EXPECT_EQ(raisedFlags(), 1) << DEFAULT_BUTTON_AREAS[c.button].key;
    }
}

// A click inside overlapping areas triggers each of them.
TEST_F(InputTest, OverlappingAreasAllAct) {
    // Only the New area moves. DEFAULT_BUTTON_AREAS is untouched, so it still gives the place
    // where both now lie.
    buttonAreas[BUTTON_NEW].area = buttonAreas[BUTTON_SOLVE].area;
    const ButtonArea& solve = DEFAULT_BUTTON_AREAS[BUTTON_SOLVE].area;
    click(solve.x + 5, solve.y + 5);
    EXPECT_EQ(gameState.solveRequested, 1);
    EXPECT_EQ(gameState.newGameRequested, 1);
}

TEST_F(InputTest, LockedInputReachesOnlyNewAndQuit) {
    gameState.inputLocked = 1;
    for (int sym :
         {int{'s'}, int{SDLK_BACKSPACE}, int{SDLK_RETURN}, int{SDLK_KP_ENTER}, int{SDLK_SPACE}})
        EXPECT_EQ(release(sym), "");
    // The locked 's' key moved nothing, so this tile is still in the shuffle row and the click
    // really lands on it.
    Tile& s = tileFor('s');
    EXPECT_EQ(click(s.x + 5, s.y + 5), "");
    for (ButtonIndex button : {BUTTON_CLEAR, BUTTON_ENTER, BUTTON_SOLVE, BUTTON_SHUFFLE}) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[button].area;
        EXPECT_EQ(click(area.x + 2, area.y + 2), "");
    }
    // Summed before New and Quit are clicked, as those two raise their flags despite the lock.
    EXPECT_EQ(raisedFlags(), 0);
    EXPECT_STREQ(gameState.shuffleRow, "steeple");
    for (ButtonIndex button : {BUTTON_NEW, BUTTON_QUIT}) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[button].area;
        click(area.x + 2, area.y + 2);
    }
    EXPECT_EQ(gameState.newGameRequested, 1);
    EXPECT_EQ(gameState.quitRequested, 1);
}

}  // namespace
