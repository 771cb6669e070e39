// The shipped pictures of every language directory: the four images load at
// the sizes the game cuts its cells from, glyph edges were blended against
// the colours they are shown on (never against the magenta key), and the
// background paints each button inside the area its config.ini gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "anagram/answers.h"
#include "display/effects.h"
#include "display/screen.h"
#include "env/buttons.h"
#include "game/input.h"
#include "game/state.h"
#include "support/buttons.h"
#include "support/pixels.h"
#include "support/records.h"
#include "support/testutil.h"

namespace {

const std::string I18N = sourcePath("data/i18n");

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

std::vector<std::string> languages() {
    std::vector<std::string> found;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(I18N, missing))
        if (entry.is_directory()) found.push_back(entry.path().filename().string());
    std::sort(found.begin(), found.end());
    return found;
}

Surface loadImage(const std::string& lang, const std::string& name) {
    return Surface(SDL_LoadBMP((I18N + "/" + lang + "/images/" + name).c_str()));
}

// Magenta, or a colour the 16-bit screen cannot tell from it.
bool isMagenta(Rgb c) { return c.r >= 248 && c.g < 4 && c.b >= 248; }

// A blend of magenta into some other colour: purple, which the palette never uses.
bool looksPink(Rgb c) { return std::min(c.r, c.b) - c.g > 60; }

int lightness(Rgb c) { return (c.r * 3 + c.g * 6 + c.b) / 10; }

// Distance of `c` from the straight line of blends between `from` and `to`.
double offBlendLine(Rgb c, Rgb from, Rgb to) {
    const double d[3] = {double(to.r - from.r), double(to.g - from.g), double(to.b - from.b)};
    const double v[3] = {double(c.r - from.r), double(c.g - from.g), double(c.b - from.b)};
    const double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (len2 == 0) return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    const double t = std::clamp((v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / len2, 0.0, 1.0);
    double off2 = 0;
    for (int i = 0; i < 3; ++i) off2 += (v[i] - t * d[i]) * (v[i] - t * d[i]);
    return std::sqrt(off2);
}

struct Blend {
    Rgb ink;       // the glyph pixel farthest from the colour underneath
    double worst;  // how far the worst pixel lies off the blends between the two
};

// Checks that a glyph image was antialiased against `under`: every pixel but
// the magenta ones must be a mix of `under` and the full ink colour.
Blend blendAgainst(SDL_Surface* glyphs, Rgb under) {
    auto distance2 = [](Rgb a, Rgb b) {
        return (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b);
    };
    Blend blend{under, 0};
    for (int y = 0; y < glyphs->h; ++y)
        for (int x = 0; x < glyphs->w; ++x) {
            const Rgb c = rgbAt(glyphs, x, y);
            if (!isMagenta(c) && distance2(c, under) > distance2(blend.ink, under)) blend.ink = c;
        }
    for (int y = 0; y < glyphs->h; ++y)
        for (int x = 0; x < glyphs->w; ++x) {
            const Rgb c = rgbAt(glyphs, x, y);
            if (!isMagenta(c))
                blend.worst = std::max(blend.worst, offBlendLine(c, under, blend.ink));
        }
    return blend;
}

struct Box {
    int x, y, w, h;
};

bool strictlyInside(Box inner, Box outer) {
    return inner.x > outer.x && inner.y > outer.y && inner.x + inner.w < outer.x + outer.w &&
           inner.y + inner.h < outer.y + outer.h;
}

bool overlap(Box a, Box b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The language's button areas as the game reads them: the defaults, replaced
// by each "key ... = x y w h" line of config.ini.
std::map<std::string, Box> configuredAreas(const std::string& lang) {
    std::map<std::string, Box> areas;
    for (const ButtonEntry& entry : DEFAULT_BUTTON_AREAS)
        areas[entry.key] = {entry.area.x, entry.area.y, entry.area.w, entry.area.h};
    std::ifstream in(I18N + "/" + lang + "/config.ini");
    std::string line;
    while (std::getline(in, line)) {
        const size_t start = line.find_first_not_of(" \t\r\v\f");
        if (start == std::string::npos || line[start] == ';') continue;
        for (auto& [key, area] : areas) {
            if (line.compare(start, key.size(), key) != 0) continue;
            const size_t equals = line.find('=');
            Box read{};
            if (equals != std::string::npos && std::sscanf(line.c_str() + equals + 1, "%d %d %d %d",
                                                           &read.x, &read.y, &read.w, &read.h) == 4)
                area = read;
            break;
        }
    }
    return areas;
}

// tools/make-art's record of what it painted: per button its area, the drawn
// button and its label's ink; and the panel colour behind the digits.
struct Layout {
    std::map<std::string, std::vector<Box>> buttons;
    Rgb panel{-1, -1, -1};
};

Layout paintedLayout(const std::string& lang) {
    Layout layout;
    std::ifstream in(sourcePath("tools/art/layout-" + lang + ".txt"));
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (std::sscanf(line.c_str(), "panel rgb(%d,%d,%d)", &layout.panel.r, &layout.panel.g,
                        &layout.panel.b) == 3)
            continue;
        std::istringstream fields(line);
        std::string key;
        fields >> key;
        std::vector<Box> boxes(3);
        for (Box& box : boxes) fields >> box.x >> box.y >> box.w >> box.h;
        if (fields) layout.buttons[key] = boxes;
    }
    return layout;
}

class ImagesTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError(); }
    static void TearDownTestSuite() { SDL_Quit(); }
};

