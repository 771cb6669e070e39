/*
 * Passes rows straight to judgeGuess and checks the sound, score, counts, flags and visual effect
 * of each outcome. A guess is the part of the row before the first '#', and a find scores one
 * point a letter. Judging marks the answer entry and updates gameState, and both last for the
 * whole test, so the order of guesses matters: a word is a find the first time and a duplicate
 * after that.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "anagram/answers.h"
#include "display/effects.h"
#include "game/judge.h"
#include "game/state.h"
#include "support/letter_rows.h"
#include "support/records.h"
#include "support/sdl_session.h"

namespace {

struct JudgeTest : testing::Test {
    KeepRecord<GameState> keepState{gameState};
    AudioSession audio;
    FixtureSounds sounds;
    AnswerEntry* answers = nullptr;

    void SetUp() override {
        ASSERT_TRUE(audio.open);
        gameState.seedLength = 7;
        // The longest words have six letters, one short of the seed length, so none is a full word
        // until a test lowers seedLength to 6 or adds a longer word.
        for (const char* word : {"cat", "act", "scat", "tacos", "coats", "costar", "actors"})
            answerListAdd(&answers, word);
        answerListSort(&answers);
        // The game counts as complete when foundCount reaches this number, so a test that adds a
        // word has to raise it too.
        gameState.answerCount = answerListCount(answers);
    }
    void TearDown() override {
        answerListFree(&answers);
        endEffects();
    }

    std::string judge(const char* row) {
        stopAllSounds();
        judgeGuess(row, answers);
        return playingSoundKey();
    }

    // Gives null for a text that is not in the list. Callers dereference the result, so they may
    // ask only for listed words.
    const AnswerEntry* entry(const char* text) {
        for (const AnswerEntry* e = answers; e != nullptr; e = e->next) {
            if (strcmp(e->text, text) == 0) return e;
        }
        return nullptr;
    }
};

// Misses change nothing: not the scores, the counts or any flag.
TEST_F(JudgeTest, MissesPlayBadwordAndChangeNothing) {
    // A gap ends the guess, so "c#t####" is judged as "c". "tac" has the right letters in the
    // wrong order, "cats" merely begins with an answer, and "CAT" differs in case.
    for (const char* row : {EMPTY_ROW.c_str(), "c#t####", "tac####", "cats###", "CAT####"}) {
        GameState before = gameState;
        EXPECT_EQ(judge(row), "badword") << row;
        EXPECT_EQ(memcmp(&before, &gameState, sizeof gameState), 0) << row;
    }
}

TEST_F(JudgeTest, NewFindScoresThenRepeatIsDuplicate) {
    // A start of 10 tells the two scores apart: after "cat" the game score is 3 and the running
    // score 13.
    gameState.runningScore = 10;
    EXPECT_EQ(judge("cat####"), "found");
    EXPECT_EQ(gameState.gameScore, 3);
    EXPECT_EQ(gameState.runningScore, 13);
    EXPECT_EQ(gameState.foundCount, 1);
    EXPECT_EQ(gameState.redrawScore, 1);
    EXPECT_EQ(gameState.redrawAnswers, 1);
    EXPECT_EQ(gameState.fullWordFound, 0);
    EXPECT_EQ(entry("cat")->revealed, 1);
    EXPECT_EQ(entry("cat")->byPlayer, 1);

    // Both flags are lowered so that the checks below show what the repeat itself raises: the
    // answers are redrawn, the score is not.
    gameState.redrawAnswers = 0;
    gameState.redrawScore = 0;
    EXPECT_EQ(judge("cat####"), "duplicate");
    EXPECT_EQ(gameState.gameScore, 3);
    EXPECT_EQ(gameState.runningScore, 13);
    EXPECT_EQ(gameState.foundCount, 1);
    EXPECT_EQ(gameState.redrawAnswers, 1);
    EXPECT_EQ(gameState.redrawScore, 0);
}

// Every outcome is shown as well as heard: a miss shakes the answer row, a
// repeat blinks the answer twice, a find flashes it once, and a full word
// also flashes the score that will carry over.
TEST_F(JudgeTest, EachOutcomeStartsItsEffect) {
    struct Case {
        const char* row;
        int shaking, flashPulses, scoreFlashing;
        const char* flashed;
    };
    // The order counts: the second "cat" is a repeat only because the row before it found the
    // word.
    const Case cases[] = {
        {"tac####", 1, 0, 0, ""},
        {EMPTY_ROW.c_str(), 1, 0, 0, ""},
        {"cat####", 0, FOUND_FLASH_PULSES, 0, "cat"},
        {"cat####", 0, REPEATED_FLASH_PULSES, 0, "cat"},
        {"actors#", 0, FOUND_FLASH_PULSES, 1, "actors"},
    };
    gameState.seedLength = 6;
    for (const Case& c : cases) {
        // Ends the previous row's effect, which would otherwise still be running and be counted
        // for this one.
        endEffects();
        judge(c.row);
        EXPECT_EQ(effects.shaking, c.shaking) << c.row;
        // The pulse count and text are read only while a flash is on, so leftovers from an earlier
        // one count as none.
        EXPECT_EQ(effects.flashing ? effects.flashPulses : 0, c.flashPulses) << c.row;
        EXPECT_STREQ(effects.flashing ? effects.flashText : "", c.flashed) << c.row;
        EXPECT_EQ(effects.scoreFlashing, c.scoreFlashing) << c.row;
    }
}

// Only a guess as long as the seed is a full word.
TEST_F(JudgeTest, FullWordPlaysFoundbig) {
    EXPECT_EQ(judge("costar#"), "found");
    EXPECT_EQ(gameState.fullWordFound, 0);
    gameState.seedLength = 6;
    EXPECT_EQ(judge("actors#"), "foundbig");
    EXPECT_EQ(gameState.fullWordFound, 1);
    EXPECT_EQ(judge("coats##"), "found");
    // A later, shorter find leaves the flag up, as it stands for the whole game.
    EXPECT_EQ(gameState.fullWordFound, 1);
}

TEST_F(JudgeTest, LastAnswerDoublesTheGameScore) {
    gameState.runningScore = 100;
    int total = 0;
    for (const char* row : {"cat####", "act####", "scat###", "tacos##", "coats##", "costar#"}) {
        judge(row);
        // Counts the letters before the first '#', so "scat###" adds 4. The six words come to 26.
        total += static_cast<int>(strcspn(row, "#"));
    }
    EXPECT_EQ(gameState.allFound, 0);
    EXPECT_EQ(judge("actors#"), "found");
    total += 6;
    EXPECT_EQ(gameState.gameScore, total);
    // The last answer brings the game score to 32, and that whole score is then added to the
    // running score once more: 100 + 32 + 32 = 164. The game score itself is not doubled.
    EXPECT_EQ(gameState.runningScore, 100 + 2 * total);
    EXPECT_EQ(gameState.allFound, 1);
    EXPECT_EQ(gameState.foundCount, gameState.answerCount);
}

TEST_F(JudgeTest, SevenLetterRowWithoutFreeSlotIsJudgedWhole) {
    // Seven letters fill the row and leave no '#' to end the guess, so its end has to come from
    // the row's size. The length equals the seed's, which makes it a full word.
    answerListAdd(&answers, "cottage");
    gameState.answerCount += 1;
    EXPECT_EQ(judge("cottage"), "foundbig");
    EXPECT_EQ(gameState.gameScore, 7);
}

}  // namespace
