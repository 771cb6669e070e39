/*
 * Reads pixels out of SDL surfaces and compares pictures and colours. Rows are located through the
 * surface's pitch, which is in bytes and can exceed the width times the pixel size. Snapshots drop
 * that padding, so two of them compare pixel by pixel.
 */
#include "support/pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

Uint16 pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    // The row offset is added in bytes, before the cast to 16-bit pixels; adding pitch to a Uint16
    // pointer would go twice as far.
    auto* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
    Uint16 value = reinterpret_cast<Uint16*>(row)[x];
    SDL_UnlockSurface(surface);
    return value;
}

// Called for every pixel of whole images: loaded BMPs are plain software
// surfaces, readable without a lock.
Rgb rgbAt(SDL_Surface* surface, int x, int y) {
    const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
    Uint32 value = 0;
    // Copies just the pixel's own bytes: a 24-bit pixel fills three of the four and the last stays
    // zero.
    memcpy(&value, row + x * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
    Uint8 r, g, b;
    SDL_GetRGB(value, surface->format, &r, &g, &b);
    return {r, g, b};
}

std::vector<Uint16> snapshot(SDL_Surface* surface) {
    std::vector<Uint16> pixels(static_cast<size_t>(surface->w) * surface->h);
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        memcpy(&pixels[static_cast<size_t>(y) * surface->w], row, surface->w * sizeof(Uint16));
    }
    SDL_UnlockSurface(surface);
    return pixels;
}

int pixelsDiffering(const std::vector<Uint16>& a, const std::vector<Uint16>& b) {
    size_t common = std::min(a.size(), b.size());
    // The surplus of the longer snapshot counts from the start: sizes 5 and 3 begin at 2.
    int differing = static_cast<int>(std::max(a.size(), b.size()) - common);
    for (size_t i = 0; i < common; ++i) differing += a[i] != b[i];
    return differing;
}

namespace {

// Undoes the sRGB curve for each channel and weights the results by the eye's sensitivity; the
// weights add up to 1, so black gives 0 and white 1.
double relativeLuminance(Rgb colour) {
    auto linear = [](int channel) {
        double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

}  // namespace

double contrastRatio(Rgb a, Rgb b) {
    double lighter = std::max(relativeLuminance(a), relativeLuminance(b));
    double darker = std::min(relativeLuminance(a), relativeLuminance(b));
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}
