#include "display/windowupdate.h"

#include <algorithm>

#include "display/rect.h"
#include "display/sharpscale.h"

namespace {

// More areas than a game's nine tiles moving at once ever make; beyond
// them the whole screen is presented.
constexpr int MAX_CHANGED_AREAS = 32;

struct ChangedAreas {
    bool wholeScreen = true;  // the window starts out blank
    bool sharp = false;       // the last present was drawn at a scale not whole
    int count = 0;
    SDL_Rect areas[MAX_CHANGED_AREAS];
};

ChangedAreas changed;

}  // namespace

void markScreenChanged() { changed.wholeScreen = true; }

void markAreaChanged(int x, int y, int w, int h) {
    if (changed.wholeScreen) return;
    if (changed.count == MAX_CHANGED_AREAS) {
        changed.wholeScreen = true;
        return;
    }
    changed.areas[changed.count++] = makeRect(x, y, w, h);
}

int screenChangesPending() { return changed.wholeScreen || changed.count > 0 ? 1 : 0; }

void presentChanges(SDL_Surface* screen) {
    // Each way of showing keeps its own copy of the screen: after a change
    // of way, the new one's is stale everywhere.
    bool sharp = sharpScaleNeeded() == 1;
    if (sharp != changed.sharp) changed.wholeScreen = true;
    changed.sharp = sharp;
    bool whole = changed.wholeScreen || (screen->flags & SDL_DOUBLEBUF) == SDL_DOUBLEBUF;
    // SDL wants every area inside the screen.
    SDL_Rect onScreen[MAX_CHANGED_AREAS];
    int shown = 0;
    for (int i = 0; !whole && i < changed.count; ++i) {
        const SDL_Rect& area = changed.areas[i];
        int left = std::max<int>(area.x, 0);
        int top = std::max<int>(area.y, 0);
        int right = std::min<int>(area.x + area.w, screen->w);
        int bottom = std::min<int>(area.y + area.h, screen->h);
        if (right > left && bottom > top)
            onScreen[shown++] = makeRect(left, top, right - left, bottom - top);
    }
    if (sharp) {
        if (whole || shown > 0) presentSharp(screen, whole ? nullptr : onScreen, shown);
    } else if (whole) {
        SDL_Flip(screen);
    } else if (shown > 0) {
        SDL_UpdateRects(screen, shown, onScreen);
    }
    changed.wholeScreen = false;
    changed.count = 0;
}
