#include "game/eventwait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "support/sdl_session.h"

namespace {

// Far enough ahead that a wait sleeping until it would be plain to see.
constexpr Uint32 DISTANT_MS = 2000;

// A wait that never ends fails the run instead of hanging it.
constexpr Uint32 WATCHDOG_MS = 20000;

Uint32 endHungWait(Uint32, void*) {
    fprintf(stderr, "the wait did not end within %u ms\n", WATCHDOG_MS);
    _exit(1);
}

struct EventWaitTest : testing::Test {
    VideoSession video;
    SDL_TimerID watchdog = nullptr;

    void SetUp() override {
        ASSERT_NE(video.screen, nullptr);
        SDL_Event event;
        while (SDL_PollEvent(&event) == 1) {}
        watchdog = SDL_AddTimer(WATCHDOG_MS, endHungWait, nullptr);
        ASSERT_NE(watchdog, nullptr);
    }

    void TearDown() override { SDL_RemoveTimer(watchdog); }
};

// What is queued comes out at once and in its order, the frame among the
// input as it was pushed, whether or not a frame is armed.
TEST_F(EventWaitTest, QueuedEventsComeInTheirOrderWithoutWaiting) {
    const std::vector<Uint8> pushed = {SDL_KEYUP,       SDL_USEREVENT, SDL_MOUSEBUTTONDOWN,
                                       SDL_VIDEOEXPOSE, SDL_KEYUP,     SDL_QUIT};
    for (bool frameArmed : {true, false}) {
        for (Uint8 type : pushed) {
            SDL_Event event{};
            event.type = type;
            ASSERT_EQ(SDL_PushEvent(&event), 0);
        }
        Uint32 due = SDL_GetTicks() + DISTANT_MS;
        std::vector<Uint8> taken;
        SDL_Event event;
        while (taken.size() < pushed.size() && waitForEvent(&event, frameArmed, due) == 1)
            taken.push_back(event.type);
        EXPECT_EQ(taken, pushed) << (frameArmed ? "frame armed" : "no frame armed");
        EXPECT_LT(static_cast<Sint32>(SDL_GetTicks() - due), 0) << "waited for the frame";
    }
}

// With nothing queued, a timed wait ends at its tick, not before, and
// takes no event.
TEST_F(EventWaitTest, ATimedWaitEndsAtItsTick) {
    for (Uint32 delay : {Uint32{0}, Uint32{1}, Uint32{30}}) {
        Uint32 due = SDL_GetTicks() + delay;
        SDL_Event event{};
        EXPECT_EQ(waitForEvent(&event, true, due), 0) << delay << " ms";
        EXPECT_GE(static_cast<Sint32>(SDL_GetTicks() - due), 0) << delay << " ms";
    }
}

Uint32 pushQuit(Uint32, void*) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    return 0;
}

// An event pushed from another thread into SDL 1.2's queue, which does not
// wake SDL2, is still taken by a wait with nothing due, and by one due
// far ahead: the wait looks into the queue now and then.
TEST_F(EventWaitTest, AnEventPushedFromAnotherThreadEndsTheWait) {
    for (bool timed : {false, true}) {
        SDL_TimerID timer = SDL_AddTimer(50, pushQuit, nullptr);
        ASSERT_NE(timer, nullptr);
        Uint32 due = SDL_GetTicks() + 5 * QUEUE_LOOK_MS;
        SDL_Event event{};
        EXPECT_EQ(waitForEvent(&event, timed, due), 1);
        EXPECT_EQ(event.type, SDL_QUIT);
        EXPECT_LT(static_cast<Sint32>(SDL_GetTicks() - due), 0);
        SDL_RemoveTimer(timer);
    }
}

}  // namespace
