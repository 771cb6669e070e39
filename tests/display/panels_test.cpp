/*
 * Checks the clock and score panels: where their tiles sit in the list, which glyphs they show,
 * and how the clock flashes and ticks near the end of a game. The tests set secondsElapsed or
 * runningScore in gameState, call paintClock or paintScore, and read the result back from the
 * tile's face. Flashing also involves the shared effects state, which a later frame uses to give
 * the face its own colours again. Sound is checked through the mixer's channels after each paint.
 */
#include "display/panels.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>

#include "display/display_fixture.h"
#include "support/sdl_session.h"

namespace {

using Cells = std::array<int, 5>;
constexpr int COLON = NUMBER_CELL_COLON;
constexpr int BLANK = NUMBER_CELL_BLANK;

// The cell shown at each of the five positions of a panel face, or -1.
Cells cellsOn(SDL_Surface* face) {
    // Reads one pixel inside each glyph and looks for the cell with that colour. A position stays
    // -1 when no cell matches, which is how a blank face is told from one showing digits.
    Cells shown{};
    for (int position = 0; position < 5; ++position) {
        Uint16 pixel = pixelAt(face, NUMBER_CELL_W * position + 5, 5);
        shown[position] = -1;
        for (int cell = 0; cell <= BLANK; ++cell) {
            if (pixel == cellValue(cell)) shown[position] = cell;
        }
    }
    return shown;
}

struct PanelsTest : DisplayTest {
    void SetUp() override {
        DisplayTest::SetUp();
        // A failed ASSERT in the base SetUp only returns from that function, so without this check
        // the tiles would be made on a fixture that is not ready.
        if (HasFatalFailure()) return;
        makeGameTiles();
    }

    // Lit: the glyphs' magenta ground red, every other pixel the lit digits'.
    bool clockLit() {
        SDL_Surface* face = gameState.clockTile->face;
        const Uint16 ground = static_cast<Uint16>(SDL_MapRGB(
            face->format, CLOCK_ALARM_GROUND.r, CLOCK_ALARM_GROUND.g, CLOCK_ALARM_GROUND.b));
        const Uint16 digits = static_cast<Uint16>(SDL_MapRGB(
            face->format, CLOCK_ALARM_DIGITS.r, CLOCK_ALARM_DIGITS.g, CLOCK_ALARM_DIGITS.b));
        // Two samples per position: (1, 1) lies on the glyph's magenta ground and (5, 5) on its
        // filled part. One unlit position is enough to make the whole clock count as unlit.
        for (int position = 0; position < 5; ++position) {
            if (pixelAt(face, NUMBER_CELL_W * position + 1, 1) != ground ||
                pixelAt(face, NUMBER_CELL_W * position + 5, 5) != digits)
                return false;
        }
        return true;
    }

