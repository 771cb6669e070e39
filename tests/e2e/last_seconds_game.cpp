// The game's own window, game and main loop, with the first game's clock
// moved on to its last seconds, for a window test of what they show: the
// game's clock runs on the monotonic clock, which no tool moves for one
// process. Run in a working directory whose i18n/t/ holds a language.
//
// usage: wt_last_seconds_game SECONDS_LEFT
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstdlib>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/effects.h"
#include "display/glyphs.h"
#include "display/tiles.h"
#include "display/window.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/sounds.h"
#include "game/loop.h"
#include "game/setup.h"
#include "game/state.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s SECONDS_LEFT\n", argv[0]);
        return 2;
    }
    const int left = atoi(argv[1]);
    snprintf(dataDir, sizeof dataDir, "i18n/t/");
    WordTree tree;
    SeedList seeds;
    if (wordTreeLoad(&tree, &seeds, joinDataPath(WORD_LIST_FILE)) == 0) return 1;
    prepareWindow();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) return 1;
    atexit(SDL_Quit);
    SDL_Surface* screen = openWindow();
    if (screen == nullptr || Mix_OpenAudio(22050, AUDIO_S16LSB, 1, 256) != 0) return 1;
    loadSounds(&soundList);
    loadGlyphBanks();
    readButtonConfig(joinDataPath("config.ini"));

    AnswerEntry* answers = nullptr;
    Tile* tiles = nullptr;
    if (startGame(&answers, &tree, &seeds, screen, &tiles) == 1) {
        gameState.startedAt -= GAME_SECONDS - left;
        runGameLoop(&answers, &tree, &seeds, screen, &tiles);
    }

    Mix_CloseAudio();
    freeSounds(&soundList);
    wordTreeFree(&tree);
    seedListFree(&seeds);
    freeTiles(&tiles);
    endEffects();
    answerListFree(&answers);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(letterBank);
    SDL_FreeSurface(smallLetterBank);
    SDL_FreeSurface(numberBank);
    closeWindow();
    return 0;
}
