// Text drawn from a font: the game's words for help, pause and the end of
// a game, in any language the font covers (DejaVu Sans, which Debian ships
// in fonts-dejavu-core). Without the font the game plays on without them.
#pragma once

#include <SDL.h>

enum TextStyle {
    TEXT_BODY,   // as tall as the answer grid's letters, or taller
    TEXT_TITLE,  // a panel's heading
    TEXT_STYLE_COUNT
};

constexpr const char* GAME_FONT_FILE = WT_FONT_FILE;
constexpr const char* GAME_BOLD_FONT_FILE = WT_BOLD_FONT_FILE;
constexpr int BODY_TEXT_PIXELS = 17;
constexpr int TITLE_TEXT_PIXELS = 30;

// The panels' colours: light text on a dark backdrop, far above the 4.5:1
// contrast that text needs to be read.
constexpr SDL_Color TEXT_COLOUR = {250, 246, 232, 0};
constexpr SDL_Color TEXT_ACCENT_COLOUR = {255, 214, 102, 0};
constexpr SDL_Color BACKDROP_COLOUR = {14, 20, 44, 0};
constexpr SDL_Color BACKDROP_EDGE_COLOUR = {118, 138, 196, 0};

// Opens the body font at `path` and the headings' at `boldPath`; 1 when it
// could. A font that cannot be opened is said once on standard error, and
// texts are not drawn.
int openTextFont(const char* path, const char* boldPath);

// Names the fonts to open when a text is first measured or drawn: most
// starts show none, and opening the fonts would lengthen every start.
void useTextFont(const char* path, const char* boldPath);

// 1 while a font is open (opening the named one first, when there is one).
int textAvailable();

// Closes the font (and SDL_ttf).
void closeTextFont();

// The width and height `text` (UTF-8) takes in `style`; 0 without a font.
int textWidth(const char* text, TextStyle style);
int textHeight(TextStyle style);

// Draws `text` onto `surface` with its top-left corner at (x, y); returns
// its width, 0 when nothing was drawn.
int drawText(SDL_Surface* surface, const char* text, TextStyle style, int x, int y,
             SDL_Color colour);

// Draws `text` in lines no wider than `width`, broken at spaces (a word
// wider than a line stands alone on its own); returns the height used.
// With `draw` false only measures.
int drawWrappedText(SDL_Surface* surface, const char* text, TextStyle style, int x, int y,
                    int width, SDL_Color colour, bool draw = true);

// Draws `text` centred on x.
void drawTextCentred(SDL_Surface* surface, const char* text, TextStyle style, int centreX, int y,
                     SDL_Color colour);

// A `w` x `h` surface in the screen's format, filled with the backdrop
// colour inside a one-pixel edge; the caller frees it.
SDL_Surface* makeBackdrop(int w, int h);
