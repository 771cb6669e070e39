/*
 * Works out and checks window sizes by arithmetic alone, without asking a display anything.
 * windowFits is the one test of room, used both when a size is chosen automatically and when the
 * player's scaling text is judged. scaledWindowSize turns a scale into pixels and scalingTextFor
 * turns pixels back into a scale. The last pair stores a size as text and reads it back.
 */
#include "display/windowfit.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "display/screen.h"

namespace {

// The whole screen of today's largest monitors, many times over: no
// scale beyond this is a size anyone asks for, and products stay in int.
constexpr double MAX_SCALE = 32;

// Widths grow by 400, so the sizes tried are 800x600, 1200x900, 1600x1200 and so on.
constexpr int HALF_STEP_W = SCREEN_W / 2;

}  // namespace

bool windowFits(WindowSize size, WindowSize usable, WindowSize frame) {
    return size.w + frame.w <= usable.w && size.h + frame.h <= usable.h;
}

WindowSize fittedWindowSize(WindowSize usable, WindowSize frame) {
    WindowSize size{SCREEN_W, SCREEN_H};
    if (windowFits(size, usable, frame)) {
        for (;;) {
            WindowSize larger{size.w + HALF_STEP_W, pictureHeightFor(size.w + HALF_STEP_W)};
            if (!windowFits(larger, usable, frame)) return size;
            size = larger;
        }
    }
    // 800 x 600 does not fit: the largest 4:3 window that does.
    int byWidth = usable.w - frame.w;
    // Usable 1024x600 with a 10x40 frame gives 1014 by width and 746 by height; 746 rounds down to
    // 744, so the window is 744x558.
    int byHeight = (usable.h - frame.h) * 4 / 3;
    int width = (byWidth < byHeight ? byWidth : byHeight) / 4 * 4;
    // The minimum wins over the fit: a tiny usable area still gets 320x240.
    if (width < MIN_WINDOW_W) width = MIN_WINDOW_W;
    return WindowSize{width, pictureHeightFor(width)};
}

WindowSize scaledWindowSize(double scale) {
    return WindowSize{static_cast<int>(static_cast<float>(scale) * SCREEN_W),
                      static_cast<int>(static_cast<float>(scale) * SCREEN_H)};
}

// For 1200 wide the text is 1.500625, which gives 1200.5 by 900.375 and truncates to 1200x900.
void scalingTextFor(WindowSize size, char* out, size_t outSize) {
    // Half a pixel over: sdl12-compat multiplies in float and truncates.
    snprintf(out, outSize, "%.6f", (size.w + 0.5) / SCREEN_W);
}

int playerScalingUsable(const char* text, WindowSize usable, WindowSize frame, char* why,
                        size_t whySize) {
    char* end = nullptr;
    errno = 0;
    double scale = strtod(text, &end);
    // strtod also accepts "inf" and "nan", hence the test for a finite value.
    if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(scale)) {
        snprintf(why, whySize, "SDL12COMPAT_WINDOW_SCALING=%s is not a scale", text);
        return 0;
    }
    if (scale <= 0 || scale > MAX_SCALE) {
        snprintf(why, whySize, "SDL12COMPAT_WINDOW_SCALING=%s is no window's scale", text);
        return 0;
    }
    WindowSize size = scaledWindowSize(scale);
    if (size.w < MIN_WINDOW_W || size.h < MIN_WINDOW_H) {
        snprintf(why, whySize,
                 "SDL12COMPAT_WINDOW_SCALING=%s asks for a %dx%d window, too small to play", text,
                 size.w, size.h);
        return 0;
    }
    if (!windowFits(size, usable, frame)) {
        snprintf(
            why, whySize,
            "SDL12COMPAT_WINDOW_SCALING=%s asks for a %dx%d window, which with its frame does not "
            "fit the screen's %dx%d",
            text, size.w, size.h, usable.w, usable.h);
        return 0;
    }
    return 1;
}

int formatWindowSize(WindowSize size, char* out, size_t outSize) {
    int written = snprintf(out, outSize, "%dx%d\n", size.w, size.h);
    // snprintf returns the length it wanted, so a cut text counts as a failure.
    return written > 0 && static_cast<size_t>(written) < outSize ? written : 0;
}

int parseWindowSize(const char* text, WindowSize* size) {
    int w = 0;
    int h = 0;
    int consumed = 0;
    // Six characters at most per number keep both within int.
    if (sscanf(text, "%6dx%6d%n", &w, &h, &consumed) != 2) return 0;
    if (text[consumed] != '\0' && !(text[consumed] == '\n' && text[consumed + 1] == '\0')) return 0;
    if (w < MIN_WINDOW_W || h < MIN_WINDOW_H) return 0;
    *size = WindowSize{w, h};
    return 1;
}
