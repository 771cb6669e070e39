#include "display/window.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <SDL_syswm.h>

#include "display/colourkey.h"
#include "display/glyphs.h"
#include "display/screen.h"
#include "display/sdl2video.h"
#include "display/sharpscale.h"
#include "display/windowupdate.h"
#include "platform/report.h"
#include "platform/userfiles.h"
#include "platform/xscreen.h"

namespace {

constexpr const char* SCALING_VARIABLE = "SDL12COMPAT_WINDOW_SCALING";
constexpr int FIT_CHECKS = 10;

struct GameWindow {
    SDL_Surface* icon = nullptr;
    int fullScreen = 0;
    int returnHeld = 0;  // the Return of an Alt+Return is down
    WindowSize usable;   // the screen's usable area last seen
    int usableX = 0;     // and its corner
    int usableY = 0;
    WindowSize asked;   // the size last given by the game itself
    WindowSize chosen;  // the last size the player gave the window
    // Full screen made by the game itself where no window manager does it:
    // the window over the whole screen, and where it was before.
    bool coversScreen = false;
    int beforeX = 0;
    int beforeY = 0;
    WindowSize beforeSize;
    int fitChecks = 0;          // passes left to look at a new fit again
    bool wasMaximised = false;  // before full screen
};

GameWindow window;

// The screen's usable area, asked of X now (SDL2 keeps what it saw at
// start), else of SDL2 (Wayland); false when neither knows.
bool findUsableArea(const Sdl2Video* v) {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    if (xUsableArea(&x, &y, &w, &h) == 0) {
        Sdl2Rect area{};
        if (v->getDisplayUsableBounds(0, &area) != 0) return false;
        x = area.x;
        y = area.y;
        w = area.w;
        h = area.h;
    }
    if (w <= 0 || h <= 0) return false;
    window.usable = WindowSize{w, h};
    window.usableX = x;
    window.usableY = y;
    return true;
}

// What the window's frame takes: at least what frames usually take, so the
// first size and a refit agree, more where the window manager's frame is
// larger once the window is shown; nothing without a window manager.
// `corner` gets the frame's left and top, where the picture starts in it.
WindowSize windowFrame(bool shown, WindowSize* corner) {
    *corner = WindowSize{};
    if (xWindowManagerRuns() == 0) return WindowSize{0, 0};
    WindowSize frame{WINDOW_FRAME_W, WINDOW_FRAME_H};
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (shown && SDL_GetWMInfo(&info) == 1 && info.subsystem == SDL_SYSWM_X11 &&
        xFrameExtents(info.info.x11.window, &left, &right, &top, &bottom) == 1) {
        *corner = WindowSize{left, top};
        if (left + right > frame.w) frame.w = left + right;
        if (top + bottom > frame.h) frame.h = top + bottom;
    }
    return frame;
}

// The size kept from the last run, when it still fits the screen.
bool rememberedSize(WindowSize* size) {
    char text[32];
    if (readUserFile(WINDOW_SIZE_FILE, text, sizeof text, USER_CONFIG) < 0) return false;
    WindowSize kept;
    if (parseWindowSize(text, &kept) == 0) return false;
    // The frame it had is not known; the window itself must fit.
    if (!windowFits(kept, window.usable, WindowSize{0, 0})) return false;
    *size = kept;
    return true;
}

// The first size: the player's own scale where it is usable, else the
// size kept from the last run, else the largest that fits the screen.
// Sets the scale sdl12-compat opens the window at; returns the size the
// window is to have after that (0 x 0: the scale's own).
WindowSize chooseFirstSize(const Sdl2Video* v) {
    if (!findUsableArea(v)) return WindowSize{};
    WindowSize corner;
    WindowSize frame = windowFrame(false, &corner);
    WindowSize fitted = fittedWindowSize(window.usable, frame);
    char scale[32];
    scalingTextFor(fitted, scale, sizeof scale);
    const char* own = getenv(SCALING_VARIABLE);
    if (own != nullptr && own[0] != '\0') {
        char why[256];
        if (playerScalingUsable(own, window.usable, frame, why, sizeof why) == 1)
            return WindowSize{};
        reportError("%s: using %dx%d (scale %.3g) instead", why, fitted.w, fitted.h,
                    static_cast<double>(fitted.w) / SCREEN_W);
        setenv(SCALING_VARIABLE, scale, 1);
        return WindowSize{};
    }
    WindowSize kept;
    setenv(SCALING_VARIABLE, scale, 1);
    if (!rememberedSize(&kept)) return WindowSize{};
    window.chosen = kept;
    return kept;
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

void resizeWindow(const Sdl2Video* v, SDL_Window* shown, WindowSize size) {
    window.asked = size;
    v->setWindowSize(shown, size.w, size.h);
}

// Without a window manager nobody makes a window full screen: SDL2 would
// take the screen's size for the window's and show a cropped picture. The
// game covers the screen with the window itself, and puts it back.
void switchCover(const Sdl2Video* v, SDL_Window* shown) {
    if (!window.coversScreen) {
        if (!findUsableArea(v)) return;
        v->getWindowPosition(shown, &window.beforeX, &window.beforeY);
        v->getWindowSize(shown, &window.beforeSize.w, &window.beforeSize.h);
        v->setWindowPosition(shown, window.usableX, window.usableY);
        resizeWindow(v, shown, window.usable);
    } else {
        v->setWindowPosition(shown, window.beforeX, window.beforeY);
        resizeWindow(v, shown, window.beforeSize);
    }
    window.coversScreen = !window.coversScreen;
    window.fullScreen = window.coversScreen ? 1 : 0;
}

void switchFullScreen(SDL_Surface* screen) {
    const Sdl2Video* v = sdl2Video();
    SDL_Window* shown = sdl2GameWindow();
    if (shown != nullptr && (window.coversScreen || xWindowManagerRuns() == 0)) {
        switchCover(v, shown);
        return;
    }
    bool maximised = shown != nullptr && (v->getWindowFlags(shown) & SDL2_WINDOW_MAXIMIZED) != 0;
    WindowSize size;
    if (shown != nullptr) v->getWindowSize(shown, &size.w, &size.h);
    // sdl12-compat keeps the 800 x 600 screen and lets SDL2 scale it to the
    // desktop's full screen and back to the window at its old size; SDL2
    // forgets that it was maximised.
    if (SDL_WM_ToggleFullScreen(screen) != 1) return;
    window.fullScreen = !window.fullScreen;
    if (window.fullScreen) {
        window.wasMaximised = maximised;
        window.beforeSize = size;
        return;
    }
    // The window coming back at its size is no size of the player's.
    window.asked = window.beforeSize;
    if (window.wasMaximised) v->maximizeWindow(shown);
    window.wasMaximised = false;
}

// A resize the game did not ask for is the player's (dragged, or the
// window manager's maximise): the window's plain size is kept for the next
// start, a maximised one is not.
void onResize(const SDL_ResizeEvent& resize) {
    const Sdl2Video* v = sdl2Video();
    SDL_Window* shown = sdl2GameWindow();
    WindowSize size{resize.w, resize.h};
    bool ours = size.w == window.asked.w && size.h == window.asked.h;
    window.asked = WindowSize{};
    if (ours || window.fullScreen || v == nullptr || shown == nullptr) return;
    if ((v->getWindowFlags(shown) & (SDL2_WINDOW_MAXIMIZED | SDL2_WINDOW_FULLSCREEN)) != 0) return;
    window.chosen = size;
}

}  // namespace

void prepareWindow() {
    // SDL2 would otherwise present this 16-bit 2D window through OpenGL:
    // about 90 MB more memory and more CPU at rest, for nothing the game
    // draws. The classic SDL 1.2 ignores these.
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    setenv("SDL_RENDER_DRIVER", "software", 0);
    // A whole scale keeps its pixels square; others are drawn sharp here
    // (display/sharpscale.h).
    setenv("SDL12COMPAT_SCALE_METHOD", "nearest", 0);
    // The window's class names the game to desktops, so a menu entry's
    // StartupWMClass can find the window it started.
    setenv("SDL_VIDEO_X11_WMCLASS", "wordtanglery", 0);
}

SDL_Surface* openWindow() {
    setWindowIcon();
    const Sdl2Video* v = sdl2Video();
    WindowSize kept = v != nullptr ? chooseFirstSize(v) : WindowSize{};
    SDL_Surface* screen = SDL_SetVideoMode(SCREEN_W, SCREEN_H, SCREEN_BPP, SCREEN_FLAGS);
    if (screen == nullptr) return nullptr;
    SDL_WM_SetCaption("Wordtanglery", "WORDTANGLERY");
    window.fullScreen = 0;
    SDL_Window* shown = sdl2GameWindow();
    if (shown != nullptr) {
        // SDL 1.2's own resizable window would ask the game to draw a
        // larger screen; this one keeps the 800 x 600 picture and SDL2
        // scales it to whatever size the window has.
        v->setWindowResizable(shown, 1);
        v->setWindowMinimumSize(shown, MIN_WINDOW_W, MIN_WINDOW_H);
        if (kept.w > 0) resizeWindow(v, shown, kept);
    }
    return screen;
}

void closeWindow() {
    if (window.chosen.w > 0) {
        char text[32];
        int length = formatWindowSize(window.chosen, text, sizeof text);
        if (length > 0)
            writeUserFile(WINDOW_SIZE_FILE, text, static_cast<size_t>(length), USER_CONFIG);
    }
    endSharpScale();
    xScreenClose();
    SDL_FreeSurface(window.icon);
    window = GameWindow{};
}

int onWindowEvent(const SDL_Event* event, SDL_Surface* screen) {
    if (event->type == SDL_VIDEORESIZE) {
        onResize(event->resize);
        // The window's picture is new everywhere.
        markScreenChanged();
        return 1;
    }
    // On the press, as desktops do: by the release of Return, Alt may
    // already be up. The release of that Return is the window's too, or it
    // would try the guess.
    if (event->type == SDL_KEYUP && event->key.keysym.sym == SDLK_RETURN && window.returnHeld) {
        window.returnHeld = 0;
        return 1;
    }
    if (event->type != SDL_KEYDOWN || !isWindowKey(event->key.keysym)) return 0;
    if (event->key.keysym.sym == SDLK_RETURN) window.returnHeld = 1;
    switchFullScreen(screen);
    markScreenChanged();
    return 1;
}

int windowFitPending() { return window.fitChecks > 0 ? 1 : 0; }

void followScreen() {
    bool changed = xScreenChanged() == 1;
    if (!changed && window.fitChecks == 0) return;
    if (window.fitChecks > 0) --window.fitChecks;
    const Sdl2Video* v = sdl2Video();
    SDL_Window* shown = sdl2GameWindow();
    WindowSize before = window.usable;
    if (shown == nullptr || !findUsableArea(v)) return;
    if (changed && before.w == window.usable.w && before.h == window.usable.h) return;
    // Full screen and maximised windows follow the screen by themselves.
    if (window.fullScreen ||
        (v->getWindowFlags(shown) & (SDL2_WINDOW_MAXIMIZED | SDL2_WINDOW_FULLSCREEN)) != 0)
        return;
    WindowSize corner;
    WindowSize frame = windowFrame(true, &corner);
    WindowSize now;
    v->getWindowSize(shown, &now.w, &now.h);
    bool fits = windowFits(now, window.usable, frame);
    if (fits && (window.chosen.w > 0 || !changed)) return;
    WindowSize fitted = fittedWindowSize(window.usable, frame);
    traceLog("window fitted to %dx%d: the screen's usable area is %dx%d, the frame %dx%d", fitted.w,
             fitted.h, window.usable.w, window.usable.h, frame.w, frame.h);
    window.chosen = WindowSize{};
    // Centred, its frame too: SDL2 places the picture's corner.
    v->setWindowPosition(shown,
                         window.usableX + (window.usable.w - fitted.w - frame.w) / 2 + corner.w,
                         window.usableY + (window.usable.h - fitted.h - frame.h) / 2 + corner.h);
    resizeWindow(v, shown, fitted);
    // A window manager may frame a window that filled the screen more
    // thinly: the fit is looked at again over the next passes.
    if (changed) window.fitChecks = FIT_CHECKS;
}

int windowFullScreen() { return window.fullScreen; }
