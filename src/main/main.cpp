// Wordtanglery: start-up in a fixed order, the game, and shutdown.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <ctime>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/effects.h"
#include "display/glyphs.h"
#include "display/overlay.h"
#include "display/text.h"
#include "display/tiles.h"
#include "display/window.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/datatree.h"
#include "env/sounds.h"
#include "env/texts.h"
#include "game/hold.h"
#include "game/loop.h"
#include "game/setup.h"
#include "main/commandline.h"
#include "platform/composetable.h"
#include "platform/descriptors.h"
#include "platform/displayloss.h"
#include "platform/report.h"
#include "platform/videodriver.h"

namespace {

constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_CHANNELS = 1;
constexpr int AUDIO_BUFFER = 256;

}  // namespace

int main(int argc, char** argv) {
    openStandardDescriptors();
    ignoreBrokenPipes();
    if (answerInfoOption(argc, argv, WT_INSTALLED_DATA_DIR)) return 0;
    settleDataTree(WT_INSTALLED_DATA_DIR);

    srand(static_cast<unsigned>(time(nullptr)));
    chooseDataDir(argc, argv);
    noteUnknownLanguage(argc, argv);
    finishDataDir();
    loadTexts();

    WordTree wordTree;
    SeedList seeds;
    if (wordTreeLoad(&wordTree, &seeds, joinDataPath(WORD_LIST_FILE)) == 0) {
        fatalError("failed to open word list file");
    }

    prepareWindow();
    skipComposeTable();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        fatalError("Unable to init SDL: %s", SDL_GetError());
    }
    atexit(SDL_Quit);
    endOnDisplayLoss();
    // Left to itself without a display, SDL runs on a driver that shows no
    // window: a game nobody can see must not start.
    char videoDriver[32] = "";
    if (videoUnseen(SDL_VideoDriverName(videoDriver, sizeof videoDriver))) {
        fatalError(
            "Unable to set 800x600 video: no display to show a window on (SDL chose its %s driver)",
            videoDriver);
    }

    SDL_Surface* screen = openWindow();
    if (screen == nullptr) {
        fatalError("Unable to set 800x600 video: %s", SDL_GetError());
    }
    // Without its font the game plays on without its texts; it is opened
    // when the first text is shown.
    useTextFont(GAME_FONT_FILE, GAME_BOLD_FONT_FILE);

    if (Mix_OpenAudio(AUDIO_RATE, AUDIO_S16LSB, AUDIO_CHANNELS, AUDIO_BUFFER) != 0) {
        // The dialog keeps its short text; a terminal also gets the cause
        // (no device, one in use, no memory) and the way to play anyway.
        const char* cause = Mix_GetError();
        reportError("cannot open the sound device: %s",
                    cause[0] != '\0' ? cause : "no reason given");
        reportError("to play without sound: SDL_AUDIODRIVER=dummy wordtanglery");
        fatalError("unable to open audio!");
    }

    loadSounds(&soundList);

    // A glyph image that fails to load leaves its glyphs blank.
    loadGlyphBanks();

    readButtonConfig(joinDataPath("config.ini"));

    AnswerEntry* answerList = nullptr;
    Tile* tileList = nullptr;
    // The player may quit while the first game's seed is sought.
    if (startGame(&answerList, &wordTree, &seeds, screen, &tileList) == 1) {
        startHolds();
        runGameLoop(&answerList, &wordTree, &seeds, screen, &tileList);
    }

    Mix_CloseAudio();
    freeSounds(&soundList);
    wordTreeFree(&wordTree);
    seedListFree(&seeds);
    freeTiles(&tileList);
    endEffects();
    answerListFree(&answerList);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(letterBank);
    SDL_FreeSurface(smallLetterBank);
    SDL_FreeSurface(numberBank);
    freeOverlays();
    closeTextFont();
    closeWindow();
    return 0;
}
