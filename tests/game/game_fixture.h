// A whole game on the dummy drivers: a data directory whose word list has
// one seven-letter word ("painter", 23 answers), the shipped English images,
// the nine effects, and the game set up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/effects.h"
#include "display/glyphs.h"
#include "display/overlay.h"
#include "display/tiles.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "game/input.h"
#include "game/loop.h"
#include "game/setup.h"
#include "game/state.h"
#include "support/buttons.h"
#include "support/events.h"
#include "support/glyph_banks.h"
#include "support/letter_rows.h"
#include "support/records.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

constexpr int PAINTER_ANSWERS = 23;

struct GameFixture : testing::Test {
    KeepAllRecords keep;  // first, so the records come back after TearDown
    TempDir root;
    VideoSession video;
    AudioSession audio;
    FixtureSounds sounds;
    WordTree tree;
    SeedList seeds;
    AnswerEntry* answers = nullptr;
    Tile* tiles = nullptr;

    void SetUp() override {
        ASSERT_NE(video.screen, nullptr);
        ASSERT_TRUE(audio.open);
        writeFile(root / "i18n/t/wordlist.txt",
                  readFile(sourcePath("tests/fixtures/onegame/wordlist.txt")));
        std::filesystem::create_directory_symlink(sourcePath("data/i18n/en_GB/images"),
                                                  root / "i18n/t/images");
        snprintf(dataDir, sizeof dataDir, "%s/i18n/t/", root.path.c_str());
        letterBank = loadBmpFile(joinDataPath("images/letterBank.bmp"));
        smallLetterBank = loadBmpFile(joinDataPath("images/smallLetterBank.bmp"));
        numberBank = loadBmpFile(joinDataPath("images/numberBank.bmp"));
        ASSERT_EQ(wordTreeLoad(&tree, &seeds, joinDataPath("wordlist.txt")), 1);
        startGame(&answers, &tree, &seeds, video.screen, &tiles);
    }

    void TearDown() override {
        freeTiles(&tiles);
        answerListFree(&answers);
        wordTreeFree(&tree);
        seedListFree(&seeds);
        freeGlyphBanks();
        endEffects();
        freeOverlays();
    }

    // Puts `words` in place of the word list, for the set-ups that follow.
    void replaceWordList(const std::string& words) {
        writeFile(joinDataPath("wordlist.txt"), words);
        wordTreeFree(&tree);
        seedListFree(&seeds);
        ASSERT_EQ(wordTreeLoad(&tree, &seeds, joinDataPath("wordlist.txt")), 1);
    }

    // Releases each key as the event loop hands it on ('\n' for Return).
    void type(const char* keys) {
        for (SDL_Event& event : typedKeys(keys)) onKeyRelease(&event, answers, &tiles);
    }

    // One pass of the main loop's work between frames; 1 when it leaves.
    int work() { return runWorkPhase(&answers, &tree, &seeds, video.screen, &tiles); }

    // Types every answer, each judged in a pass of its own.
    void findEveryAnswer() {
        for (const AnswerEntry* e = answers; e != nullptr; e = e->next) {
            type(e->text);
            type("\n");
            work();
        }
    }

    int lettersInAnswerRow() {
        int count = 0;
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next)
            count += tile->place == PLACE_ANSWER;
        return count;
    }
};
