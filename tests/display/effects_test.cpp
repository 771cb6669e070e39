#include "display/effects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/background.h"
#include "display/display_fixture.h"

namespace {

constexpr Uint16 WHITE_565 = 0xFFFF;

TEST(EffectTimingTest, ShakeSettlesAndFlashesPulse) {
    struct ShakeCase {
        Uint32 elapsed;
        bool moved;
    };
    const ShakeCase shakes[] = {
        {0, true}, {100, true}, {SHAKE_MS - 1, true}, {SHAKE_MS, false}, {SHAKE_MS + 500, false}};
    for (const ShakeCase& c : shakes) EXPECT_EQ(shakeOffset(c.elapsed) != 0, c.moved) << c.elapsed;

    struct FlashCase {
        Uint32 elapsed;
        int pulses;
        int lit;
    };
    const FlashCase flashes[] = {
        {0, 1, 1},   {359, 1, 1}, {360, 1, 0},  // once: lit throughout
        {0, 2, 1},   {119, 2, 1}, {120, 2, 0}, {239, 2, 0},
        {240, 2, 1}, {359, 2, 1}, {360, 2, 0}, {100, 0, 0},
    };
    for (const FlashCase& c : flashes) {
        EXPECT_EQ(flashLit(c.elapsed, ANSWER_FLASH_MS, c.pulses), c.lit)
            << c.elapsed << " ms, " << c.pulses << " pulses";
    }
}

struct EffectsTest : DisplayTest {
    std::vector<Uint16> background;

    void SetUp() override {
        DisplayTest::SetUp();
        if (HasFatalFailure()) return;
        makeGameTiles();
        paintPattern(screen);
        // Tiles at rest: a, b, c in the answer row, the rest above.
        int slot = 0;
        for (Tile* tile = tiles; tile != nullptr && tile->place != PLACE_PANEL; tile = tile->next) {
            if (strchr("abc", tile->ch) != nullptr) {
                tile->place = PLACE_ANSWER;
                tile->destX = slotX(slot++);
                tile->destY = ANSWER_ROW_Y;
            }
            tile->x = tile->destX;
            tile->y = tile->destY;
        }
        background = snapshot(screen);
    }

    // Whether the tile's saved background was taken with its corner at x.
    bool savedAt(const Tile* tile, int x) {
        for (int dy = 0; dy < tile->h; dy += 7) {
            for (int dx = 0; dx < tile->w; dx += 5) {
                if (pixelAt(tile->under, dx, dy) != background[(tile->y + dy) * SCREEN_W + x + dx])
                    return false;
            }
        }
        return true;
    }
};

// A wrong guess: the resting answer-row tiles are drawn off their places
// during the shake, and after it exactly where they were; between frames
// they never leave them, and the screen holds only the background.
TEST_F(EffectsTest, WrongGuessShakesTheAnswerRowThenRestsInPlace) {
    const Uint32 start = 5000;
    startShake(start);
    int offsetSeen = 0;
    for (Uint32 at = start; at <= start + SHAKE_MS + 20; at += 10) {
        ASSERT_EQ(effectsRunning(), 1) << at;
        renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, at);
        int offset = at - start < SHAKE_MS ? shakeOffset(at - start) : 0;
        for (const Tile* tile = tiles; tile != nullptr; tile = tile->next) {
            bool shakes = tile->place == PLACE_ANSWER;
            EXPECT_EQ(tile->x, tile->destX);
            EXPECT_TRUE(savedAt(tile, tile->x + (shakes ? offset : 0))) << tile->ch << " at " << at;
        }
        if (offset != 0) ++offsetSeen;
        EXPECT_EQ(snapshot(screen), background) << at;
        if (effectsRunning() == 0) break;
    }
    EXPECT_GT(offsetSeen, 0);
    EXPECT_EQ(effectsRunning(), 0);
    for (const Tile* tile = tiles; tile != nullptr; tile = tile->next) {
        if (tile->place == PLACE_ANSWER) {
            EXPECT_EQ(tile->y, ANSWER_ROW_Y);
        }
    }
}