// Glyph banks are 24-bit; the background is stored in the screen's own
// RGB565, so a new game blits it without converting.
TEST_F(ImagesTest, EveryLanguageShipsTheFourImagesAsUncompressedBmps) {
    const struct {
        const char* name;
        int w, h, bits;
    } images[] = {
        {"letterBank.bmp", 26 * 80, 90, 24},
        {"smallLetterBank.bmp", 26 * 10, 16, 24},
        {"numberBank.bmp", 12 * 18, 32, 24},
        {"background.bmp", SCREEN_W, SCREEN_H, SCREEN_BPP},
    };
    const std::vector<std::string> langs = languages();
    for (const char* expected : {"en_GB", "en_US", "de", "it", "fr", "es"})
        EXPECT_NE(std::find(langs.begin(), langs.end(), expected), langs.end()) << expected;
    for (const std::string& lang : langs) {
        for (const auto& image : images) {
            SCOPED_TRACE(lang + "/" + image.name);
            Surface surface = loadImage(lang, image.name);
            ASSERT_NE(surface, nullptr) << SDL_GetError();
            EXPECT_EQ(surface->w, image.w);
            EXPECT_EQ(surface->h, image.h);
            EXPECT_EQ(surface->format->BitsPerPixel, image.bits);
            if (image.bits == SCREEN_BPP) {
                EXPECT_EQ(surface->format->Rmask, 0xF800u);
                EXPECT_EQ(surface->format->Gmask, 0x07E0u);
                EXPECT_EQ(surface->format->Bmask, 0x001Fu);
            }
        }
    }
}

TEST_F(ImagesTest, BackgroundIsOpaqueAndItsPanelsMatchTheDigitEdges) {
    for (const std::string& lang : languages()) {
        SCOPED_TRACE(lang);
        Surface background = loadImage(lang, "background.bmp");
        ASSERT_NE(background, nullptr);
        int magenta = 0;
        for (int y = 0; y < background->h; ++y)
            for (int x = 0; x < background->w; ++x)
                magenta += isMagenta(rgbAt(background.get(), x, y));
        EXPECT_EQ(magenta, 0);

        // The clock and score faces are magenta around their digits: what
        // shows through must be the colour the digits were blended against.
        const Rgb panel = paintedLayout(lang).panel;
        ASSERT_GE(panel.r, 0) << "no panel colour in the layout file";
        int offPanel = 0;
        for (int y = 35; y < 35 + 2 * 32; ++y)
            for (int x = 690; x < 690 + 90; ++x) {
                // Compared on the screen's RGB565 grid: the two SDL
                // libraries widen 16-bit channels back to 8 bits differently.
                const Rgb c = rgbAt(background.get(), x, y);
                offPanel += c.r >> 3 != panel.r >> 3 || c.g >> 2 != panel.g >> 2 ||
                            c.b >> 3 != panel.b >> 3;
            }
        EXPECT_EQ(offPanel, 0);

        Surface digits = loadImage(lang, "numberBank.bmp");
        ASSERT_NE(digits, nullptr);
        EXPECT_LT(blendAgainst(digits.get(), panel).worst, 6.0)
            << "digit edges blended against another colour than the panel";
    }
}

