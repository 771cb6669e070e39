/*
 * Draws the answer grid and the background image on the fixture's 16-bit screen and compares
 * single pixels or whole snapshots with positions worked out by hand. Boxes start at (70, 380),
 * step 18 pixels per letter and 19 per row, and a column holds 11 answers. GridTest first paints a
 * pattern and keeps a snapshot of it, so a test can tell untouched pixels from drawn ones. Answers
 * supplies the linked records the drawing walks and must outlive each call that uses them. The
 * image tests share the same fixture under another suite name.
 */
#include "display/background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_fixture.h"
#include "display/rect.h"
#include "display/screen.h"
#include "support/testutil.h"

namespace {

constexpr Uint16 WHITE_565 = 0xFFFF;
// Packed as five, six and five bits: 217 >> 3 is 27, 220 >> 2 is 55 and 255 >> 3 is 31, which
// together make 0xDEFF.
constexpr Uint16 PALE_BLUE_565 = 0xDEFF;    // (217, 220, 255)
constexpr Uint16 MISSED_BLUE_565 = 0x7C39;  // (124, 132, 200)

struct Word {
    std::string text;
    int revealed;
    int byPlayer;
};

// Answer records built by hand, linked in the order given.
struct Answers {
    std::vector<std::string> texts;
    std::vector<AnswerEntry> entries;

    // Every text is in place before an entry takes a pointer to one: a later push_back could move
    // the strings and leave that pointer dangling. entries has its full size from the start, so
    // the next links hold as well. Both kinds of pointer lead into this object, so a copy would
    // still refer to the original's records.
    explicit Answers(const std::vector<Word>& words) : entries(words.size()) {
        for (const Word& word : words) texts.push_back(word.text);
        for (size_t i = 0; i < words.size(); ++i) {
            entries[i] = AnswerEntry{texts[i].data(), words[i].revealed, words[i].byPlayer,
                                     static_cast<int32_t>(texts[i].size()), nullptr};
            if (i > 0) entries[i - 1].next = &entries[i];
        }
    }
    const AnswerEntry* head() const { return entries.empty() ? nullptr : &entries[0]; }
};

std::vector<Word> repeated(const char* text, int count) {
    return std::vector<Word>(count, Word{text, 0, 0});
}

struct GridTest : DisplayTest {
    std::vector<Uint16> background;

    void SetUp() override {
        DisplayTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function only; without this check
        // the pattern would be painted on a null screen.
        if (HasFatalFailure()) return;
        paintPattern(screen);
        background = snapshot(screen);
    }
    Uint16 backgroundAt(int x, int y) const { return background[y * SCREEN_W + x]; }

