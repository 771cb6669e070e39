/*
 * Plays games through the shared fixture and checks what they leave in the score file on disk.
 * Typed words and request flags in the global gameState are the input, and work() lets the game
 * act on them. The file is then read back and parsed, so the checks see what was stored and not
 * only what is in memory. The first test counts the records for each way out of a game, and the
 * second checks the figures of a full game and the rank of a weaker one after it.
 */
#include "game/record.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "env/scores.h"
#include "game/game_fixture.h"
#include "platform/steadyclock.h"
#include "platform/userfiles.h"

namespace {

// A whole game whose table of scores lives in a scratch home.
struct RecordTest : GameFixture {
    // Declared before xdg, whose initialiser uses its path. Members are destroyed in reverse, so
    // the variable is restored before this directory object goes.
    TempDir home;
    ScopedEnv xdg{"XDG_DATA_HOME", home.path.c_str()};
    // The body runs after the members are set up, so the variable already names the scratch home
    // here.
    RecordTest() { forgetUserDataDir(); }
    ~RecordTest() override { forgetUserDataDir(); }

    std::string scores() const { return home / "wordtanglery/scores-t.txt"; }
    bool recorded() const { return std::filesystem::exists(scores()); }
    ScoreTable table() const {
        std::string text = readFile(scores());
        ScoreTable read;
        const char* problem = nullptr;
        // EXPECT, not ASSERT, because a fatal assertion cannot return from a function that yields
        // a value.
        EXPECT_EQ(parseScores(text.data(), text.size(), &read, &problem), 1) << problem;
        return read;
    }
    void quitByWindow() {
        SDL_Event event{};
        event.type = SDL_QUIT;
        // The event is queued before the loop starts, so it is already waiting there.
        ASSERT_EQ(SDL_PushEvent(&event), 0);
        runGameLoop(&answers, &tree, &seeds, video.screen, &tiles);
    }
};

// Every way a game ends or is left goes into the table once; a game left
// before any word was found does not.
TEST_F(RecordTest, EachGameIsRecordedOnceWhenItEndsOrIsLeftWithAWord) {
    const struct {
        const char* what;
        std::function<void(RecordTest&)> play;
        // 0 means that no file may exist, not that its table is empty.
        int games;  // in the table afterwards
        int found;
    } cases[] = {
        {"solved",
         [](RecordTest& t) { t.type("pain\n"), t.work(), gameState.solveRequested = 1, t.work(); },
         1, 1},
        {"solved without a word", [](RecordTest& t) { gameState.solveRequested = 1, t.work(); }, 1,
         0},
        {"timed out",
         [](RecordTest& t) {
             // Backdated by a whole game, so the time is already up at the first work(); the
             // second must not record it again.
             gameState.startedAt = steadySeconds() - GAME_SECONDS;
             t.work();
             t.work();
         },
         1, 0},
        {"every word found", [](RecordTest& t) { t.findEveryAnswer(), t.work(); }, 1,
         PAINTER_ANSWERS},
        {"New with a word",
         [](RecordTest& t) { t.type("rat\n"), t.work(), gameState.newGameRequested = 1, t.work(); },
         1, 1},
        {"New without a word", [](RecordTest& t) { gameState.newGameRequested = 1, t.work(); }, 0,
         0},
        {"Quit with a word",
         [](RecordTest& t) { t.type("rat\n"), t.work(), gameState.quitRequested = 1, t.work(); }, 1,
         1},
        {"Quit without a word", [](RecordTest& t) { gameState.quitRequested = 1, t.work(); }, 0, 0},
        {"window closed with a word",
         [](RecordTest& t) { t.type("rat\n"), t.work(), t.quitByWindow(); }, 1, 1},
        {"ended, then New and Quit",
         [](RecordTest& t) {
             // Solving records the first game and New adds nothing; quitting with "pain" records
             // the second and the closed window adds nothing, which makes 2.
             t.type("rat\n"), t.work(), gameState.solveRequested = 1, t.work();
             gameState.newGameRequested = 1, t.work();
             t.type("pain\n"), t.work(), gameState.quitRequested = 1, t.work();
             t.quitByWindow();
         },
         2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The loop shares one fixture, so the file and flags of the last case must go before the
        // next is counted.
        std::filesystem::remove_all(home / "wordtanglery");
        forgetUserDataDir();
        startGame(&answers, &tree, &seeds, video.screen, &tiles);
        gameState.quitRequested = 0;
        gameState.runningScore = 0;
        c.play(*this);
        ASSERT_EQ(recorded(), c.games > 0);
        if (c.games == 0) continue;
        ScoreTable read = table();
        EXPECT_EQ(read.gamesPlayed, c.games);
        EXPECT_EQ(read.best[read.bestCount - 1].found, c.found);
        EXPECT_STREQ(read.best[0].seed, "painter");
        EXPECT_EQ(read.best[0].answers, PAINTER_ANSWERS);
    }
}

// A game of every word counts its points twice, its seven-letter finds and
// the score it carries; the banner's figures come from the table.
TEST_F(RecordTest, AFullGameCountsWhatItsBannerSays) {
    findEveryAnswer();
    work();
    ScoreTable read = table();
    ASSERT_EQ(read.bestCount, 1);
    EXPECT_EQ(read.best[0].points, 2 * gameState.gameScore);
    EXPECT_EQ(read.best[0].everyWord, 1);
    EXPECT_EQ(read.everyWordGames, 1);
    EXPECT_EQ(read.wordsFound, PAINTER_ANSWERS);
    EXPECT_GE(read.sevenLetterFinds, 1);
    EXPECT_EQ(read.bestRunningScore, gameState.runningScore);
    const ScoreOutcome* outcome = recordEndedGame(answers);  // asked again: the same answer
    EXPECT_EQ(outcome->kept, 1);
    EXPECT_EQ(outcome->rank, 1);
    EXPECT_EQ(outcome->bestPoints, read.best[0].points);
    EXPECT_EQ(table().gamesPlayed, 1);

    gameState.newGameRequested = 1;
    work();
    type("rat\n");
    work();
    gameState.solveRequested = 1;
    work();
    // Here read still holds the table from before this game, so its best points are those of the
    // full game, which keeps rank 1.
    outcome = recordEndedGame(answers);
    EXPECT_EQ(outcome->rank, 2);
    EXPECT_EQ(outcome->bestPoints, read.best[0].points);
}

}  // namespace
