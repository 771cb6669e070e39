// A whole game on the dummy drivers: a data directory whose word list has
// one seven-letter word ("painter", 23 answers), the shipped English images,
// the nine effects, and the game set up.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/glyphs.h"
#include "display/tiles.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "game/input.h"
#include "game/setup.h"
#include "game/state.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

constexpr int PAINTER_ANSWERS = 23;

struct GameFixture : testing::Test {
    TempDir root;
    VideoSession video;
    AudioSession audio;
    FixtureSounds sounds;
    WordTreeNode* tree = nullptr;
    AnswerEntry* answers = nullptr;
    Tile* tiles = nullptr;

    void SetUp() override {
        ASSERT_NE(video.screen, nullptr);
        ASSERT_TRUE(audio.open);
        writeFile(root / "i18n/t/wordlist.txt", readFile(sourcePath("tests/fixtures/onegame/wordlist.txt")));
        std::filesystem::create_directory_symlink(sourcePath("data/i18n/en_GB/images"), root / "i18n/t/images");
        snprintf(dataDir, sizeof dataDir, "%s/i18n/t/", root.path.c_str());
        for (int i = 0; i < BUTTON_COUNT; ++i) buttonAreas[i] = DEFAULT_BUTTON_AREAS[i];
        letterBank = loadBmpFile(joinDataPath("images/letterBank.bmp"));
        smallLetterBank = loadBmpFile(joinDataPath("images/smallLetterBank.bmp"));
        numberBank = loadBmpFile(joinDataPath("images/numberBank.bmp"));
        ASSERT_EQ(wordTreeLoad(&tree, joinDataPath("wordlist.txt")), 1);
        gameState = GameState{};
        startGame(&answers, tree, video.screen, &tiles);
    }

    void TearDown() override {
        freeTiles(&tiles);
        answerListFree(&answers);
        wordTreeFree(tree);
        for (SDL_Surface** glyphs : {&letterBank, &smallLetterBank, &numberBank}) {
            SDL_FreeSurface(*glyphs);
            *glyphs = nullptr;
        }
        // The panel pointers now point at freed tiles.
        gameState = GameState{};
    }

    // Puts `words` in place of the word list, for the set-ups that follow.
    void replaceWordList(const std::string& words) {
        writeFile(joinDataPath("wordlist.txt"), words);
        wordTreeFree(tree);
        tree = nullptr;
        ASSERT_EQ(wordTreeLoad(&tree, joinDataPath("wordlist.txt")), 1);
    }

    // Releases a key as the event loop hands it on.
    void type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) {
            SDL_Event event{};
            event.type = SDL_KEYUP;
            event.key.keysym.sym = *key == '\n' ? SDLK_RETURN : static_cast<SDLKey>(*key);
            onKeyRelease(&event, answers, &tiles);
        }
    }

    int lettersInAnswerRow() {
        int count = 0;
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) count += tile->place == PLACE_ANSWER;
        return count;
    }

    // Every letter tile shows its row's letter at its slot and is bound there.
    void expectTilesMatchRows() {
        int letters = 0;
        for (Tile* tile = tiles; tile != nullptr && tile->place != PLACE_PANEL; tile = tile->next, ++letters) {
            const char* row = tile->place == PLACE_ANSWER ? gameState.answerRow : gameState.shuffleRow;
            EXPECT_EQ(row[tile->slot], tile->ch);
            EXPECT_EQ(tile->destX, slotX(tile->slot));
        }
        EXPECT_EQ(letters, 7);
    }
};
