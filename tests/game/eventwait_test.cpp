#include "game/eventwait.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <vector>

#include "game/loop.h"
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

// The timer's frame, pushed from its own thread into SDL 1.2's queue, ends
// the wait: armed ahead, or fired before the wait began.
TEST_F(EventWaitTest, TheArmedFrameEndsTheWait) {
    for (Uint32 delay : {MOVING_FRAME_MS, RESTING_FRAME_MS, Uint32{0}}) {
        SDL_TimerID timer = SDL_AddTimer(delay, frameTick, nullptr);
        ASSERT_NE(timer, nullptr);
        Uint32 due = SDL_GetTicks() + delay;
        if (delay == 0) SDL_Delay(MOVING_FRAME_MS);
        SDL_Event event{};
        EXPECT_EQ(waitForEvent(&event, true, due), 1);
        EXPECT_EQ(event.type, SDL_USEREVENT) << delay << " ms";
        SDL_RemoveTimer(timer);
    }
}

}  // namespace