    // A box's black corner stands at (x, y), on untouched background.
    void expectBoxAt(int x, int y, Uint16 fill) {
        // Black runs along the top and left edges only, so three corners are black and the fourth
        // shows the fill. The last two checks look one pixel left and one above, so x and y must
        // be at least 1. Neighbouring boxes leave those pixels free, being 16 wide and high at
        // steps of 18 and 19.
        EXPECT_EQ(pixelAt(screen, x, y), 0) << x << "," << y;
        EXPECT_EQ(pixelAt(screen, x + 15, y), 0) << x << "," << y;
        EXPECT_EQ(pixelAt(screen, x, y + 15), 0) << x << "," << y;
        EXPECT_EQ(pixelAt(screen, x + 15, y + 15), fill) << x << "," << y;
        EXPECT_EQ(pixelAt(screen, x - 1, y + 8), backgroundAt(x - 1, y + 8)) << x << "," << y;
        EXPECT_EQ(pixelAt(screen, x + 8, y - 1), backgroundAt(x + 8, y - 1)) << x << "," << y;
    }
};

TEST_F(GridTest, ThreeLooksInTheFirstColumn) {
    const Answers answers({{"ape", 0, 0}, {"pea", 1, 1}, {"tape", 1, 0}});
    // The second pass draws over the first without repainting the pattern, so the plain boxes must
    // also cover the glyphs left there.
    for (bool withGlyphs : {true, false}) {
        SDL_FreeSurface(smallLetterBank);
        smallLetterBank = withGlyphs
                              ? makeBank(ALPHABET_CELLS, SMALL_LETTER_CELL_W, SMALL_LETTER_CELL_H)
                              : nullptr;
        if (withGlyphs) SDL_SetColorKey(smallLetterBank, 0, 0);  // the grid must key it itself
        drawAnswerGrid(answers.head(), screen);
        int y = 380;
        for (const AnswerEntry& answer : answers.entries) {
            // byPlayer outranks revealed: a found answer is white, one revealed without being
            // found is the darker blue, and a hidden one is pale.
            Uint16 fill = answer.byPlayer   ? WHITE_565
                          : answer.revealed ? MISSED_BLUE_565
                                            : PALE_BLUE_565;
            for (int i = 0; i < answer.letters; ++i) {
                int x = 70 + 18 * i;
                expectBoxAt(x, y, fill);
                bool glyph = withGlyphs && answer.revealed;
                // The glyph cell lies 3 right of and 1 below the box corner. The sample at (5, 8)
                // in the cell tells which letter was copied, and (1, 1) is the bank's magenta
                // pixel, where the fill must show through.
                Uint16 inside = glyph ? cellValue(answer.text[i] - 'a') : fill;
                EXPECT_EQ(pixelAt(screen, x + 3 + 5, y + 1 + 8), inside) << answer.text << " " << i;
                EXPECT_EQ(pixelAt(screen, x + 3 + 1, y + 1 + 1), fill)
                    << "magenta in the glyph is transparent";
            }
            int after = 70 + 18 * answer.letters;
            EXPECT_EQ(pixelAt(screen, after, y + 8), backgroundAt(after, y + 8)) << answer.text;
            y += 19;
        }
        // Three rows of 19 end at 380 + 3 × 19 = 437, where a fourth answer would begin.
        EXPECT_EQ(pixelAt(screen, 70, 437), backgroundAt(70, 437));
    }
}

// Once the game is over every answer is revealed: found and missed boxes
// must differ at 3:1 or more, and the shipped glyphs' letters read on each
// at 4.5:1 or more.
TEST_F(GridTest, FoundAndMissedStandApartAfterTheGame) {
    smallLetterBank = loadBmpFile(sourcePath("data/i18n/en_GB/images/smallLetterBank.bmp").c_str());
    ASSERT_NE(smallLetterBank, nullptr);
    const Answers answers({{"owl", 1, 1}, {"wok", 1, 0}});
    drawAnswerGrid(answers.head(), screen);
    // Box fills just right of the glyph, and the darkest pixel within it.
    auto fillOf = [&](int y) { return rgbAt(screen, 70 + 14, y + 8); };
    auto letterOf = [&](int y) {
        Rgb darkest = fillOf(y);
        // The scan starts inside the box because its top and left edges are black and would
        // otherwise be taken for the darkest letter pixel.
        for (int dy = 1; dy < 16; ++dy) {
            for (int dx = 3; dx < 13; ++dx) {
                Rgb pixel = rgbAt(screen, 70 + dx, y + dy);
                if (pixel.r + pixel.g + pixel.b < darkest.r + darkest.g + darkest.b)
                    darkest = pixel;
            }
        }
        return darkest;
    };
    const int foundY = 380;
    const int missedY = 399;
    EXPECT_GE(contrastRatio(fillOf(foundY), fillOf(missedY)), 3.0);
    for (int y : {foundY, missedY}) {
        EXPECT_GE(contrastRatio(letterOf(y), fillOf(y)), 4.5) << "row at " << y;
    }
}

// A highlighted answer is repainted alone, over its own boxes, and its own
// look comes back in full; an index past the list paints nothing.
TEST_F(GridTest, OneAnswerIsRepaintedHighlightedOrInItsLook) {
    const Answers answers({{"ape", 0, 0}, {"pea", 1, 1}, {"tape", 0, 0}});
    drawAnswerGrid(answers.head(), screen);
    const std::vector<Uint16> grid = snapshot(screen);
    // Indexes count from 0, so 1 is pea in the second row, at y 399. The last argument picks the
    // highlight (1) or the answer's own look (0), and the result says whether an answer was
    // painted.
    ASSERT_EQ(drawAnswerHighlighted(answers.head(), 1, screen, 1), 1);
    const Uint16 highlight = static_cast<Uint16>(
        SDL_MapRGB(screen->format, HIGHLIGHT_FILL.r, HIGHLIGHT_FILL.g, HIGHLIGHT_FILL.b));
    for (int i = 0; i < 3; ++i) expectBoxAt(70 + 18 * i, 399, highlight);
    // Only the three boxes of pea: 16 x 16 each.
    EXPECT_LE(pixelsDiffering(grid, snapshot(screen)), 3 * 16 * 16);
    EXPECT_EQ(pixelAt(screen, 70 + 15, 380 + 15), PALE_BLUE_565);
    EXPECT_EQ(pixelAt(screen, 70 + 15, 418 + 15), PALE_BLUE_565);
    ASSERT_EQ(drawAnswerHighlighted(answers.head(), 1, screen, 0), 1);
    EXPECT_EQ(pixelsDiffering(grid, snapshot(screen)), 0);
    EXPECT_EQ(drawAnswerHighlighted(answers.head(), 3, screen, 1), 0);
    EXPECT_EQ(pixelsDiffering(grid, snapshot(screen)), 0);
}

TEST_F(GridTest, ColumnsMakeRoomForTheWidestAnswerSoFar) {
    struct ColumnCase {
        std::vector<Word> words;
        int index;
        int x, y;
    };
    std::vector<Word> longThenShort = repeated("abcdefg", 11);
    for (const Word& word : repeated("abc", 12)) longThenShort.push_back(word);
    // A column starts 18 pixels per letter plus 9 after the one before it, counting the widest
    // answer so far. Eleven rows put index 10 at 380 + 10 × 19 = 570 and index 11 at the top of
    // the next column. In longThenShort the second column holds only three-letter words, yet the
    // third starts at 205 + 7 × 18 + 9 = 340.
    const ColumnCase cases[] = {
        {repeated("abc", 12), 10, 70, 570},
        {repeated("abc", 12), 11, 133, 380},  // 70 + 3 × 18 + 9
        {longThenShort, 11, 205, 380},        // seven letters: 135 to the right
        {longThenShort, 22, 340, 380},        // widest is kept for later columns
    };
    for (const ColumnCase& c : cases) {
        paintPattern(screen);
        const Answers answers(c.words);
        drawAnswerGrid(answers.head(), screen);
        expectBoxAt(c.x, c.y, PALE_BLUE_565);
    }
}

TEST_F(GridTest, ClippedBoxLeavesLaterBoxesWhole) {
    // Six columns of seven-letter answers; the sixth starts at x 745, so its
    // fourth box has one column on the screen and the rest beyond the edge.
    const Answers answers(repeated("abcdefg", 57));
    // SDL_FillRect writes the clipped rectangle back into the one it is given. Reusing that
    // rectangle would narrow the boxes drawn afterwards, so the second row is checked for whole
    // boxes after the first has run off the edge. The one visible column of the fourth box, x 799,
    // is its black left edge.
    drawAnswerGrid(answers.head(), screen);
    for (int y : {380, 399}) {
        expectBoxAt(781, y, PALE_BLUE_565);
        EXPECT_EQ(pixelAt(screen, SCREEN_W - 1, y + 5), 0);
    }
    expectBoxAt(745, 399, PALE_BLUE_565);
    EXPECT_EQ(pixelAt(screen, 745, 418), backgroundAt(745, 418));  // 57 answers end there
}

std::vector<Word> byLength(std::initializer_list<std::pair<const char*, int>> groups) {
    std::vector<Word> words;
    // Groups are appended in the order given, which matters because the layout follows list order
    // and a column keeps the widest length met before it.
    for (const auto& [text, count] : groups) {
        for (const Word& word : repeated(text, count)) words.push_back(word);
    }
    return words;
}

TEST(AnswerGridFit, TheRightEdgeOfTheLayout) {
    struct Case {
        const char* what;
        std::vector<Word> words;
        int right;
        int fits;
    };
    // The right edge is one past the last box. The fitting 77 answers fill seven columns of 3, 4,
    // 5, 6, 6, 6 and 7 letters: the last starts at 70 + 63 + 81 + 99 + 3 × 117 = 664 and ends at
    // 664 + 6 × 18 + 16 = 788. With three columns of seven it starts at 700 and ends at 824,
    // beyond the 800-pixel screen.
    const Case cases[] = {
        {"empty", {}, 70, 1},
        {"a second column of three letters", repeated("abc", 12), 185, 1},  // 133 + 2 × 18 + 16
        {"77 answers ending in a column of seven letters",
         byLength({{"abc", 11}, {"abcd", 11}, {"abcde", 11}, {"abcdef", 33}, {"abcdefg", 11}}), 788,
         1},
        {"77 answers, the last column past the edge",
         byLength({{"abc", 11}, {"abcd", 11}, {"abcde", 11}, {"abcdef", 11}, {"abcdefg", 33}}), 824,
         0},
        {"a short answer after a column of long ones", byLength({{"abcdefg", 11}, {"abc", 1}}),
         205 + 36 + 16, 1},
    };
    for (const Case& c : cases) {
        const Answers answers(c.words);
        EXPECT_EQ(answerGridRight(answers.head()), c.right) << c.what;
        EXPECT_EQ(answerGridFits(answers.head()), c.fits) << c.what;
    }
}

// The fit test and the drawing walk one layout: the last box drawn ends
// where answerGridRight says.
TEST_F(GridTest, DrawingEndsAtTheFitTestsRightEdge) {
    const Answers answers(
        byLength({{"abc", 11}, {"abcd", 11}, {"abcde", 11}, {"abcdef", 33}, {"abcdefg", 11}}));
    drawAnswerGrid(answers.head(), screen);
    int right = answerGridRight(answers.head());
    // Row 390 crosses the top box of the last column below its black edge, so column 787 shows the
    // fill and 788 the untouched pattern.
    EXPECT_EQ(pixelAt(screen, right - 1, 390), PALE_BLUE_565);
    EXPECT_EQ(pixelAt(screen, right, 390), backgroundAt(right, 390));
}

TEST_F(GridTest, EmptyListDrawsNothing) {
    drawAnswerGrid(nullptr, screen);
    EXPECT_EQ(snapshot(screen), background);
}

using BackgroundTest = GridTest;

TEST_F(BackgroundTest, ImageIsDrawnWithMagentaTransparent) {
    TempDir dir;
    // Six pixels at the corner of a window-sized image, magenta elsewhere.
    SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, 24, 0xFF0000,
                                              0x00FF00, 0x0000FF, 0);
    // The image has the full window size because a smaller one is refused, as the 3 × 2 bitmap in
    // the last test shows.
    SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 255, 0, 255));
    const Uint8 colours[6][3] = {{248, 0, 0},   {0, 252, 0}, {0, 0, 248},
                                 {255, 0, 255}, {8, 4, 8},   {255, 255, 255}};
    for (int i = 0; i < 6; ++i) {
        SDL_Rect pixel = {static_cast<Sint16>(i % 3), static_cast<Sint16>(i / 3), 1, 1};
        SDL_FillRect(image, &pixel,
                     SDL_MapRGB(image->format, colours[i][0], colours[i][1], colours[i][2]));
    }
    const std::string path = dir / "background.bmp";
    ASSERT_EQ(SDL_SaveBMP(image, path.c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(image);

    drawBackground(path.c_str(), screen, 10, 20);
    // The colours in 5-6-5 form: (8, 4, 8) keeps one unit in each channel, giving 0x0821. The
    // fourth pixel is magenta and lands at (10, 21), so the pattern stays visible there.
    const Uint16 expected[6] = {0xF800, 0x07E0, 0x001F, backgroundAt(10, 21), 0x0821, 0xFFFF};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(pixelAt(screen, 10 + i % 3, 20 + i / 3), expected[i]) << i;
    EXPECT_EQ(pixelAt(screen, 13, 20), backgroundAt(13, 20));
    EXPECT_EQ(pixelAt(screen, 10, 22), backgroundAt(10, 22));
}

// A palette image has no exact magenta unless its palette holds it: then
// nothing is transparent, whichever entry lies nearest magenta.
TEST_F(BackgroundTest, APaletteImageKeepsEveryColourButExactMagenta) {
    struct Case {
        const char* what;
        std::vector<SDL_Color> palette;  // entry 0 fills the image
    };
    // SDL_MapRGB on a palette surface returns the closest entry when there is no exact match. A
    // colour key taken from it unchecked would make (200, 0, 200) transparent in the first case.
    // In the second only entry 1 may vanish, and its near neighbour (240, 0, 240) must stay.
    const Case cases[] = {
        {"no magenta", {{255, 255, 255, 0}, {200, 0, 200, 0}, {8, 4, 8, 0}, {0, 0, 0, 0}}},
        {"magenta and a near one",
         {{255, 255, 255, 0}, {255, 0, 255, 0}, {240, 0, 240, 0}, {8, 4, 8, 0}}},
    };
    for (const Case& c : cases) {
        paintPattern(screen);
        TempDir dir;
        SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, SCREEN_W, SCREEN_H, 8, 0, 0, 0, 0);
        ASSERT_NE(image, nullptr);
        SDL_SetPalette(image, SDL_LOGPAL, const_cast<SDL_Color*>(c.palette.data()), 0,
                       static_cast<int>(c.palette.size()));
        SDL_FillRect(image, nullptr, 0);
        for (int i = 0; i < static_cast<int>(c.palette.size()); ++i) {
            SDL_Rect pixel = makeRect(i, 0, 1, 1);
            SDL_FillRect(image, &pixel, static_cast<Uint32>(i));
        }
        const std::string path = dir / "background.bmp";
        ASSERT_EQ(SDL_SaveBMP(image, path.c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(image);

        drawBackground(path.c_str(), screen, 10, 20);
        for (int i = 0; i < static_cast<int>(c.palette.size()); ++i) {
            const SDL_Color& colour = c.palette[i];
            const bool magenta = colour.r == 255 && colour.g == 0 && colour.b == 255;
            Uint16 expected =
                magenta
                    ? backgroundAt(10 + i, 20)
                    : static_cast<Uint16>(SDL_MapRGB(screen->format, colour.r, colour.g, colour.b));
            EXPECT_EQ(pixelAt(screen, 10 + i, 20), expected) << c.what << ", entry " << i;
        }
        // Entry 0, white, covers the rest of the image, while x 5 lies left of where the image
        // starts.
        EXPECT_EQ(pixelAt(screen, 400, 300), 0xFFFF) << c.what;
        EXPECT_EQ(pixelAt(screen, 5, 300), backgroundAt(5, 300)) << c.what;
    }
}

// What the image would have covered is cleared, so no trace of the last
// game's picture or answers stays inside the new one.
TEST_F(BackgroundTest, UnloadableImageIsReportedAndItsAreaCleared) {
    TempDir dir;
    // Written first so that images/ exists before SDL_SaveBMP, which creates no directories, puts
    // small.bmp there.
    writeFile(dir / "images/notabmp.bmp", "this is not a bitmap");
    SDL_Surface* small =
        SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0);
    ASSERT_EQ(SDL_SaveBMP(small, (dir / "images/small.bmp").c_str()), 0) << SDL_GetError();
    SDL_FreeSurface(small);
    // A window-sized image at (10, 20) reaches past the right and bottom edges, so the area to
    // clear runs to both, and the strips left of and above it keep the pattern.
    std::vector<Uint16> cleared = background;
    for (int y = 20; y < SCREEN_H; ++y) {
        for (int x = 10; x < SCREEN_W; ++x) cleared[y * SCREEN_W + x] = 0;
    }
    for (const std::string& path : {dir / "images/background.bmp", dir / "images/notabmp.bmp",
                                    dir / "images/small.bmp", dir / "images"}) {
        paintPattern(screen);
        std::string output = capturedStderr([&] { drawBackground(path.c_str(), screen, 10, 20); });
        // Read before another SDL call can replace it: the reported reason must still be SDL's
        // current error, also for a bitmap refused for its size.
        std::string error = SDL_GetError();
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(output, "Couldn't load " + path + ": " + error + "\n");
        EXPECT_EQ(pixelsDiffering(snapshot(screen), cleared), 0) << path;
    }
}

}  // namespace
