#include "game/eventwait.h"

#include <cstdint>

#include "platform/sdl2.h"

namespace {

// SDL2's functions, declared here because no SDL2 header is included.
using Sdl2WaitEventTimeout = int (*)(void* event, int timeout);
using Sdl2WasInit = uint32_t (*)(uint32_t flags);
constexpr uint32_t SDL2_INIT_VIDEO = 0x20;

// Sleeps in SDL2 between looks into SDL 1.2's queue; -1 when no SDL2 is loaded or it does
// not run our video (then SDL 1.2 has some other SDL2 beside it).
int sleepUntilEvent(SDL_Event* event, Uint32 frameDue) {
    auto wasInit = loadedSdl2Function<Sdl2WasInit>("SDL_WasInit");
    auto wait = loadedSdl2Function<Sdl2WaitEventTimeout>("SDL_WaitEventTimeout");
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
    // Looked up at each wait, which costs far less than the wake-up itself.
    int got = frameArmed ? sleepUntilEvent(event, frameDue) : -1;
    return got >= 0 ? got : SDL_WaitEvent(event);
}
