#include "display/window.h"

#include <gtest/gtest.h>

#include "display/display_fixture.h"
#include "support/events.h"

namespace {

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
        EXPECT_EQ(onWindowEvent(&event, screen), c.taken)
            << "event " << int{c.type} << ", key " << c.sym << " with " << c.mod;
    }
    EXPECT_EQ(windowFullScreen(), fullScreenBefore) << "switched an even number of times";
}

}  // namespace
