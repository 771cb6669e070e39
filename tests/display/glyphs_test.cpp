/*
 * Checks which files the BMP loaders accept and that a refusal leaves a message. The first test
 * saves one real bitmap, derives damaged or mislabelled copies from its bytes, and runs the
 * loaders over them and over paths that are no regular file. The bank tests point the shared
 * dataDir at a temporary directory, so it must be set before loadGlyphBanks runs, and compare what
 * reaches stderr.
 */
#include "display/glyphs.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "env/datadir.h"
#include "support/glyph_banks.h"
#include "support/sdl_session.h"
#include "support/testutil.h"

namespace {

std::string savedBmp(const TempDir& dir, const char* name, int w, int h) {
    SDL_Surface* image =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    const std::string path = dir / name;
    SDL_SaveBMP(image, path.c_str());
    SDL_FreeSurface(image);
    return path;
}

// Overwrites the signed 32-bit width at byte 18 and height at byte 22 of a BMP header; the pixel
// data stays as it was. The string needs at least 26 bytes.
std::string withSides(std::string bmp, int32_t w, int32_t h) {
    memcpy(&bmp[18], &w, 4);
    memcpy(&bmp[22], &h, 4);
    return bmp;
}

struct ImageCheckTest : ::testing::Test {
    VideoSession video;
    TempDir dir;
};

// The header is read before SDL sees the file: a claim of 40000 × 40000
// pixels is refused instead of costing SDL gigabytes.
TEST_F(ImageCheckTest, OnlyAnImageOfTheAskedSizeLoads) {
    const std::string good = readFile(savedBmp(dir, "good.bmp", 20, 10));
    ASSERT_FALSE(good.empty());
    writeFile(dir / "huge.bmp", withSides(good, 40000, 40000));
    // A negative height is valid BMP: the rows are stored top to bottom, and the image is still 10
    // high.
    writeFile(dir / "topdown.bmp", withSides(good, 20, -10));
    savedBmp(dir, "wide.bmp", 21, 10);
    // The header survives whole and claims 20 x 10, but the pixel rows run out.
    writeFile(dir / "truncated.bmp", good.substr(0, good.size() / 2));
    // Twenty bytes end halfway through the width field.
    writeFile(dir / "header-only.bmp", good.substr(0, 20));
    // The signature is right, but both sides read as 0x7f7f7f7f, over two thousand million.
    writeFile(dir / "garbled.bmp", "BM" + std::string(200, '\x7f'));
    writeFile(dir / "png.bmp", "\x89PNG\r\n\x1a\n" + good);
    // No writer ever opens this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(mkfifo((dir / "fifo.bmp").c_str(), 0600), 0);
    struct Case {
        std::string path;
        bool loads;
    };
    const Case cases[] = {
        {dir / "good.bmp", true},       {dir / "topdown.bmp", true},
        {dir / "huge.bmp", false},      {dir / "wide.bmp", false},
        {dir / "truncated.bmp", false}, {dir / "header-only.bmp", false},
        {dir / "garbled.bmp", false},   {dir / "png.bmp", false},
        {dir / "fifo.bmp", false},      {dir.path, false},
        {"/dev/zero", false},           {dir / "missing.bmp", false},
    };
    for (const Case& c : cases) {
        // A marker text, so that an error left by an earlier case cannot pass for this one's.
        SDL_SetError("none");
        SDL_Surface* image = loadSizedBmp(c.path.c_str(), 20, 10);
        EXPECT_EQ(image != nullptr, c.loads) << c.path;
        if (image == nullptr) {
            EXPECT_STRNE(SDL_GetError(), "none") << c.path;
        }
        SDL_FreeSurface(image);
    }
    // Without a size, any sides up to the bound load; none beyond.
    SDL_Surface* any = loadBmpFile((dir / "good.bmp").c_str());
    EXPECT_NE(any, nullptr);
    SDL_FreeSurface(any);
    EXPECT_EQ(loadBmpFile((dir / "huge.bmp").c_str()), nullptr);
}

struct GlyphBankTest : ImageCheckTest {
    ScopedDataDir keepDataDir;
    void TearDown() override { freeGlyphBanks(); }
};

// A bank of another size would put the wrong pixels in every cell: it is
// treated as missing and reported, the others still load.
TEST_F(GlyphBankTest, ABankOfTheWrongSizeStaysMissing) {
    const std::string shipped = sourcePath("data/i18n/en_GB/images/");
    writeFile(dir / "images/letterBank.bmp", readFile(shipped + "letterBank.bmp"));
    writeFile(dir / "images/smallLetterBank.bmp", readFile(shipped + "smallLetterBank.bmp"));
    // A sound bitmap under the wrong name, so only its size can rule it out.
    writeFile(dir / "images/numberBank.bmp", readFile(shipped + "smallLetterBank.bmp"));
    snprintf(dataDir, sizeof dataDir, "%s/", dir.path.c_str());
    ASSERT_LT(dir.path.size(), 30u);
    const std::string said = capturedStderr(loadGlyphBanks);
    EXPECT_NE(letterBank, nullptr);
    EXPECT_NE(smallLetterBank, nullptr);
    EXPECT_EQ(numberBank, nullptr);
    // Equality also proves that the two good banks reported nothing.
    EXPECT_EQ(said, "Couldn't load " + dir.path +
                        "/images/numberBank.bmp: the image is 260 x 16 pixels, not 216 x 32\n");
}

TEST_F(GlyphBankTest, AMissingBankIsReported) {
    snprintf(dataDir, sizeof dataDir, "%s/", dir.path.c_str());
    const std::string said = capturedStderr(loadGlyphBanks);
    EXPECT_EQ(letterBank, nullptr);
    // Taken from the C library, since the wording differs between platforms.
    const std::string noFile = strerror(ENOENT);
    for (const char* bank : {"letterBank", "numberBank", "smallLetterBank"}) {
        const std::string line =
            "Couldn't load " + dir.path + "/images/" + bank + ".bmp: " + noFile + "\n";
        EXPECT_NE(said.find(line), std::string::npos) << said;
    }
}

}  // namespace
