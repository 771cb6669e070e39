// Wordtanglery: start-up in a fixed order, the game, and shutdown.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <ctime>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/glyphs.h"
#include "display/tiles.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/sounds.h"
#include "game/loop.h"
#include "game/setup.h"
#include "platform/report.h"

namespace {

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int SCREEN_BPP = 16;
constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_CHANNELS = 1;
constexpr int AUDIO_BUFFER = 256;

[[noreturn]] void failStartup() { exit(1); }

// Under sdl12-compat (SDL 1.2 on SDL2), SDL2 would otherwise present this
// 16-bit 2D window through OpenGL: about 90 MB more memory and more CPU at
// rest, for nothing the game draws. A player's own setting still wins; the
// classic SDL 1.2 ignores both.
void preferSoftwarePresentation() {
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

SDL_Surface* loadGlyphs(const char* relativeName) { return loadBmpFile(joinDataPath(relativeName)); }

}  // namespace

int main(int argc, char** argv) {
    srand(static_cast<unsigned>(time(nullptr)));
    chooseDataDir(argc, argv);
    finishDataDir();

    WordTreeNode* wordTree = nullptr;
    if (wordTreeLoad(&wordTree, joinDataPath("wordlist.txt")) == 0) {
        reportError("failed to open word list file");
        failStartup();
    }

    preferSoftwarePresentation();
    if (SDL_Init(SDL_INIT_TIMER | SDL_INIT_AUDIO | SDL_INIT_VIDEO) < 0) {
        reportError("Unable to init SDL: %s", SDL_GetError());
        failStartup();
    }
    atexit(SDL_Quit);

    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SDL_HWSURFACE | SDL_DOUBLEBUF);
    if (screen == nullptr) {
        reportError("Unable to set 800x600 video: %s", SDL_GetError());
        failStartup();
    }
    SDL_WM_SetCaption("Wordtanglery", "WORDTANGLERY");

    if (Mix_OpenAudio(AUDIO_RATE, AUDIO_S16LSB, AUDIO_CHANNELS, AUDIO_BUFFER) != 0) {
        reportError("unable to open audio!");
        failStartup();
    }

    loadSounds(&soundList);

    // A glyph image that fails to load leaves its glyphs blank.
    letterBank = loadGlyphs("images/letterBank.bmp");
    smallLetterBank = loadGlyphs("images/smallLetterBank.bmp");
    numberBank = loadGlyphs("images/numberBank.bmp");

    readButtonConfig(joinDataPath("config.ini"));

    AnswerEntry* answerList = nullptr;
    Tile* tileList = nullptr;
    startGame(&answerList, wordTree, screen, &tileList);
    runGameLoop(&answerList, wordTree, screen, &tileList);

    Mix_CloseAudio();
    freeSounds(&soundList);
    wordTreeFree(wordTree);
    freeTiles(&tileList);
    answerListFree(&answerList);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(letterBank);
    SDL_FreeSurface(smallLetterBank);
    SDL_FreeSurface(numberBank);
    return 0;
}
