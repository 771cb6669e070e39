// The window icon: a 32 x 32 picture that SDL loads, keyed by magenta, with
// no pink fringe where the tiles' soft edges met the key colour.
#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include "support/pixels.h"
#include "support/testutil.h"

namespace {

TEST(WindowIconTest, IsA32PixelPictureKeyedByExactMagentaWithoutFringe) {
    SDL_Surface* icon = SDL_LoadBMP(sourcePath("data/icon.bmp").c_str());
    ASSERT_NE(icon, nullptr) << SDL_GetError();
    EXPECT_EQ(icon->w, 32);
    EXPECT_EQ(icon->h, 32);

    int keyed = 0;
    for (int y = 0; y < icon->h; ++y) {
        for (int x = 0; x < icon->w; ++x) {
            Rgb c = rgbAt(icon, x, y);
            if (c.r == 255 && c.g == 0 && c.b == 255) {
                ++keyed;
                continue;
            }
            // Red and blue well above green: magenta blended into a tile colour.
            EXPECT_FALSE(c.r > c.g + 60 && c.b > c.g + 60)
                << "pink pixel " << c.r << "," << c.g << "," << c.b << " at " << x << "," << y;
        }
    }
    // The corners show the desktop; most of the square shows the tiles.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
        Rgb c = rgbAt(icon, x, y);
        EXPECT_TRUE(c.r == 255 && c.g == 0 && c.b == 255) << "corner " << x << "," << y;
    }
    EXPECT_GT(keyed, 0);
    EXPECT_LT(keyed, 32 * 32 / 2);
    SDL_FreeSurface(icon);
}

}  // namespace
