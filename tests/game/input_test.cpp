/*
 * Calls the key and mouse handlers directly, without the event loop, and checks what one input
 * does to the letter rows, the request flags, the score and the sound. Each test starts from the
 * row steeple with the answers pest and step. A letter or a click on a tile moves that tile at
 * once, and a guess is judged at once, but clear, shuffle, solve, new game and quit are only flags
 * here. No test runs the pass that acts on those flags, so they stay raised and judged letters
 * stay down until the row is dealt again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    KeepRecord<decltype(buttonAreas)> keepButtons{buttonAreas};
    KeepRecord<KeyPresses> keepKeys{keyPresses};
    AudioSession audio;
    FixtureSounds sounds;
    AnswerEntry* answers = nullptr;

    void SetUp() override {
        ASSERT_TRUE(audio.open);
        deal("steeple");
        answerListAdd(&answers, "pest");
        answerListAdd(&answers, "step");
        // The list is filled by hand, so the count has to be set to match it. With two answers,
        // finding pest still leaves one open.
        gameState.answerCount = 2;
        gameState.seedLength = 7;
    }
    void TearDown() override {
        answerListFree(&answers);
        endEffects();  // a judged guess starts one
    }

    // Sends a release with no press before it, so the letter has to come from the keysym alone.
    // Sounds are stopped first, so the key returned names what this release started, and an empty
    // string means it was silent.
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

    // The sum tells both that a flag is up and that no other is: 0 means the input asked for
    // nothing, 1 that it raised a single request.
    int raisedFlags() {
        return gameState.clearRequested + gameState.shuffleRequested + gameState.solveRequested +
               gameState.newGameRequested + gameState.quitRequested;
    }
};

TEST_F(InputTest, TypedLettersMoveTheFirstMatchingTileInListOrder) {
    // Three e tiles: the list starts with the last slot, so slot 6 goes first.
    EXPECT_EQ(release('e'), "click-shuffle");
    // The e tiles stand in slots 2, 3 and 6 of steeple, so index 2 is the one in slot 6.
    EXPECT_EQ(tileFor('e', 2).place, PLACE_ANSWER);
    EXPECT_EQ(tileFor('e', 2).destY, ANSWER_ROW_Y);
    EXPECT_EQ(release('e'), "click-shuffle");
    EXPECT_EQ(release('e'), "click-shuffle");
    EXPECT_STREQ(gameState.answerRow, "eee####");
    // All three e tiles are down by now, so a fourth e finds none and makes no sound.
    EXPECT_EQ(release('e'), "");
    EXPECT_EQ(release('z'), "");
    EXPECT_EQ(release('S'), "");  // no case folding
    EXPECT_STREQ(gameState.answerRow, "eee####");
    expectTilesMatchRows(head);
}

// A key's press tells what it typed, its release moves a tile down for
// each letter that stands for, in order: Ã¤ comes down as a then e.
TEST_F(InputTest, KeysOfOtherLayoutsTypeTheirFoldedLetters) {
    struct Key {
        int sym;
        Uint16 typed;  // what its press typed; 0: no press seen
    };
    struct Case {
        const char* what;
        const char* row;
        std::vector<Key> keys;
        const char* answerRow;
    };
    // A letter with no tile left is skipped and the rest still count. In faconne the three French
    // keys stand for e, c and oe; the only e is already down when the last one comes, so the row
    // ends as eco.
    const Case cases[] = {
        {"German \xC3\xA4", "maessig", {{228, 0xE4}}, "ae#####"},
        {"Shift+\xC3\xA4, then \xC3\x9F", "maessig", {{228, 0xC4}, {223, 0xDF}}, "aess###"},
        {"\xC3\xA4 seen only as it is released", "maessig", {{228, 0}}, "ae#####"},
        {"\xC3\xA4 with no e left", "abcdfgh", {{228, 0xE4}}, "a######"},
        {"French \xC3\xA9 on the 2 key, \xC3\xA7 on the 9, \xC5\x93 with AltGr+o",
         "faconne",
         {{'2', 0xE9}, {'9', 0xE7}, {'o', 0x153}},
         "eco####"},
        {"Shift+2, Shift+\xC3\x9F", "maessig", {{'2', '2'}, {223, '?'}}, "#######"},
        {"the a key of a Russian layout", "maessig", {{'a', 0x444}}, "a######"},
    };
    for (const Case& c : cases) {
        deal(c.row);
        // Each key gets a scancode of its own, 11 for the first and 12 for the second, because the
        // scancode ties a release to what its press typed.
        Uint8 scancode = 10;
        for (const Key& key : c.keys) {
            SDL_Event event = keyRelease(key.sym);
            event.key.keysym.scancode = ++scancode;
            if (key.typed != 0) {
                event.type = SDL_KEYDOWN;
                event.key.keysym.unicode = key.typed;
                onKeyPress(&event);
                event.type = SDL_KEYUP;
                event.key.keysym.unicode = 0;  // as SDL sends releases
            }
            onKeyRelease(&event, answers, &head);
        }
        EXPECT_STREQ(gameState.answerRow, c.answerRow) << c.what;
        expectTilesMatchRows(head);
    }

    // What a press typed counts for its own release only.
    deal("steeple");
    // One press is followed by two releases. The event keeps 0xE9 in its unicode field throughout,
    // so the second release also shows that a release's own field is not read. Two e tiles are
    // still up by then, so the row would change if é were typed again.
    SDL_Event event = keyRelease('2');
    event.key.keysym.scancode = 11;
    event.type = SDL_KEYDOWN;
    event.key.keysym.unicode = 0xE9;
    onKeyPress(&event);
    event.type = SDL_KEYUP;
    onKeyRelease(&event, answers, &head);
    EXPECT_STREQ(gameState.answerRow, "e######");
    onKeyRelease(&event, answers, &head);
    EXPECT_STREQ(gameState.answerRow, "e######") << "the second release typed \xC3\xA9 again";
}

TEST_F(InputTest, ControlKeysRaiseTheirRequests) {
    struct Case {
        int sym;
        int32_t GameState::*flag;
        const char* sound;
    };
    // The clear keys are silent because the clear sound belongs to the later pass that sends tiles
    // back. Space has its sound at once.
    const Case cases[] = {
        {SDLK_BACKSPACE, &GameState::clearRequested, ""},
        {SDLK_ESCAPE, &GameState::clearRequested, ""},
        {SDLK_SPACE, &GameState::shuffleRequested, "shuffle"},
    };
    for (const Case& c : cases) {
        // Backspace and Escape raise the same flag, so one left over from the first would hide a
        // second key that did nothing.
        gameState.clearRequested = gameState.shuffleRequested = 0;
        EXPECT_EQ(release(c.sym), c.sound) << c.sym;
        EXPECT_EQ(gameState.*c.flag, 1) << c.sym;
    }
}

// Keys above 255 whose low byte is another key's code act as nothing; only
// keypad Enter has a meaning, Return's.
TEST_F(InputTest, KeysAbove255DoNothingButKeypadEnter) {
    // With pest down, each low byte would show if it were taken for a key: Return would score,
    // Backspace and Escape would clear, and l still has a tile to move.
    for (char letter : {'p', 'e', 's', 't'}) release(letter);
    struct Case {
        int sym;
        const char* lowByte;
    };
    // Each keysym is 256 plus the code named beside it: F7 is 288, which is 256 + 32, the space.
    const Case cases[] = {
        {SDLK_F7, "space"},  {SDLK_KP_MINUS, "Return"}, {SDLK_KP8, "Backspace"},
        {SDLK_F2, "Escape"}, {SDLK_UP, "17"},           {'l' + 256, "a letter in the shuffle row"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(release(c.sym), "") << c.sym << " as " << c.lowByte;
        EXPECT_EQ(raisedFlags(), 0) << c.sym << " as " << c.lowByte;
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
    // The letters are still down after Return, so the button judges pest a second time: a
    // duplicate, which adds nothing to the score.
    EXPECT_EQ(click(enter.x + 1, enter.y + 1), "duplicate");
    EXPECT_EQ(gameState.runningScore, 4);
}

TEST_F(InputTest, ClicksHitTileEdgesAndMissButtonBorders) {
    Tile& s = tileFor('s');  // slot 0 at (80, 107), 80 x 90
    // The far corner, (160, 197), still hits, because a tile's edges belong to it. A button's
    // border does not, as the loop below checks.
    EXPECT_EQ(click(s.x + s.w, s.y + s.h), "click-shuffle");
    EXPECT_EQ(s.place, PLACE_ANSWER);
    // Still at its old place while it slides: a click there sends it back.
    EXPECT_EQ(click(s.x, s.y), "click-answer");
    EXPECT_EQ(s.place, PLACE_SHUFFLE);
    EXPECT_EQ(click(s.x - 1, s.y), "");
    EXPECT_EQ(click(s.x + s.w + 1, s.y), "");

    for (int i = 0; i < BUTTON_COUNT; ++i) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[i].area;
        // Each point lies on one edge and a pixel inside along the other axis, so that edge alone
        // decides the miss.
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
    // Enter is not among these, since it judges the guess directly and raises no flag.
    const Case cases[] = {
        {BUTTON_CLEAR, &GameState::clearRequested},     {BUTTON_SOLVE, &GameState::solveRequested},
        {BUTTON_SHUFFLE, &GameState::shuffleRequested}, {BUTTON_NEW, &GameState::newGameRequested},
        {BUTTON_QUIT, &GameState::quitRequested},
    };
    for (const Case& c : cases) {
        // The sum below must be 1, so every case needs a fresh deal with no flag left from the one
        // before.
        deal("steeple");
        const ScreenPoint centre = areaCentre(DEFAULT_BUTTON_AREAS[c.button].area);
        click(centre.x, centre.y);
        EXPECT_EQ(gameState.*c.flag, 1) << DEFAULT_BUTTON_AREAS[c.button].key;
        EXPECT_EQ(raisedFlags(), 1) << DEFAULT_BUTTON_AREAS[c.button].key;
    }
}

// A click inside overlapping areas triggers each of them.
TEST_F(InputTest, OverlappingAreasAllAct) {
    // Only the live table changes. The click is aimed with Solve's default area, which both
    // buttons now share.
    buttonAreas[BUTTON_NEW].area = buttonAreas[BUTTON_SOLVE].area;
    const ButtonArea& solve = DEFAULT_BUTTON_AREAS[BUTTON_SOLVE].area;
    click(solve.x + 5, solve.y + 5);
    EXPECT_EQ(gameState.solveRequested, 1);
    EXPECT_EQ(gameState.newGameRequested, 1);
}

TEST_F(InputTest, LockedInputReachesOnlyNewAndQuit) {
    gameState.inputLocked = 1;
    // The braces turn the character and the SDL constants into int, since a braced list in a
    // range-for needs a single type.
    for (int sym :
         {int{'s'}, int{SDLK_BACKSPACE}, int{SDLK_RETURN}, int{SDLK_KP_ENTER}, int{SDLK_SPACE}})
        EXPECT_EQ(release(sym), "");
    Tile& s = tileFor('s');
    EXPECT_EQ(click(s.x + 5, s.y + 5), "");
    for (ButtonIndex button : {BUTTON_CLEAR, BUTTON_ENTER, BUTTON_SOLVE, BUTTON_SHUFFLE}) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[button].area;
        EXPECT_EQ(click(area.x + 2, area.y + 2), "");
    }
    EXPECT_EQ(raisedFlags(), 0);
    EXPECT_STREQ(gameState.shuffleRow, "steeple");
    // A locked game must still let the player deal a new one or leave.
    for (ButtonIndex button : {BUTTON_NEW, BUTTON_QUIT}) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[button].area;
        click(area.x + 2, area.y + 2);
    }
    EXPECT_EQ(gameState.newGameRequested, 1);
    EXPECT_EQ(gameState.quitRequested, 1);
}

}  // namespace