    // The time is passed in, so the tests can step to an exact millisecond of a flash without
    // waiting.
    void frameAt(Uint32 now) {
        renderFrameWithEffects(screen, &tiles, nullptr, gameState.tileSpeed, now);
    }
};

TEST_F(PanelsTest, PanelTilesFollowTheLettersAtRest) {
    const Tile* tile = tiles;
    for (int letter = 0; letter < ROW_SLOTS; ++letter, tile = tile->next) {
        EXPECT_EQ(tile->place, PLACE_SHUFFLE);
    }
    // The loop has stepped over the ROW_SLOTS letters, so tile is now the first node after them.
    // ASSERT is used because the next lines follow the pointers.
    ASSERT_EQ(tile, gameState.clockTile);
    ASSERT_EQ(tile->next, gameState.scoreTile);
    EXPECT_EQ(gameState.scoreTile->next, nullptr);

    struct PanelCase {
        const Tile* tile;
        int y;
        Cells cells;
    };
    // A new game shows 05:00. The score is aligned left, so 0 is one digit followed by four
    // blanks.
    const PanelCase cases[] = {{gameState.clockTile, 35, {0, 5, COLON, 0, 0}},
                               {gameState.scoreTile, 67, {0, BLANK, BLANK, BLANK, BLANK}}};
    for (const PanelCase& c : cases) {
        EXPECT_EQ(c.tile->x, 690);
        EXPECT_EQ(c.tile->y, c.y);
        EXPECT_EQ(tileMoving(c.tile), 0);
        EXPECT_EQ(c.tile->w, 90);
        EXPECT_EQ(c.tile->h, 32);
        EXPECT_EQ(c.tile->under->w, 90);
        EXPECT_EQ(c.tile->place, PLACE_PANEL);
        EXPECT_EQ(c.tile->slot, 0);
        EXPECT_EQ(cellsOn(c.tile->face), c.cells);
        EXPECT_EQ(pixelAt(c.tile->face, 1, 1), MAGENTA_565);  // glyph copied whole
    }

    // On an empty list the clock becomes the head.
    freeTiles(&tiles);
    // Both calls append, so making the clock first puts it ahead of the score.
    makeClockTile(&tiles, screen);
    makeScoreTile(&tiles, screen);
    EXPECT_EQ(tiles, gameState.clockTile);
    EXPECT_EQ(tiles->next, gameState.scoreTile);
}

TEST_F(PanelsTest, ClockShowsTheRemainingTime) {
    struct ClockCase {
        int elapsed;
        Cells cells;
    };
    // The face shows 300 seconds less the elapsed ones: 239 leaves 61, shown as 01:01, and 307 is
    // held at 00:00 instead of going negative. No case leaves 1 to 10 seconds, as the lit face
    // then hides the glyph colours that cellsOn looks for.
    const ClockCase cases[] = {
        {0, {0, 5, COLON, 0, 0}},   {1, {0, 4, COLON, 5, 9}},   {239, {0, 1, COLON, 0, 1}},
        {307, {0, 0, COLON, 0, 0}},  // time ran past the end between two looks
        {289, {0, 0, COLON, 1, 1}}, {300, {0, 0, COLON, 0, 0}},
    };
    for (const ClockCase& c : cases) {
        gameState.secondsElapsed = c.elapsed;
        paintClock();
        EXPECT_EQ(cellsOn(gameState.clockTile->face), c.cells) << c.elapsed;
    }
}

// Each of the last ten seconds lights the clock's face, so that the tick
// is seen as well as heard; half a second on, the face shows its own
// colours with the same time. Before and at the end it is never lit.
TEST_F(PanelsTest, ClockLightsForEachOfTheLastTenSeconds) {
    struct ClockCase {
        int remaining;
        bool lit;
        Cells cells;
    };
    const ClockCase cases[] = {
        {11, false, {0, 0, COLON, 1, 1}},
        {10, true, {0, 0, COLON, 1, 0}},
        {1, true, {0, 0, COLON, 0, 1}},
        {0, false, {0, 0, COLON, 0, 0}},
    };
    for (const ClockCase& c : cases) {
        // Ends any flash left by the case before, so that clockFlashing tells only of this paint.
        endEffects();
        gameState.secondsElapsed = GAME_SECONDS - c.remaining;
        paintClock();
        EXPECT_EQ(clockLit(), c.lit) << c.remaining;
        EXPECT_EQ(effects.clockFlashing, c.lit ? 1 : 0) << c.remaining;
        if (c.lit) {
            // Taken from the flash itself, so the two frames below fall exactly on either side of
            // its end: still lit at CLOCK_FLASH_MS - 1, out at CLOCK_FLASH_MS.
            const Uint32 start = effects.clockFlashStart;
            frameAt(start + CLOCK_FLASH_MS - 1);
            EXPECT_TRUE(clockLit()) << c.remaining << " just before the half second";
            frameAt(start + CLOCK_FLASH_MS);
            EXPECT_FALSE(clockLit()) << c.remaining << " after the half second";
            EXPECT_EQ(effects.clockFlashing, 0) << c.remaining;
        }
        // Read only once a flash is over, when the glyphs have their own colours again and can be
        // recognised.
        EXPECT_EQ(cellsOn(gameState.clockTile->face), c.cells) << c.remaining;
        EXPECT_EQ(pixelAt(gameState.clockTile->face, 1, 1), MAGENTA_565) << c.remaining;
    }

    // The game ends while the face is lit: the next frame shows its colours.
    gameState.secondsElapsed = GAME_SECONDS - 5;
    paintClock();
    ASSERT_TRUE(clockLit());
    gameState.clockHalted = 1;
    // No time has passed since the flash began, so only clockHalted can be what puts the light
    // out.
    frameAt(effects.clockFlashStart);
    EXPECT_FALSE(clockLit());
    EXPECT_EQ(cellsOn(gameState.clockTile->face), (Cells{0, 0, COLON, 0, 5}));
}

TEST_F(PanelsTest, ClockTicksForTheLastTenSecondsOnly) {
    AudioSession audio;
    ASSERT_TRUE(audio.open) << Mix_GetError();
    FixtureSounds sounds;
    int ticks = 0;
    // Runs five seconds past the end to show that no tick sounds at zero or after it.
    for (int elapsed = 0; elapsed <= 305; ++elapsed) {
        gameState.secondsElapsed = elapsed;
        paintClock();
        int remaining = 300 - elapsed;
        int playing = channelsPlaying("clock-tick");
        // One tick for each elapsed second from 290 to 299, which makes the ten counted below.
        EXPECT_EQ(playing, remaining >= 1 && remaining <= 10 ? 1 : 0) << remaining;
        EXPECT_EQ(Mix_Playing(-1), playing) << "only the tick plays";
        ticks += playing;
        // A tick still sounding would be counted again at the next second.
        stopAllSounds();
    }
    EXPECT_EQ(ticks, 10);
}

// The panel holds five digits: a longer score shows as 99999, never as its
// first five digits (123456 as 12345).
TEST_F(PanelsTest, ScoreShowsUpToFiveDigitsThenStopsAtTheLargest) {
    struct ScoreCase {
        int score;
        Cells cells;
    };
    // 99999 is the last score shown as it is and 100000 the first one held back; 2147483647 is the
    // largest 32-bit int.
    const ScoreCase cases[] = {
        {0, {0, BLANK, BLANK, BLANK, BLANK}},
        {12345, {1, 2, 3, 4, 5}},
        {99999, {9, 9, 9, 9, 9}},
        {123456, {9, 9, 9, 9, 9}},
        {100000, {9, 9, 9, 9, 9}},
        {2147483647, {9, 9, 9, 9, 9}},
    };
    for (const ScoreCase& c : cases) {
        gameState.runningScore = c.score;
        paintScore();
        EXPECT_EQ(cellsOn(gameState.scoreTile->face), c.cells) << c.score;
    }
}

using NoGlyphsTest = DisplayTest;

// Uses the plain fixture, without the makeGameTiles call of PanelsTest, and makes the two panels
// itself. Painting without glyphs must still work and leave the faces untouched.
TEST_F(NoGlyphsTest, MissingNumberImageLeavesPanelsBlank) {
    makeClockTile(&tiles, screen);
    makeScoreTile(&tiles, screen);
    gameState.secondsElapsed = 61;
    gameState.runningScore = 42;
    paintClock();
    paintScore();
    for (const Tile* panel : {gameState.clockTile, gameState.scoreTile}) {
        EXPECT_EQ(cellsOn(panel->face), (Cells{-1, -1, -1, -1, -1}));
        // The -1 above would fit any colour that is not a cell's; this pins the face to 0.
        EXPECT_EQ(pixelAt(panel->face, 5, 5), 0);
    }
}

}  // namespace
