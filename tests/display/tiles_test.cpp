#include <gtest/gtest.h>

#include <cstdlib>

#include "display/display_fixture.h"
#include "display/lettertiles.h"
#include "display/screen.h"
#include "display/tiles.h"

namespace {

struct TilesTest : DisplayTest {
    // Appends a tile whose face is filled with `value`.
    Tile* addTile(int x, int y, int destX, int destY, int w, int h, Uint16 value) {
        Tile* tile = makeTile(screen, w, h);
        fillSurface(tile->face, value);
        tile->x = x;
        tile->y = y;
        tile->destX = destX;
        tile->destY = destY;
        Tile** end = &tiles;
        while (*end != nullptr) end = &(*end)->next;
        *end = tile;
        return tile;
    }
};

struct StepCase {
    int x, y, destX, destY, speed;
    int checkFrame, checkX, checkY;
    int arrivalFrame;  // 0: never arrives
};

TEST_F(TilesTest, StepTileFollowsTheLineToItsDestination) {
    const StepCase cases[] = {
        {500, 243, 80, 107, 15, 1, 455, 228, 10},  // 420 / 136 = 3: 45 across, 15 up
        {500, 243, 80, 107, 15, 9, 95, 108, 10},   // last step 15 across, 1 up
        {400, 500, 80, 107, 15, 5, 400, 425, 27},  // straight up while farther off vertically
        {400, 500, 80, 107, 15, 26, 85, 110, 27},  // last step 5 across, 3 up
        {300, 107, 80, 107, 15, 14, 90, 107, 15},  // level: speed across, ends exactly
        {80, 243, 80, 107, 0, 50, 80, 243, 0},    {400, 500, 80, 107, -3, 50, 400, 500, 0},
    };
    for (const StepCase& c : cases) {
        Tile* tile = addTile(c.x, c.y, c.destX, c.destY, LETTER_CELL_W, LETTER_CELL_H, 1);
        int arrivedOn = 0;
        for (int frame = 1; frame <= 60; ++frame) {
            int oldDistanceX = abs(tile->destX - tile->x);
            int oldDistanceY = abs(tile->destY - tile->y);
            stepTile(screen, tile, c.speed);
            // Never past the destination: each distance only shrinks.
            EXPECT_LE(abs(tile->destX - tile->x), oldDistanceX)
                << c.x << "," << c.y << " frame " << frame;
            EXPECT_LE(abs(tile->destY - tile->y), oldDistanceY)
                << c.x << "," << c.y << " frame " << frame;
            if (frame == c.checkFrame) {
                EXPECT_EQ(tile->x, c.checkX) << c.x << "," << c.y << " frame " << frame;
                EXPECT_EQ(tile->y, c.checkY) << c.x << "," << c.y << " frame " << frame;
            }
            if (arrivedOn == 0 && tileMoving(tile) == 0) arrivedOn = frame;
        }
        EXPECT_EQ(arrivedOn, c.arrivalFrame) << c.x << "," << c.y << " speed " << c.speed;
        freeTiles(&tiles);
    }
}

TEST_F(TilesTest, FramesLeaveOnlyTheBackground) {
    paintPattern(screen);
    // Background pixels that are magenta in the screen's format must come
    // back too, not keep the tile's pixel.
    setPixel(screen, 101, 101, MAGENTA_565);
    setPixel(screen, 150, 140, MAGENTA_565);
    setPixel(screen, SCREEN_W - 1, SCREEN_H - 1, MAGENTA_565);
    const std::vector<Uint16> background = snapshot(screen);

    addTile(100, 100, 100, 100, LETTER_CELL_W, LETTER_CELL_H, 0x1111);
    addTile(140, 130, 80, 243, LETTER_CELL_W, LETTER_CELL_H, 0x2222);   // overlaps, moving
    addTile(760, 560, 760, 560, LETTER_CELL_W, LETTER_CELL_H, 0x3333);  // past both edges
    addTile(798, 598, 80, 107, LETTER_CELL_W, LETTER_CELL_H, 0x4444);   // flies in from the corner
    addTile(750, 35, 750, 35, 90, 32, 0x5555);  // a panel past the right edge
    for (int frame = 1; frame <= 40; ++frame) {
        renderFrame(screen, &tiles, 15);
        ASSERT_EQ(snapshot(screen), background) << "frame " << frame;
    }
    EXPECT_EQ(tilesMoving(&tiles), 0);
}

TEST_F(TilesTest, LaterTileCoversEarlierOneDuringTheFrame) {
    paintPattern(screen);
    const std::vector<Uint16> background = snapshot(screen);
    Tile* first = addTile(100, 100, 100, 100, LETTER_CELL_W, LETTER_CELL_H, 0x1111);
    Tile* second = addTile(140, 130, 140, 130, LETTER_CELL_W, LETTER_CELL_H, 0x2222);
    setPixel(second->face, 10, 10, MAGENTA_565);  // at (150, 140), over the first tile

    // The frame's passes, stopped after drawing to look at the screen.
    for (Tile* tile = tiles; tile != nullptr; tile = tile->next) stepTile(screen, tile, 15);
    for (Tile* tile = tiles; tile != nullptr; tile = tile->next) drawTile(screen, tile);
    EXPECT_EQ(pixelAt(screen, 110, 110), 0x1111);
    EXPECT_EQ(pixelAt(screen, 145, 135), 0x2222);  // overlap: the later tile
    EXPECT_EQ(pixelAt(screen, 150, 140), 0x1111);  // magenta shows what lies below
    EXPECT_EQ(pixelAt(screen, 219, 219), 0x2222);
    EXPECT_EQ(pixelAt(screen, 220, 219), background[219 * SCREEN_W + 220]);
    EXPECT_EQ(pixelAt(first->face, 0, 0), 0x1111);  // drawing leaves the faces alone

    for (Tile* tile = tiles; tile != nullptr; tile = tile->next) restoreUnder(screen, tile);
    EXPECT_EQ(snapshot(screen), background);
}

TEST_F(TilesTest, MovingAndEmptyLists) {
    renderFrame(screen, &tiles, 15);  // an empty list only flips
    EXPECT_EQ(tilesMoving(&tiles), 0);
    addTile(80, 107, 80, 107, LETTER_CELL_W, LETTER_CELL_H, 1);
    addTile(162, 243, 162, 243, LETTER_CELL_W, LETTER_CELL_H, 1);
    EXPECT_EQ(tilesMoving(&tiles), 0);
    Tile* last = addTile(162, 243, 162, 107, LETTER_CELL_W, LETTER_CELL_H, 1);
    EXPECT_EQ(tilesMoving(&tiles), 1);
    last->x = 163;
    last->y = 107;
    EXPECT_EQ(tilesMoving(&tiles), 1);  // x alone still counts
    freeTiles(&tiles);
    EXPECT_EQ(tiles, nullptr);
    freeTiles(&tiles);
    EXPECT_EQ(tiles, nullptr);
}

}  // namespace
