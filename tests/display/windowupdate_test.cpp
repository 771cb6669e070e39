#include "display/windowupdate.h"

#include <SDL.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

#include "display/display_fixture.h"
#include "display/panels.h"
#include "display/screen.h"

namespace {

// What the window shows, rebuilt from the two calls that hand the screen to
// it: SDL_Flip sends the whole screen, SDL_UpdateRects the listed areas. A
// picture drawn on the screen surface but never handed over is not seen.
struct WindowCopy {
    std::vector<Uint16> pixels = std::vector<Uint16>(SCREEN_W * SCREEN_H, 0);
    int depth = 0;      // SDL's own calls from inside one of these are not counted again
    int handovers = 0;  // calls that sent something to the window
};

WindowCopy window;

void sendToWindow(SDL_Surface* screen, const SDL_Rect& area) {
    if (screen->w != SCREEN_W || screen->h != SCREEN_H ||
        screen->format->BitsPerPixel != SCREEN_BPP)
        return;
    int left = std::max<int>(area.x, 0);
    int right = std::min<int>(area.x + area.w, SCREEN_W);
    if (right <= left) return;
    SDL_LockSurface(screen);
    for (int y = std::max<int>(area.y, 0); y < std::min<int>(area.y + area.h, SCREEN_H); ++y) {
        memcpy(&window.pixels[y * SCREEN_W + left],
               static_cast<Uint8*>(screen->pixels) + y * screen->pitch + left * 2,
               (right - left) * sizeof(Uint16));
    }
    SDL_UnlockSurface(screen);
}

template <typename Function>
Function sdlsOwn(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

// The game's code linked into this program calls these instead of SDL's;
// they note what reaches the window and then call SDL's own.
extern "C" int SDL_Flip(SDL_Surface* screen) {
    static auto flip = sdlsOwn<int (*)(SDL_Surface*)>("SDL_Flip");
    if (window.depth++ == 0) {
        sendToWindow(screen, SDL_Rect{0, 0, SCREEN_W, SCREEN_H});
        ++window.handovers;
    }
    int result = flip(screen);
    --window.depth;
    return result;
}

extern "C" void SDL_UpdateRects(SDL_Surface* screen, int count, SDL_Rect* areas) {
    static auto update = sdlsOwn<void (*)(SDL_Surface*, int, SDL_Rect*)>("SDL_UpdateRects");
    if (window.depth++ == 0) {
        for (int i = 0; i < count; ++i) sendToWindow(screen, areas[i]);
        ++window.handovers;
    }
    update(screen, count, areas);
    --window.depth;
}

namespace {

struct WindowTest : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        if (HasFatalFailure()) return;
        paintPattern(screen);
        makeGameTiles();
        // Whatever earlier tests left in the list, the window starts whole.
        markScreenChanged();
    }

    // The picture a frame should leave in the window: the screen with every
    // tile drawn at its place.
    std::vector<Uint16> pictureOfTheFrame() {
        SDL_Surface* copy = SDL_ConvertSurface(screen, screen->format, SDL_SWSURFACE);
        for (Tile* tile = tiles; tile != nullptr; tile = tile->next) drawTile(copy, tile);
        std::vector<Uint16> picture = snapshot(copy);
        SDL_FreeSurface(copy);
        return picture;
    }

    // Renders a frame; the number of window pixels that differ from it.
    int frameAndCountWrongPixels() {
        renderFrame(screen, &tiles, gameState.tileSpeed);
        return pixelsDiffering(window.pixels, pictureOfTheFrame());
    }

    std::vector<Uint16> windowArea(const Tile* tile) {
        std::vector<Uint16> area;
        for (int y = tile->y; y < tile->y + tile->h; ++y) {
            for (int x = tile->x; x < tile->x + tile->w; ++x)
                area.push_back(window.pixels[y * SCREEN_W + x]);
        }
        return area;
    }
};

// Only the changed areas are sent at each frame, so every change on the
// screen must be among them, or the window keeps the old picture.
TEST_F(WindowTest, EveryFrameLeavesTheWindowShowingTheFrame) {
    ASSERT_EQ(screen->flags & SDL_DOUBLEBUF, 0u) << "a flipped window would show everything anyway";
    for (int frame = 0; tilesMoving(&tiles) == 1 && frame < 200; ++frame) {
        ASSERT_EQ(frameAndCountWrongPixels(), 0) << "fly-in frame " << frame;
    }
    EXPECT_EQ(tilesMoving(&tiles), 0);
    EXPECT_EQ(frameAndCountWrongPixels(), 0) << "at rest";

    struct Repaint {
        const char* what;
        std::function<void()> paint;
        const Tile* tile;
    };
    const Repaint repaints[] = {
        {"clock",
         [] {
             gameState.secondsElapsed = 61;
             paintClock();
         },
         gameState.clockTile},
        {"score",
         [] {
             gameState.runningScore = 42;
             paintScore();
         },
         gameState.scoreTile},
    };
    for (const Repaint& repaint : repaints) {
        std::vector<Uint16> before = windowArea(repaint.tile);
        repaint.paint();
        EXPECT_EQ(frameAndCountWrongPixels(), 0) << repaint.what;
        EXPECT_TRUE(windowArea(repaint.tile) != before)
            << repaint.what << " not shown in the window";
    }
}

// At rest a frame changes nothing the window shows, so it sends nothing:
// presenting is the dearest part of a frame. A repainted panel is sent once.
TEST_F(WindowTest, RestingFramesSendNothingToTheWindow) {
    for (int frame = 0; tilesMoving(&tiles) == 1 && frame < 200; ++frame)
        renderFrame(screen, &tiles, gameState.tileSpeed);
    renderFrame(screen, &tiles, gameState.tileSpeed);  // the last step's areas
    struct Step {
        const char* what;
        void (*change)();
        int handovers;
    };
    const Step steps[] = {
        {"at rest", [] {}, 0},
        {"clock repainted",
         [] {
             gameState.secondsElapsed = 62;
             paintClock();
         },
         1},
        {"at rest again", [] {}, 0},
    };
    for (const Step& step : steps) {
        step.change();
        window.handovers = 0;
        for (int frame = 0; frame < 10; ++frame) renderFrame(screen, &tiles, gameState.tileSpeed);
        EXPECT_EQ(window.handovers, step.handovers) << step.what;
    }
}

// The last seconds light the clock's face: the window gets it when it
// lights and when it goes dark again, the clock's area alone, and nothing
// in the resting frames between.
TEST_F(WindowTest, LitClockIsSentWhenItLightsAndWhenItGoesDark) {
    for (int frame = 0; tilesMoving(&tiles) == 1 && frame < 200; ++frame)
        renderFrame(screen, &tiles, gameState.tileSpeed);
    renderFrame(screen, &tiles, gameState.tileSpeed);
    const Tile* clock = gameState.clockTile;
    const std::vector<Uint16> before = window.pixels;
    const Uint16 ground = static_cast<Uint16>(SDL_MapRGB(
        screen->format, CLOCK_ALARM_GROUND.r, CLOCK_ALARM_GROUND.g, CLOCK_ALARM_GROUND.b));
    const Uint16 digits = static_cast<Uint16>(SDL_MapRGB(
        screen->format, CLOCK_ALARM_DIGITS.r, CLOCK_ALARM_DIGITS.g, CLOCK_ALARM_DIGITS.b));
    // Lit, the clock covers its area in the two colours alone.
    auto shownLit = [&] {
        const std::vector<Uint16> area = windowArea(clock);
        return std::all_of(area.begin(), area.end(),
                           [&](Uint16 pixel) { return pixel == ground || pixel == digits; });
    };

    gameState.secondsElapsed = GAME_SECONDS - 10;
    paintClock();
    const Uint32 start = effects.clockFlashStart;
    struct Step {
        Uint32 at;
        int handovers;
        bool lit;
    };
    const Step steps[] = {{start, 1, true},
                          {start + 100, 0, true},
                          {start + CLOCK_FLASH_MS - 1, 0, true},
                          {start + CLOCK_FLASH_MS, 1, false},
                          {start + CLOCK_FLASH_MS + 100, 0, false}};
    for (const Step& step : steps) {
        window.handovers = 0;
        renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, step.at);
        EXPECT_EQ(window.handovers, step.handovers) << step.at - start << " ms";
        EXPECT_EQ(shownLit(), step.lit) << step.at - start << " ms";
        EXPECT_EQ(frameAndCountWrongPixels(), 0) << step.at - start << " ms";
    }
    int outside = 0;
    for (int y = 0; y < SCREEN_H; ++y) {
        for (int x = 0; x < SCREEN_W; ++x) {
            bool onClock = x >= clock->x && x < clock->x + clock->w && y >= clock->y &&
                           y < clock->y + clock->h;
            if (!onClock && window.pixels[y * SCREEN_W + x] != before[y * SCREEN_W + x]) ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << "pixels changed outside the clock";
}

}  // namespace