// Cells of a glyph bank: every cell but the blank ones holds ink, and no
// pixel is a blend with the magenta key (a pink fringe once keyed).
TEST_F(ImagesTest, GlyphCellsHoldInkWithoutAPinkFringe) {
    const struct {
        const char* name;
        int cellW, cells, blankFrom;
    } banks[] = {
        {"letterBank.bmp", 80, 26, 26},
        {"smallLetterBank.bmp", 10, 26, 26},
        {"numberBank.bmp", 18, 12, 11},
    };
    for (const std::string& lang : languages()) {
        for (const auto& bank : banks) {
            SCOPED_TRACE(lang + "/" + bank.name);
            Surface surface = loadImage(lang, bank.name);
            ASSERT_NE(surface, nullptr);
            for (int cell = 0; cell < bank.cells; ++cell) {
                int ink = 0, pink = 0;
                for (int x = cell * bank.cellW; x < (cell + 1) * bank.cellW; ++x)
                    for (int y = 0; y < surface->h; ++y) {
                        const Rgb c = rgbAt(surface.get(), x, y);
                        ink += !isMagenta(c);
                        pink += !isMagenta(c) && looksPink(c);
                    }
                EXPECT_EQ(pink, 0) << "cell " << cell;
                if (cell < bank.blankFrom)
                    EXPECT_GT(ink, 10) << "cell " << cell;
                else
                    EXPECT_EQ(ink, 0) << "cell " << cell;
            }
        }
    }
}

TEST_F(ImagesTest, LetterTilesAreRoundedFacesWithADarkLetter) {
    for (const std::string& lang : languages()) {
        SCOPED_TRACE(lang);
        Surface tiles = loadImage(lang, "letterBank.bmp");
        ASSERT_NE(tiles, nullptr);
        for (int cell = 0; cell < 26; ++cell) {
            const int left = cell * 80;
            for (auto [x, y] : {std::pair{0, 0}, {79, 0}, {0, 89}, {79, 89}})
                EXPECT_TRUE(isMagenta(rgbAt(tiles.get(), left + x, y)))
                    << "corner of cell " << cell;
            int dark = 0;
            for (int x = left; x < left + 80; ++x)
                for (int y = 0; y < 90; ++y) dark += lightness(rgbAt(tiles.get(), x, y)) < 90;
            EXPECT_GT(dark, 150) << "letter of cell " << cell;
        }
    }
}

// Small letters are drawn at box +3,+1 over white or pale blue fills: their
// edges blend against halfway between the two, and their last row, which
// falls below the 16-pixel box, stays transparent.
TEST_F(ImagesTest, SmallLettersBlendAgainstTheAnswerBoxes) {
    const Rgb boxes{(255 + 217) / 2, (255 + 220) / 2, 255};
    for (const std::string& lang : languages()) {
        SCOPED_TRACE(lang);
        Surface small = loadImage(lang, "smallLetterBank.bmp");
        ASSERT_NE(small, nullptr);
        const Blend blend = blendAgainst(small.get(), boxes);
        EXPECT_LT(blend.worst, 6.0);
        EXPECT_LT(lightness(blend.ink), 80);
        int lastRow = 0;
        for (int x = 0; x < small->w; ++x) lastRow += !isMagenta(rgbAt(small.get(), x, 15));
        EXPECT_EQ(lastRow, 0);
    }
}

