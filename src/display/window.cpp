#include "display/window.h"

#include <cstdio>
#include <cstdlib>

#include "display/colourkey.h"
#include "display/glyphs.h"
#include "display/screen.h"
#include "display/windowupdate.h"
#include "platform/sdl2.h"

namespace {

// SDL2's display query, declared here because no SDL2 header is included:
// an SDL_Rect of four ints.
struct Sdl2Rect {
    int x, y, w, h;
};
using GetDisplayUsableBounds = int (*)(int displayIndex, Sdl2Rect* rect);
constexpr const char* SCALING_VARIABLE = "SDL12COMPAT_WINDOW_SCALING";

struct Window {
    SDL_Surface* icon = nullptr;
    int fullScreen = 0;
    int returnHeld = 0;  // the Return of an Alt+Return is down
};

Window window;

// The first display's area that windows may use (without panels and
// docks), from the SDL2 that sdl12-compat runs on. 0 under the classic
// SDL 1.2, which brings no SDL2 and cannot scale.
int usableScreenArea(int* w, int* h) {
    auto query = loadedSdl2Function<GetDisplayUsableBounds>("SDL_GetDisplayUsableBounds");
    Sdl2Rect area{};
    int found = query != nullptr && query(0, &area) == 0 && area.w > 0 && area.h > 0;
    if (found) {
        *w = area.w;
        *h = area.h;
    }
    return found;
}

// The player's own scale wins; otherwise the largest that fits the screen.
void chooseWindowScale() {
    const char* own = getenv(SCALING_VARIABLE);
    if (own != nullptr && own[0] != '\0') return;
    int usableW = 0;
    int usableH = 0;
    if (!usableScreenArea(&usableW, &usableH)) return;
    char scale[16];
    snprintf(scale, sizeof scale, "%d",
             windowScaleFor(usableW, usableH, WINDOW_FRAME_W, WINDOW_FRAME_H));
    setenv(SCALING_VARIABLE, scale, 1);
}

// The window's own icon, from the top of the data tree; magenta shows the
// desktop through. Must be set before the video mode.
void setWindowIcon() {
    window.icon = loadBmpFile("icon.bmp");
    if (window.icon == nullptr) return;
    setMagentaKey(window.icon);
    SDL_WM_SetIcon(window.icon, nullptr);
}

bool isWindowKey(const SDL_keysym& key) {
    return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

int windowScaleFor(int usableW, int usableH, int frameW, int frameH) {
    int scale = 1;
    while ((scale + 1) * SCREEN_W + frameW <= usableW && (scale + 1) * SCREEN_H + frameH <= usableH)
        ++scale;
    return scale;
}

void prepareWindow() {
    // SDL2 would otherwise present this 16-bit 2D window through OpenGL:
    // about 90 MB more memory and more CPU at rest, for nothing the game
    // draws. The classic SDL 1.2 ignores these.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // A scaled picture keeps its pixels sharp.
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    // The window's class names the game to desktops, so a menu entry's
    // StartupWMClass can find the window it started.
    setenv("SDL_VIDEO_X11_WMCLASS", "wordtanglery", 0);
}

SDL_Surface* openWindow() {
    setWindowIcon();
    chooseWindowScale();
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SCREEN_FLAGS);
    if (screen == nullptr) return nullptr;
    SDL_WM_SetCaption("Wordtanglery", "WORDTANGLERY");
    window.fullScreen = 0;
    return screen;
}

void closeWindow() {
    SDL_FreeSurface(window.icon);
    window.icon = nullptr;
}

int onWindowKey(const SDL_Event* event, SDL_Surface* screen) {
    // On the press, as desktops do: by the release of Return, Alt may
    // already be up. The release of that Return is the window's too, or it
    // would try the guess.
    if (event->type == SDL_KEYUP && event->key.keysym.sym == SDLK_RETURN && window.returnHeld) {
        window.returnHeld = 0;
        return 1;
    }
    if (event->type != SDL_KEYDOWN || !isWindowKey(event->key.keysym)) return 0;
    if (event->key.keysym.sym == SDLK_RETURN) window.returnHeld = 1;
    // sdl12-compat keeps the 800 x 600 screen and lets SDL2 scale it to the
    // desktop's full screen and back to the window at its old size.
    if (SDL_WM_ToggleFullScreen(screen) == 1) window.fullScreen = !window.fullScreen;
    // The window's picture is new everywhere.
    markScreenChanged();
    return 1;
}

int windowFullScreen() { return window.fullScreen; }
