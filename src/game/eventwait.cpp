#include "game/eventwait.h"

#include <dlfcn.h>

#include <cstdint>

namespace {

// SDL2's functions, declared here because no SDL2 header is included.
using Sdl2WaitEventTimeout = int (*)(void* event, int timeout);
using Sdl2WasInit = uint32_t (*)(uint32_t flags);
constexpr uint32_t SDL2_INIT_VIDEO = 0x20;
constexpr const char* SDL2_LIBRARY = "libSDL2-2.0.so.0";

// Sleeps in SDL2 between looks into SDL 1.2's queue; -1 when this SDL2 does
// not run our video (then SDL 1.2 has some other SDL2 beside it).
int sleepUntilEvent(void* library, SDL_Event* event, Uint32 frameDue) {
    auto wasInit = reinterpret_cast<Sdl2WasInit>(dlsym(library, "SDL_WasInit"));
    auto wait = reinterpret_cast<Sdl2WaitEventTimeout>(dlsym(library, "SDL_WaitEventTimeout"));
    if (wasInit == nullptr || wait == nullptr || (wasInit(SDL2_INIT_VIDEO) & SDL2_INIT_VIDEO) == 0)
        return -1;
    for (;;) {
        // SDL 1.2's own pump moves SDL2's events into its queue, where the
        // timer's frame waits, and also shows what the last frame drew:
        // without it the window may lag behind the screen.
        if (SDL_PollEvent(event) == 1) return 1;
        // The frame timer fires on its own thread at about the due tick: a
        // millisecond more lets it push first; past it, look every
        // millisecond until it has.
        auto untilDue = static_cast<Sint32>(frameDue - SDL_GetTicks());
        // With a null event SDL2 only waits, leaving what came in its queue.
        wait(nullptr, untilDue < 0 ? 1 : untilDue + 1);
    }
}

}  // namespace

int waitForEvent(SDL_Event* event, bool frameArmed, Uint32 frameDue) {
    // Only an SDL2 already loaded, by sdl12-compat: looked up at each wait,
    // which costs far less than the wake-up itself.
    void* library = frameArmed ? dlopen(SDL2_LIBRARY, RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    int got = library != nullptr ? sleepUntilEvent(library, event, frameDue) : -1;
    if (library != nullptr) dlclose(library);
    return got >= 0 ? got : SDL_WaitEvent(event);
}
