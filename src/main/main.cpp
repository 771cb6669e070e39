// Wordtanglery: start-up in a fixed order, the game, and shutdown.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <ctime>

#include "anagram/answers.h"
#include "dict/wordtree.h"
#include "display/glyphs.h"
#include "display/screen.h"
#include "display/tiles.h"
#include "env/buttons.h"
#include "env/datadir.h"
#include "env/datatree.h"
#include "env/sounds.h"
#include "game/loop.h"
#include "game/setup.h"
#include "main/commandline.h"
#include "platform/composetable.h"
#include "platform/displayloss.h"
#include "platform/report.h"
#include "platform/videodriver.h"

namespace {

constexpr int AUDIO_RATE = 22050;
constexpr int AUDIO_CHANNELS = 1;
constexpr int AUDIO_BUFFER = 256;

// Under sdl12-compat (SDL 1.2 on SDL2), SDL2 would otherwise present this
// 16-bit 2D window through OpenGL: about 90 MB more memory and more CPU at
// rest, for nothing the game draws. A player's own setting still wins; the
// classic SDL 1.2 ignores both.
void preferSoftwarePresentation() {
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
}

// The window's class names the game to desktops, so a menu entry's
// StartupWMClass can find the window it started.
void nameWindowClass() { setenv("SDL_VIDEO_X11_WMCLASS", "wordtanglery", 0); }

// The window's own icon, from the top of the data tree; magenta shows the
// desktop through. Must be set before the video mode.
SDL_Surface* setWindowIcon() {
    SDL_Surface* icon = loadBmpFile("icon.bmp");
    if (icon == nullptr) return nullptr;
    SDL_SetColorKey(icon, SDL_SRCCOLORKEY, SDL_MapRGB(icon->format, 255, 0, 255));
    SDL_WM_SetIcon(icon, nullptr);
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    if (answerInfoOption(argc, argv, WT_INSTALLED_DATA_DIR)) return 0;
    settleDataTree(WT_INSTALLED_DATA_DIR);

    srand(static_cast<unsigned>(time(nullptr)));
    chooseDataDir(argc, argv);
    finishDataDir();

    WordTreeNode* wordTree = nullptr;
    if (wordTreeLoad(&wordTree, joinDataPath(WORD_LIST_FILE)) == 0) {
        fatalError("failed to open word list file");
    }

    preferSoftwarePresentation();
    nameWindowClass();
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

    SDL_Surface* windowIcon = setWindowIcon();
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SCREEN_FLAGS);
    if (screen == nullptr) {
        fatalError("Unable to set 800x600 video: %s", SDL_GetError());
    }
    SDL_WM_SetCaption("Wordtanglery", "WORDTANGLERY");

    if (Mix_OpenAudio(AUDIO_RATE, AUDIO_S16LSB, AUDIO_CHANNELS, AUDIO_BUFFER) != 0) {
        fatalError("unable to open audio!");
    }

    loadSounds(&soundList);

    // A glyph image that fails to load leaves its glyphs blank.
    loadGlyphBanks();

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
    SDL_FreeSurface(windowIcon);
    return 0;
}
