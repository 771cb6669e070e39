/*
 * Opens two SDL_ttf fonts, one per text style, and uses them to measure and draw UTF-8 text on SDL
 * surfaces. Paths can be named early and cost nothing until a measuring or drawing call asks
 * font() for a style, which then opens both. Without a font those calls return 0 and draw nothing,
 * so callers need no check of their own.
 */
#include "display/text.h"

#include <SDL_ttf.h>

#include <cstdio>

#include "display/rect.h"
#include "display/screen.h"
#include "platform/report.h"

namespace {

// Both entries are set or both are null once openTextFont returns, since a failure on either
// closes the other.
TTF_Font* fonts[TEXT_STYLE_COUNT] = {};

// The fonts useTextFont named, opened at the first need.
const char* pendingPath = nullptr;
const char* pendingBoldPath = nullptr;

TTF_Font* font(TextStyle style) {
    if (fonts[style] == nullptr && pendingPath != nullptr) {
        const char* path = pendingPath;
        pendingPath = nullptr;  // tried once: a font that fails is said once
        openTextFont(path, pendingBoldPath);
    }
    return fonts[style];
}

// Indexed by TextStyle, as is the paths array in openTextFont, so the order must follow the enum.
constexpr int STYLE_PIXELS[TEXT_STYLE_COUNT] = {BODY_TEXT_PIXELS, TITLE_TEXT_PIXELS};

Uint32 mapColour(SDL_Surface* surface, SDL_Color colour) {
    return SDL_MapRGB(surface->format, colour.r, colour.g, colour.b);
}

}  // namespace

int openTextFont(const char* path, const char* boldPath) {
    closeTextFont();
    if (TTF_Init() != 0) {
        reportError("cannot start the font library (%s): the game plays without its texts",
                    TTF_GetError());
        return 0;
    }
    const char* const paths[TEXT_STYLE_COUNT] = {path, boldPath};
    for (int style = 0; style < TEXT_STYLE_COUNT; ++style) {
        fonts[style] = TTF_OpenFont(paths[style], STYLE_PIXELS[style]);
        if (fonts[style] == nullptr) {
            reportError("cannot open the font %s (%s): the game plays without its texts",
                        paths[style], TTF_GetError());
            closeTextFont();
            return 0;
        }
    }
    return 1;
}

// Only the pointers are kept, so both strings must stay alive until the first text call. Fonts
// already open stay in use.
void useTextFont(const char* path, const char* boldPath) {
    pendingPath = path;
    pendingBoldPath = boldPath;
}

int textAvailable() { return font(TEXT_BODY) != nullptr ? 1 : 0; }

// Clearing pendingPath alone cancels a waiting open, because font() tests only that one. The fonts
// must be closed before TTF_Quit, which here balances the one TTF_Init of openTextFont.
void closeTextFont() {
    pendingPath = nullptr;
    bool opened = TTF_WasInit() != 0;
    for (TTF_Font*& font : fonts) {
        if (font != nullptr) TTF_CloseFont(font);
        font = nullptr;
    }
    if (opened) TTF_Quit();
}

int textWidth(const char* text, TextStyle style) {
    int w = 0;
    int h = 0;
    if (font(style) == nullptr || text[0] == '\0') return 0;
    return TTF_SizeUTF8(font(style), text, &w, &h) == 0 ? w : 0;
}

int textHeight(TextStyle style) {
    return font(style) != nullptr ? TTF_FontLineSkip(font(style)) : 0;
}

int drawText(SDL_Surface* surface, const char* text, TextStyle style, int x, int y,
             SDL_Color colour) {
    if (font(style) == nullptr || text[0] == '\0') return 0;
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font(style), text, colour);
    if (rendered == nullptr) return 0;
    // The blit takes only the position from this rectangle, so its zero size does not matter.
    SDL_Rect at = makeRect(x, y, 0, 0);
    SDL_UpperBlit(rendered, nullptr, surface, &at);
    int width = rendered->w;
    SDL_FreeSurface(rendered);
    return width;
}

int drawWrappedText(SDL_Surface* surface, const char* text, TextStyle style, int x, int y,
                    int width, SDL_Color colour, bool draw) {
    if (font(style) == nullptr) return 0;
    constexpr size_t LINE_BYTES = 512;
    int height = 0;
    const char* at = text;
    while (*at == ' ') ++at;
    while (*at != '\0') {
        // The longest run of whole words from `at` that fits the width.
        char line[LINE_BYTES];
        size_t fits = 0;
        size_t end = 0;
        for (;;) {
            size_t next = end;
            while (at[next] != '\0' && at[next] == ' ') ++next;
            while (at[next] != '\0' && at[next] != ' ') ++next;
            // The run and its ending null must fit in the line buffer. A first word of 512 bytes
            // or more leaves fits at 0, which ends the text there instead of looping forever.
            if (next == end || next >= LINE_BYTES) break;
            snprintf(line, sizeof line, "%.*s", static_cast<int>(next), at);
            // The first word is taken whatever its width, so each pass moves on. With "one two
            // three" and room for "one two", fits goes 3, then 7, and the next line starts at
            // "three".
            if (fits > 0 && textWidth(line, style) > width) break;
            fits = next;
            end = next;
            if (at[next] == '\0') break;
        }
        if (fits == 0) break;
        snprintf(line, sizeof line, "%.*s", static_cast<int>(fits), at);
        if (draw) drawText(surface, line, style, x, y + height, colour);
        height += textHeight(style);
        at += fits;
        while (*at == ' ') ++at;
    }
    return height;
}

void drawTextCentred(SDL_Surface* surface, const char* text, TextStyle style, int centreX, int y,
                     SDL_Color colour) {
    drawText(surface, text, style, centreX - textWidth(text, style) / 2, y, colour);
}

SDL_Surface* makeBackdrop(int w, int h) {
    SDL_Surface* backdrop =
        SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, SCREEN_BPP, 0xF800, 0x07E0, 0x001F, 0);
    if (backdrop == nullptr) return nullptr;
    SDL_FillRect(backdrop, nullptr, mapColour(backdrop, BACKDROP_EDGE_COLOUR));
    // One pixel less on each side: a 100 x 40 backdrop gets a 98 x 38 inside, leaving the first
    // fill visible as the edge.
    SDL_Rect inside = makeRect(1, 1, w - 2, h - 2);
    SDL_FillRect(backdrop, &inside, mapColour(backdrop, BACKDROP_COLOUR));
    return backdrop;
}
