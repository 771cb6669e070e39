#include "display/sharpscale.h"

#include <cmath>

#include "display/screen.h"
#include "display/sdl2video.h"

namespace {

// Within this of a whole number, the scale is whole: nearest-neighbour is
// exact there.
constexpr double WHOLE_SCALE_SLACK = 0.001;
// Screen pixels drawn again around a changed area, so that the smoothing
// at the area's edge blends the same pixels a whole redraw would.
constexpr int AREA_MARGIN = 2;

struct SharpScale {
    SDL_Renderer* renderer = nullptr;  // the one the textures belong to
    SDL_Texture* screen = nullptr;     // the 800 x 600 screen as it is
    SDL_Texture* enlarged = nullptr;   // it at `factor`, square pixels
    int factor = 0;
    int shownW = 0;  // the window's size at the last whole redraw
    int shownH = 0;
};

SharpScale sharp;

SDL_Renderer* gameRenderer(const Sdl2Video* v) {
    SDL_Window* window = sdl2GameWindow();
    return window != nullptr ? v->getRenderer(window) : nullptr;
}

void freeTextures(const Sdl2Video* v) {
    if (sharp.screen != nullptr) v->destroyTexture(sharp.screen);
    if (sharp.enlarged != nullptr) v->destroyTexture(sharp.enlarged);
    sharp = SharpScale{};
}

// The textures for `factor`; false when SDL2 cannot make them.
bool prepare(const Sdl2Video* v, SDL_Renderer* renderer, int factor, bool* fresh) {
    *fresh = false;
    if (renderer != sharp.renderer) freeTextures(v);
    sharp.renderer = renderer;
    if (sharp.screen == nullptr) {
        sharp.screen = v->createTexture(renderer, SDL2_PIXELFORMAT_RGB565,
                                        SDL2_TEXTUREACCESS_STREAMING, SCREEN_W, SCREEN_H);
        if (sharp.screen == nullptr) return false;
        v->setTextureScaleMode(sharp.screen, SDL2_SCALEMODE_NEAREST);
        *fresh = true;
    }
    if (sharp.factor != factor && sharp.enlarged != nullptr) {
        v->destroyTexture(sharp.enlarged);
        sharp.enlarged = nullptr;
    }
    if (sharp.enlarged == nullptr) {
        sharp.enlarged =
            v->createTexture(renderer, v->getWindowPixelFormat(sdl2GameWindow()),
                             SDL2_TEXTUREACCESS_TARGET, SCREEN_W * factor, SCREEN_H * factor);
        if (sharp.enlarged == nullptr) return false;
        v->setTextureScaleMode(sharp.enlarged, SDL2_SCALEMODE_LINEAR);
        sharp.factor = factor;
        *fresh = true;
    }
    return true;
}

// Copies one area of the screen into both textures.
void enlarge(const Sdl2Video* v, SDL_Surface* screen, const Sdl2Rect& area) {
    const auto* pixels = static_cast<const Uint8*>(screen->pixels) + area.y * screen->pitch +
                         area.x * screen->format->BytesPerPixel;
    v->updateTexture(sharp.screen, &area, pixels, screen->pitch);
    Sdl2Rect large{area.x * sharp.factor, area.y * sharp.factor, area.w * sharp.factor,
                   area.h * sharp.factor};
    v->renderCopy(sharp.renderer, sharp.screen, &area, &large);
}

// The software renderer draws into the window's own picture, which keeps
// what was drawn between presents; the others may lose it at each.
bool keepsPicture(const Sdl2Video* v, SDL_Renderer* renderer) {
    Sdl2RendererInfo info{};
    return v->getRendererInfo(renderer, &info) == 0 && (info.flags & SDL2_RENDERER_SOFTWARE) != 0;
}

// The smallest step of screen pixels, up to 8, that the scale maps to a
// whole number of window pixels (2 at 1.5); 0 when none does.
int wholeStep(double scale) {
    for (int step = 1; step <= 8; ++step) {
        const double shown = step * scale;
        if (std::fabs(shown - std::round(shown)) < 1e-6) return step;
    }
    return 0;
}

// From `from` down, or up to `to`, to a multiple of `step`, within the screen.
int stepDown(int from, int step) { return from > 0 ? from / step * step : 0; }
int stepUp(int to, int step, int limit) {
    const int up = (to + step - 1) / step * step;
    return up < limit ? up : limit;
}

// Smooths one area of the enlarged picture down into the window. The area
// grows by a margin and out to window pixel boundaries, so that each
// window pixel is blended from the same screen pixels as in a whole
// redraw and nothing shifts by part of a pixel.
void shrink(const Sdl2Video* v, const SDL_Rect& area, int step) {
    const int x = stepDown(area.x - AREA_MARGIN, step);
    const int y = stepDown(area.y - AREA_MARGIN, step);
    const int right = stepUp(area.x + area.w + AREA_MARGIN, step, SCREEN_W);
    const int bottom = stepUp(area.y + area.h + AREA_MARGIN, step, SCREEN_H);
    const Sdl2Rect shown{x, y, right - x, bottom - y};
    const Sdl2Rect large{x * sharp.factor, y * sharp.factor, shown.w * sharp.factor,
                         shown.h * sharp.factor};
    v->renderCopy(sharp.renderer, sharp.enlarged, &large, &shown);
}

}  // namespace

