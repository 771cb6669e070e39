// Wordtanglery: start-up in a fixed order, the game, and shutdown.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <ctime>

#include "dict/wordtree.h"
#include "display/glyphs.h"
#include "env/datadir.h"
#include "platform/report.h"

namespace {

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;
constexpr int SCREEN_BPP = 16;
constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_CHANNELS = 1;
constexpr int AUDIO_BUFFER = 256;

[[noreturn]] void failStartup() { exit(1); }

SDL_Surface* loadGlyphs(const char* relativeName) { return loadBmpFile(joinDataPath(relativeName)); }

// The window shows its first picture and stays until the player closes it.
void waitForClose(SDL_Surface* screen) {
    SDL_Flip(screen);
    SDL_Event event;
    while (SDL_WaitEvent(&event) == 1) {
        if (event.type == SDL_QUIT) return;
    }
}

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

    letterBank = loadGlyphs("images/letterBank.bmp");
    smallLetterBank = loadGlyphs("images/smallLetterBank.bmp");
    numberBank = loadGlyphs("images/numberBank.bmp");

    waitForClose(screen);

    Mix_CloseAudio();
    wordTreeFree(wordTree);
    SDL_FreeSurface(screen);
    SDL_FreeSurface(letterBank);
    SDL_FreeSurface(smallLetterBank);
    SDL_FreeSurface(numberBank);
    return 0;
}