// A wrong word judged while its last tile still slides down: that tile joins
// the shake once it lands, and no tile's place moves; after the shake every
// tile rests exactly on its slot.
TEST_F(EffectsTest, TileLandingDuringTheShakeEndsOnItsSlot) {
    Tile* landing = tiles;
    while (landing != nullptr && landing->ch != 'c') landing = landing->next;
    ASSERT_NE(landing, nullptr);
    landing->y = SHUFFLE_ROW_Y;  // ten frames from its slot
    struct Place {
        const Tile* tile;
        int32_t x, y;
    };
    std::vector<Place> places;
    for (const Tile* tile = tiles; tile != nullptr; tile = tile->next)
        places.push_back({tile, tile->destX, tile->destY});

    const Uint32 start = 7000;
    startShake(start);
    bool shookAfterLanding = false;
    for (Uint32 at = start; effectsRunning() == 1 && at <= start + SHAKE_MS + 20; at += 10) {
        bool landed = tileMoving(landing) == 0;
        renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, at);
        int offset = shakeOffset(at - start);
        if (landed && offset != 0 && savedAt(landing, landing->x + offset))
            shookAfterLanding = true;
        for (const Place& place : places) {
            EXPECT_EQ(place.tile->destX, place.x) << place.tile->ch << " at " << at;
            EXPECT_EQ(place.tile->destY, place.y) << place.tile->ch << " at " << at;
        }
        EXPECT_EQ(snapshot(screen), background) << at;
    }
    EXPECT_EQ(effectsRunning(), 0);
    EXPECT_TRUE(shookAfterLanding);
    for (const Place& place : places) {
        EXPECT_EQ(place.tile->x, place.x) << place.tile->ch;
        EXPECT_EQ(place.tile->y, place.y) << place.tile->ch;
    }
}

// A repeated guess blinks the answer's boxes twice, a find once; each ends
// with the grid as drawn. A new game's list without the answer ends it.
TEST_F(EffectsTest, AnswerBoxesFlashThenShowTheirLook) {
    char ape[] = "ape";
    char pea[] = "pea";
    AnswerEntry second{pea, 1, 1, 3, nullptr};
    AnswerEntry first{ape, 0, 0, 3, &second};
    drawAnswerGrid(&first, screen);
    const std::vector<Uint16> grid = snapshot(screen);
    const Uint16 highlight = static_cast<Uint16>(
        SDL_MapRGB(screen->format, HIGHLIGHT_FILL.r, HIGHLIGHT_FILL.g, HIGHLIGHT_FILL.b));
    struct Case {
        int pulses;
        std::vector<int> litAt;  // ms into the flash: 1 lit, 0 in its own look
    };
    const Case cases[] = {{REPEATED_FLASH_PULSES, {1, 1, 0, 1}},
                          {FOUND_FLASH_PULSES, {1, 1, 1, 1}}};
    const Uint32 times[] = {0, 100, 180, 300};
    for (const Case& c : cases) {
        const Uint32 start = 8000;
        startAnswerFlash(&first, &second, c.pulses, start);
        for (size_t i = 0; i < c.litAt.size(); ++i) {
            renderFrameWithEffects(screen, &tiles, &first, gameState.tileSpeed, start + times[i]);
            EXPECT_EQ(pixelAt(screen, 70 + 15, 399 + 15), c.litAt[i] ? highlight : WHITE_565)
                << c.pulses << " pulses at " << times[i];
            EXPECT_NE(pixelAt(screen, 70 + 15, 380 + 15), highlight) << "ape never flashes";
        }
        renderFrameWithEffects(screen, &tiles, &first, gameState.tileSpeed,
                               start + ANSWER_FLASH_MS);
        EXPECT_EQ(effectsRunning(), 0);
        EXPECT_EQ(snapshot(screen), grid) << c.pulses << " pulses";
    }

    startAnswerFlash(&first, &second, REPEATED_FLASH_PULSES, 9000);
    char other[] = "eat";
    AnswerEntry newGame{other, 0, 0, 3, nullptr};
    AnswerEntry newFirst{ape, 0, 0, 3, &newGame};
    renderFrameWithEffects(screen, &tiles, &newFirst, gameState.tileSpeed, 9010);
    EXPECT_EQ(effectsRunning(), 0);
    EXPECT_EQ(snapshot(screen), grid);
}

// The score panel flashes while the effect runs and keeps its own face.
TEST_F(EffectsTest, ScorePanelFlashesAndKeepsItsFace) {
    SDL_Surface* face = gameState.scoreTile->face;
    const std::vector<Uint16> ownFace = snapshot(face);
    startScoreFlash(100);
    renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, 110);
    EXPECT_EQ(gameState.scoreTile->face, face);
    EXPECT_EQ(snapshot(face), ownFace);
    ASSERT_NE(effects.scoreFace, nullptr);
    // The face's transparent ground comes out gold, the rest dark.
    EXPECT_EQ(pixelsDiffering(snapshot(effects.scoreFace), ownFace), PANEL_W * PANEL_H)
        << "every pixel recoloured";
    EXPECT_EQ(snapshot(screen), background);
    renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, 100 + SCORE_FLASH_MS);
    EXPECT_EQ(effectsRunning(), 0);
    EXPECT_EQ(effects.scoreFace, nullptr);
}

}  // namespace