double shownScale() {
    const Sdl2Video* v = sdl2Video();
    if (v == nullptr) return 0;
    SDL_Renderer* renderer = gameRenderer(v);
    int w = 0;
    int h = 0;
    if (renderer == nullptr || v->getRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0)
        return 0;
    return std::fmin(static_cast<double>(w) / SCREEN_W, static_cast<double>(h) / SCREEN_H);
}

int sharpScaleNeeded() {
    double scale = shownScale();
    if (scale <= 0) return 0;
    return std::fabs(scale - std::round(scale)) > WHOLE_SCALE_SLACK || scale < 1 ? 1 : 0;
}

void presentSharp(SDL_Surface* screen, const SDL_Rect* areas, int count) {
    const Sdl2Video* v = sdl2Video();
    SDL_Renderer* renderer = v != nullptr ? gameRenderer(v) : nullptr;
    if (renderer == nullptr) return;
    // Never below 1: a picture shown smaller is only smoothed down.
    int factor = static_cast<int>(std::ceil(shownScale() - WHOLE_SCALE_SLACK));
    if (factor < 1) factor = 1;
    bool fresh = false;
    if (!prepare(v, renderer, factor, &fresh)) return;
    v->setRenderTarget(renderer, sharp.enlarged);
    if (areas == nullptr || fresh) {
        enlarge(v, screen, Sdl2Rect{0, 0, SCREEN_W, SCREEN_H});
    } else {
        for (int i = 0; i < count; ++i)
            enlarge(v, screen, Sdl2Rect{areas[i].x, areas[i].y, areas[i].w, areas[i].h});
    }
    v->setRenderTarget(renderer, nullptr);
    // The renderer keeps the screen's logical size: the enlarged picture
    // goes where sdl12-compat puts its own, the bars stay black, and the
    // mouse is mapped back to screen pixels as before. Smoothing the whole
    // window down is most of a present's cost, so where the window keeps
    // its picture only the changed areas are drawn again: at rest, the
    // clock's face once a second.
    int w = 0;
    int h = 0;
    v->getRendererOutputSize(renderer, &w, &h);
    const int step = wholeStep(shownScale());
    if (areas == nullptr || fresh || w != sharp.shownW || h != sharp.shownH || step == 0 ||
        !keepsPicture(v, renderer)) {
        v->renderClear(renderer);
        v->renderCopy(renderer, sharp.enlarged, nullptr, nullptr);
        sharp.shownW = w;
        sharp.shownH = h;
    } else {
        for (int i = 0; i < count; ++i) shrink(v, areas[i], step);
    }
    v->renderPresent(renderer);
}

void endSharpScale() {
    const Sdl2Video* v = sdl2Video();
    if (v != nullptr) freeTextures(v);
}
