#include "display/window.h"

#include <gtest/gtest.h>

#include "display/display_fixture.h"
#include "support/events.h"

namespace {

// The whole-number scale that fits a usable screen area with the frame.
TEST(WindowScaleTest, LargestWholeScaleThatFitsWithItsFrame) {
    struct Case {
        int usableW, usableH;
        int expected;
    };
    const Case cases[] = {
        {1920, 1080, 1}, {1920, 1040, 1},  // 1600 x 1200 is too high
        {2560, 1440, 2}, {2560, 1400, 2},  // a panel leaves room
        {3840, 2160, 3}, {3840, 2112, 3}, {5120, 2880, 4},
        {1616, 1264, 2},                                    // exactly fits with the frame
        {1615, 1264, 1}, {1616, 1263, 1}, {2560, 1200, 1},  // the frame does not fit
        {800, 600, 1},   {640, 480, 1},   {0, 0, 1},
        {-5, -5, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowScaleFor(c.usableW, c.usableH, WINDOW_FRAME_W, WINDOW_FRAME_H), c.expected)
            << c.usableW << "x" << c.usableH;
    }
    EXPECT_EQ(windowScaleFor(2400, 1800, 0, 0), 3) << "no frame";
}

using WindowKeysTest = DisplayTest;

// A press of F11 or Alt+Return is the window's, and so is the release of
// that Return (Alt may be up by then); every other key stays the game's.
TEST_F(WindowKeysTest, OnlyTheFullScreenKeysAreTheWindows) {
    struct Case {
        Uint8 type;
        int sym;
        SDLMod mod;
        int taken;
    };
    const int fullScreenBefore = windowFullScreen();
    const Case cases[] = {
        {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1},      {SDL_KEYUP, SDLK_F11, KMOD_NONE, 0},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 1},   {SDL_KEYUP, SDLK_RETURN, KMOD_NONE, 1},
        {SDL_KEYUP, SDLK_RETURN, KMOD_NONE, 0},     {SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT, 1},
        {SDL_KEYUP, SDLK_RETURN, KMOD_RALT, 1},     {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0},
        {SDL_KEYUP, SDLK_RETURN, KMOD_NONE, 0},     {SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL, 0},
        {SDL_KEYDOWN, SDLK_F10, KMOD_NONE, 0},      {SDL_KEYDOWN, 'a', KMOD_LALT, 0},
        {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT, 0}, {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1},
        {SDL_MOUSEBUTTONDOWN, 0, KMOD_NONE, 0},
    };
    for (const Case& c : cases) {
        SDL_Event event = keyRelease(c.sym);
        event.type = c.type;
        event.key.keysym.mod = c.mod;
        EXPECT_EQ(onWindowKey(&event, screen), c.taken)
            << "event " << int{c.type} << ", key " << c.sym << " with " << c.mod;
    }
    EXPECT_EQ(windowFullScreen(), fullScreenBefore) << "switched an even number of times";
}

}  // namespace
