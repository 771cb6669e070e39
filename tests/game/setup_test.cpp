#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "anagram/search.h"
#include "display/background.h"
#include "display/screen.h"
#include "game/game_fixture.h"
#include "support/pixels.h"

namespace {

using SetupTest = GameFixture;

// The deals follow from the random seed, so this run is the same every
// time; a player would notice a game that shows the seed as spelt, or the
// same few orders again and again.
TEST_F(SetupTest, NewGamesDealTheSeedScrambled) {
    constexpr int GAMES = 300;
    srand(20261222);
    std::set<std::string> deals;
    std::set<char> lettersAt[ROW_SLOTS];
    int asSpelt = 0;
    for (int game = 0; game < GAMES; ++game) {
        gameState.newGameRequested = 1;
        work();
        std::string row = gameState.shuffleRow;
        if (game == 0) {
            EXPECT_NE(row, "painter") << "the first deal";
        }
        std::string letters = row;
        std::sort(letters.begin(), letters.end());
        ASSERT_EQ(letters, "aeinprt") << row;
        asSpelt += row == "painter";
        deals.insert(row);
        for (int slot = 0; slot < ROW_SLOTS; ++slot) lettersAt[slot].insert(row[slot]);
    }
    expectTilesMatchRows(tiles);
    // A fair deal is one of 5,040 orders: as spelt about once in 5,040
    // games, and 300 games show nearly 300 orders.
    EXPECT_LE(asSpelt, 2);
    EXPECT_GE(deals.size(), GAMES * 9u / 10);
    for (int slot = 0; slot < ROW_SLOTS; ++slot)
        EXPECT_EQ(lettersAt[slot].size(), 7u) << "slot " << slot;
}

// A made-up seed with exactly `answerCount` answers: three-letter
// arrangements of its letters, then the seed itself, which counts
// too. They come first, so most random offsets lead to this seed.
std::string madeUpSeed(const char* seed, int answerCount) {
    std::string words;
    int made = 1;
    for (int a = 0; a < 7; ++a) {
        for (int b = 0; b < 7; ++b) {
            for (int c = 0; c < 7; ++c) {
                if (a == b || b == c || a == c || made == answerCount) continue;
                words += {seed[a], seed[b], seed[c], '\n'};
                ++made;
            }
        }
    }
    return words + seed + "\n";
}

TEST_F(SetupTest, SeedsWithSixToSeventySevenAnswersArePlayed) {
    constexpr int GAMES = 20;
    constexpr int OTHER_ANSWERS = 10;
    const struct {
        int answerCount;
        bool played;
    } cases[] = {{5, false}, {6, true}, {77, true}, {78, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answerCount);
        // The other seed shares no letter with the one under test.
        replaceWordList(madeUpSeed("abcdefg", c.answerCount) +
                        madeUpSeed("hijklmn", OTHER_ANSWERS));
        if (HasFatalFailure()) return;
        AnswerEntry* found = nullptr;
        findSubAnagrams(&found, &tree, "", "abcdefg ");
        EXPECT_EQ(answerListCount(found), c.answerCount) << "the fixture";
        answerListFree(&found);

        srand(7);
        int played = 0;
        for (int game = 0; game < GAMES; ++game) {
            startGame(&answers, &tree, &seeds, video.screen, &tiles);
            if (strcmp(gameState.seedWord, "abcdefg") == 0) {
                ++played;
                EXPECT_EQ(gameState.answerCount, c.answerCount);
            } else {
                EXPECT_STREQ(gameState.seedWord, "hijklmn");
                EXPECT_EQ(gameState.answerCount, OTHER_ANSWERS);
            }
        }
        EXPECT_EQ(played > 0, c.played) << played << " of " << GAMES << " games";
    }
}

// Seeds come from the list as it was loaded: a list that a package upgrade
// replaces (a new file renamed over it), or one removed, while the game
// runs changes no later game.
TEST_F(SetupTest, NewGamesNeverReadTheListAgain) {
    const std::string list = joinDataPath("wordlist.txt");
    writeFile(list + ".dpkg-new", "abc\nbcd\n");
    ASSERT_EQ(rename((list + ".dpkg-new").c_str(), list.c_str()), 0);
    for (bool removed : {false, true}) {
        if (removed) {
            ASSERT_EQ(remove(list.c_str()), 0);
        }
        for (int game = 0; game < 3; ++game) {
            ASSERT_EQ(startGame(&answers, &tree, &seeds, video.screen, &tiles), 1);
            EXPECT_STREQ(gameState.seedWord, "painter");
            EXPECT_EQ(gameState.answerCount, PAINTER_ANSWERS);
        }
    }
}

// A later game whose background cannot be loaded shows its own grid on a
// cleared screen: none of the last game's answers stays beside it.
TEST_F(SetupTest, ABackgroundThatFailsInALaterGameLeavesNoOldAnswers) {
    findEveryAnswer();  // the grid shows all 23, in three columns
    const std::string images = root / "i18n/t/images";
    std::filesystem::remove(images);
    std::filesystem::create_directory(images);
    for (const char* bank : {"letterBank.bmp", "numberBank.bmp", "smallLetterBank.bmp"})
        std::filesystem::create_symlink(sourcePath("data/i18n/en_GB/images/") + bank,
                                        images + "/" + bank);
    replaceWordList(madeUpSeed("abcdefg", 6));
    if (HasFatalFailure()) return;

    const std::string said =
        capturedStderr([&] { startGame(&answers, &tree, &seeds, video.screen, &tiles); });
    EXPECT_EQ(said.rfind("Couldn't load " + images + "/background.bmp: ", 0), 0u) << said;
    ASSERT_EQ(answerListCount(answers), 6);
    SDL_Surface* expected = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, SCREEN_BPP,
                                                 0xF800, 0x07E0, 0x001F, 0);
    ASSERT_NE(expected, nullptr);
    SDL_FillRect(expected, nullptr, 0);
    drawAnswerGrid(answers, expected);
    EXPECT_EQ(pixelsDiffering(snapshot(video.screen), snapshot(expected)), 0);
    SDL_FreeSurface(expected);
}

}  // namespace