TEST_F(ImagesTest, ButtonsArePaintedInsideTheConfiguredAreas) {
    const Box tileRows[] = {{80, 107, 572, 90}, {80, 243, 572, 90}};
    const Box panels{690, 35, 90, 64};
    for (const std::string& lang : languages()) {
        SCOPED_TRACE(lang);
        const std::map<std::string, Box> areas = configuredAreas(lang);
        const Layout layout = paintedLayout(lang);
        Surface background = loadImage(lang, "background.bmp");
        ASSERT_NE(background, nullptr);
        ASSERT_EQ(layout.buttons.size(), areas.size()) << "layout file lists every button";
        for (const auto& [key, area] : areas) {
            SCOPED_TRACE(key);
            ASSERT_EQ(layout.buttons.count(key), 1u);
            const std::vector<Box>& painted = layout.buttons.at(key);
            const Box drawn = painted[1], text = painted[2];
            EXPECT_TRUE(painted[0].x == area.x && painted[0].y == area.y &&
                        painted[0].w == area.w && painted[0].h == area.h)
                << "painted for another area than config.ini gives";
            EXPECT_TRUE(strictlyInside(drawn, area));
            EXPECT_TRUE(strictlyInside(text, drawn));
            EXPECT_TRUE(area.x >= 0 && area.y >= 0 && area.x + area.w <= SCREEN_W &&
                        area.y + area.h <= SCREEN_H);
            // Big enough to hit and to read: a label squeezed into a thin
            // strip shrinks to a few pixels and touches the button's edge.
            EXPECT_GE(area.h, 30);
            EXPECT_GE(text.h, 9) << "label shrunk to fit";
            EXPECT_GE(std::min(text.x - drawn.x, drawn.x + drawn.w - text.x - text.w), 4)
                << "label without side padding";
            EXPECT_GE(std::min(text.y - drawn.y, drawn.y + drawn.h - text.y - text.h), 2)
                << "label without top or bottom padding";
            for (const Box& row : tileRows) EXPECT_FALSE(overlap(area, row));
            EXPECT_FALSE(overlap(area, panels));
            for (const auto& [otherKey, other] : areas) {
                if (otherKey != key) {
                    EXPECT_FALSE(overlap(area, other)) << "overlaps " << otherKey;
                }
            }

            int lightest = 0, darkest = 255;
            for (int y = text.y; y < text.y + text.h; ++y)
                for (int x = text.x; x < text.x + text.w; ++x) {
                    const int l = lightness(rgbAt(background.get(), x, y));
                    lightest = std::max(lightest, l);
                    darkest = std::min(darkest, l);
                }
            EXPECT_GT(lightest - darkest, 100) << "no legible label where the layout says";
        }
    }
}

// Clicks through the game's input handler, leaving the game record and the
// button table as it found them.
struct BuiltInAreasTest : ::testing::Test {
    KeepRecord<GameState> keepState{gameState};
    KeepRecord<decltype(buttonAreas)> keepButtons{buttonAreas};
    AnswerEntry* answers = nullptr;
    void TearDown() override {
        answerListFree(&answers);
        endEffects();  // the Enter click judges a word
    }
};

// Without config.ini the game has only its built-in areas: a click on the
// middle of each button that a language's background shows must press it.
TEST_F(BuiltInAreasTest, ClickOnEveryPaintedButtonPressesItWithoutConfigIni) {
    struct Pressed {
        const char* key;
        int32_t GameState::*flag;
    };
    // Enter judges the answer row: a found word shows it was pressed.
    const Pressed pressed[] = {
        {"solve", &GameState::solveRequested}, {"new", &GameState::newGameRequested},
        {"quit", &GameState::quitRequested},   {"shuffle", &GameState::shuffleRequested},
        {"enter", &GameState::foundCount},     {"clear", &GameState::clearRequested},
    };
    TempDir none;
    resetButtonAreas();
    readButtonConfig((none / "config.ini").c_str());
    answerListAdd(&answers, "cat");
    Tile* noTiles = nullptr;
    const std::vector<std::string> langs = languages();
    ASSERT_FALSE(langs.empty());
    for (const std::string& lang : langs) {
        const Layout layout = paintedLayout(lang);
        ASSERT_EQ(layout.buttons.size(), std::size(pressed)) << lang;
        for (const Pressed& p : pressed) {
            SCOPED_TRACE(lang + " " + p.key);
            ASSERT_EQ(layout.buttons.count(p.key), 1u);
            const Box drawn = layout.buttons.at(p.key)[1];
            gameState = GameState{};
            snprintf(gameState.answerRow, sizeof gameState.answerRow, "cat####");
            answers->revealed = 0;
            onMouseDown(drawn.x + drawn.w / 2, drawn.y + drawn.h / 2, answers, &noTiles);
            EXPECT_EQ(gameState.*p.flag, 1);
        }
    }
}

}  // namespace
