#include "display/holdpanels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "display/panels.h"
#include "display/text.h"
#include "display/tiles.h"
#include "env/buttons.h"
#include "env/texts.h"
#include "support/pixels.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

// The real font, and texts read as the game reads them: the language's
// file, then British English for what it lacks.
struct HoldPanelsTest : ::testing::Test {
    VideoSession video;
    TempDir root;
    void SetUp() override {
        ASSERT_NE(video.screen, nullptr);
        ASSERT_EQ(openTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE), 1) << GAME_FONT_FILE;
    }
    void TearDown() override {
        clearTexts();
        closeTextFont();
    }
    void readLanguage(const std::string& file) {
        clearTexts();
        ASSERT_EQ(readTextsFile(file.c_str()), 1) << file;
        ASSERT_EQ(readTextsFile(sourcePath("data/i18n/en_GB/texts.ini").c_str()), 1);
    }
};

// Every shipped language's help and pause keep inside the panel, drawn as
// they are measured; a translation that grows past it fails here.
TEST_F(HoldPanelsTest, EveryLanguageFitsThePanels) {
    int languages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("data/i18n"))) {
        const std::string file = entry.path() / TEXTS_FILE;
        SCOPED_TRACE(file);
        readLanguage(file);
        ++languages;
        EXPECT_EQ(layOutHelp(nullptr, false), 1) << "the help overflows its panel";
        EXPECT_EQ(layOutPause(nullptr, false), 1) << "the pause panel's texts overflow it";
        for (SDL_Surface* face : {makeHelpPanel(), makePausePanel()}) {
            ASSERT_NE(face, nullptr);
            EXPECT_EQ(face->w, HOLD_PANEL_W);
            EXPECT_EQ(face->h, HOLD_PANEL_H);
            // Text in the middle band, none on the edge.
            const Uint16 ground = pixelAt(face, 2, HOLD_PANEL_H / 2);
            int ink = 0;
            for (int y = 1; y < face->h - 1; ++y) {
                for (int x = 1; x < face->w - 1; ++x) ink += pixelAt(face, x, y) != ground;
            }
            EXPECT_GT(ink, 500);
            SDL_FreeSurface(face);
        }
    }
    EXPECT_GE(languages, 6);
}

// A full table at its longest figures, and an empty one, keep inside the
// panel in every language.
TEST_F(HoldPanelsTest, EveryLanguageFitsTheBestGames) {
    ScoreTable full;
    full.bestCount = BEST_GAMES;
    for (BestGame& game : full.best) {
        game.points = 9999;
        game.found = 77;
        game.answers = 77;
        snprintf(game.seed, sizeof game.seed, "%s", "wwwwwww");
        game.everyWord = 1;
        snprintf(game.when, sizeof game.when, "%s", "2026-12-28T23:59:59+0100");
    }
    full.gamesPlayed = full.wordsFound = full.sevenLetterFinds = full.everyWordGames = 999999;
    full.secondsPlayed = 99999 * 3600LL;
    full.bestRunningScore = 999999;
    const ScoreTable empty;
    for (const auto& entry : std::filesystem::directory_iterator(sourcePath("data/i18n"))) {
        const std::string file = entry.path() / TEXTS_FILE;
        SCOPED_TRACE(file);
        readLanguage(file);
        EXPECT_EQ(layOutScores(nullptr, &full, false), 1) << "ten games overflow the panel";
        EXPECT_EQ(layOutScores(nullptr, &empty, false), 1) << "no game overflows the panel";
    }
}

// Too much text in any place is caught: rules and buttons each told at
// the length a text may have, a word too wide for its line, keys too wide
// for their column, a pause title wider than the panel.
TEST_F(HoldPanelsTest, TextsPastThePanelAreCaught) {
    std::string wordy;
    while (wordy.size() < TEXT_SIZE - 60) wordy += "Shuffle, Enter and Clear do what Space does. ";
    const std::string tooWide = "w" + std::string(100, 'o') + "rds";
    const struct {
        std::vector<std::string> lines;
        bool help;
    } cases[] = {
        {{"help_goal", "help_carry", "help_double", "help_buttons_game", "help_buttons_guess"},
         true},
        {{"help_goal = Spell " + tooWide + " in five minutes."}, true},
        {{"help_key_pause = Pause or Ctrl+P or Pause or Ctrl+P or Pause or Ctrl+P: pause"}, true},
        {{"paused = P" + std::string(40, 'a') + "used"}, false},
        {{"paused_resume = Press " + tooWide}, false},
    };
    for (const auto& c : cases) {
        std::string file;
        for (const std::string& line : c.lines) {
            file += line.find('=') == std::string::npos ? line + " = " + wordy : line;
            file += "\n";
        }
        SCOPED_TRACE(file.substr(0, 60));
        writeFile(root / "texts.ini", file);
        readLanguage(root / "texts.ini");
        EXPECT_EQ((c.help ? layOutHelp : layOutPause)(nullptr, false), 0);
    }
}

// One game played or one word found is told in the singular: the singular
// texts are made too wide for the panel, so the panel overflows exactly when
// a count of 1 picks them.
TEST_F(HoldPanelsTest, ACountOfOneIsToldInTheSingular) {
    const std::string tooWide = "w" + std::string(100, 'o') + "rd";
    writeFile(root / "texts.ini", "scores_games_one = {1} " + tooWide + "\nscores_found_one = {1} " +
                                      tooWide + "\n");
    readLanguage(root / "texts.ini");
    const struct {
        long long games, words;
        int fits;
    } cases[] = {{2, 2, 1}, {0, 0, 1}, {11, 21, 1}, {1, 5, 0}, {3, 1, 0}};
    for (const auto& c : cases) {
        ScoreTable table;
        table.gamesPlayed = c.games;
        table.wordsFound = c.words;
        EXPECT_EQ(layOutScores(nullptr, &table, false), c.fits) << c.games << " games, " << c.words << " words";
    }
}

// The panels cover both rows of tiles and the answer grid, which reaches the
// window's right edge and foot, and leave the top buttons, the clock and the
// score in sight.
TEST(HoldPanelsPlace, CoversTheLettersAndLeavesTheClockInSight) {
    EXPECT_LE(HOLD_PANEL_X, slotX(0));
    EXPECT_LE(HOLD_PANEL_Y, SHUFFLE_ROW_Y);
    EXPECT_EQ(HOLD_PANEL_X + HOLD_PANEL_W, SCREEN_W);
    EXPECT_EQ(HOLD_PANEL_Y + HOLD_PANEL_H, SCREEN_H);
    EXPECT_LE(SCORE_Y + PANEL_H, HOLD_PANEL_Y);
    for (ButtonIndex button : {BUTTON_SOLVE, BUTTON_NEW, BUTTON_QUIT}) {
        const ButtonArea& area = DEFAULT_BUTTON_AREAS[button].area;
        EXPECT_LE(area.y + area.h, HOLD_PANEL_Y) << DEFAULT_BUTTON_AREAS[button].key;
    }
}

}  // namespace
