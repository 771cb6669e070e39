#include "game/eventwait.h"

#include <cstdint>

#include "platform/sdl2.h"

namespace {

// SDL2's functions, declared here because no SDL2 header is included.
using Sdl2WaitEventTimeout = int (*)(void* event, int timeout);
using Sdl2WasInit = uint32_t (*)(uint32_t flags);
constexpr uint32_t SDL2_INIT_VIDEO = 0x20;

// How often the classic SDL 1.2, which has no wait that ends at a time,
// looks into its queue: its own SDL_WaitEvent looks as often.
constexpr Sint32 CLASSIC_LOOK_MS = 10;

// SDL2's wait, or null when no SDL2 is loaded or it does not run our video
// (then SDL 1.2 has some other SDL2 beside it). Looked up at each wait,
// which costs far less than the wake-up itself.
Sdl2WaitEventTimeout sdl2Wait() {
    auto wasInit = loadedSdl2Function<Sdl2WasInit>("SDL_WasInit");
    auto wait = loadedSdl2Function<Sdl2WaitEventTimeout>("SDL_WaitEventTimeout");
    if (wasInit == nullptr || wait == nullptr || (wasInit(SDL2_INIT_VIDEO) & SDL2_INIT_VIDEO) == 0)
        return nullptr;
    return wait;
}

}  // namespace

int waitForEvent(SDL_Event* event, bool timed, Uint32 due) {
    Sdl2WaitEventTimeout wait = sdl2Wait();
    for (;;) {
        // SDL 1.2's own pump moves SDL2's events into its queue, and also
        // shows what the last frame drew: without it the window may lag
        // behind the screen.
        if (SDL_PollEvent(event) == 1) return 1;
        Sint32 untilDue = QUEUE_LOOK_MS;
        if (timed) {
            untilDue = static_cast<Sint32>(due - SDL_GetTicks());
            if (untilDue <= 0) return 0;
            if (untilDue > static_cast<Sint32>(QUEUE_LOOK_MS)) untilDue = QUEUE_LOOK_MS;
        }
        if (wait != nullptr) {
            // With a null event SDL2 only waits, leaving what came in its queue.
            wait(nullptr, untilDue);
        } else {
            SDL_Delay(untilDue < CLASSIC_LOOK_MS ? untilDue : CLASSIC_LOOK_MS);
        }
    }
}
