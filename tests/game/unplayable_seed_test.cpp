// Seeds with an acceptable number of answers that the player still cannot
// play are skipped like seeds with too few answers: letters that no tile
// shows and no key types, or an answer grid that does not fit the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "anagram/search.h"
#include "display/background.h"
#include "game/game_fixture.h"

namespace {

// A seed the player can play, with seven answers, drawn after the one under
// test. Filler of two-letter words (never answers, never seeds) before the
// seed under test makes most random jumps lead to it.
const std::string PLAYABLE = "tuv\ntux\nuvw\nvwx\nwxy\nxyz\ntuvwxyz\n";

std::string filler() {
    std::string words;
    for (int i = 0; i < 300; ++i) words += "qq\n";
    return words;
}

using UnplayableSeedTest = GameFixture;

TEST_F(UnplayableSeedTest, IsSkippedForAPlayableOne) {
    constexpr int GAMES = 8;
    const struct {
        const char* what;
        std::string words;  // a seed and six or more answers made of its letters
    } cases[] = {
        // 73 answers whose columns run to x 842.
        {"grid past the window's edge",
         readFile(sourcePath("tests/fixtures/overflow/wordlist.txt"))},
        {"capitals", "ABC\nBCA\nCAB\nEFG\nFGE\nGEF\nABCDEFG\n"},
        {"a '#' inside", "abc\nbca\ncab\nefg\nfge\ngef\nabc#efg\n"},
        {"a byte above 127", "abc\nbca\ncab\ndef\nfed\nefd\nabcdef\xE9\n"},
    };
    srand(4242);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replaceWordList(filler() + c.words + PLAYABLE);
        for (int game = 0; game < GAMES; ++game) {
            startGame(&answers, &tree, &seeds, video.screen, &tiles);
            EXPECT_STREQ(gameState.seedWord, "tuvwxyz");
            EXPECT_EQ(gameState.answerCount, 7);
        }
    }
}

// Next to another seven-letter word in the file, the one playable seed was
// once refused in most set-ups: every seed is now as likely as any.
TEST_F(UnplayableSeedTest, TheOnePlayableSeedIsAlwaysFound) {
    replaceWordList("abcdefg\n" + PLAYABLE + "hijklmn\n");
    srand(99);
    for (int game = 0; game < 20; ++game) {
        ASSERT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 1);
        EXPECT_STREQ(gameState.seedWord, "tuvwxyz");
    }
}

// One playable seed among more unplayable ones than a set-up may draw at
// first: once it was played, every new game finds it again instead of
// stopping the game as if the list had none.
TEST_F(UnplayableSeedTest, ARarePlayableSeedIsFoundInEveryLaterGame) {
    // Seven letters of a-q in order: no two are anagrams, none holds
    // another word, so each has itself as its only answer.
    std::string words;
    int unplayable = 0;
    for (unsigned mask = 0; mask < (1u << 17) && unplayable <= MAX_SEED_ATTEMPTS + 2000; ++mask) {
        if (__builtin_popcount(mask) != 7) continue;
        for (int letter = 0; letter < 17; ++letter) {
            if (mask & (1u << letter)) words += static_cast<char>('a' + letter);
        }
        words += '\n';
        ++unplayable;
    }
    replaceWordList(words + PLAYABLE);
    srand(8);
    while (gameState.seedWord != std::string("tuvwxyz")) {
        ASSERT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 1);
    }
    for (int game = 0; game < 8; ++game) {
        ASSERT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 1);
        EXPECT_STREQ(gameState.seedWord, "tuvwxyz");
    }
}

// What the skipped seed of the first case would have shown.
TEST_F(UnplayableSeedTest, TheOverflowingFixtureReallyOverflows) {
    replaceWordList(readFile(sourcePath("tests/fixtures/overflow/wordlist.txt")));
    AnswerEntry* found = nullptr;
    findSubAnagrams(&found, &tree, "", "abcdefg ");
    EXPECT_EQ(answerListCount(found), 73);
    answerListSort(&found);
    EXPECT_EQ(answerGridRight(found), 842);
    answerListFree(&found);
}

}  // namespace
