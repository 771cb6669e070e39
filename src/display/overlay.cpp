/*
 * Keeps one slot per layer, pairing a panel's picture with a same-sized copy of the screen beneath
 * it. Within a frame the calls must run as save, draw, restore, since the last blits back what the
 * first copied. Showing or hiding belongs between frames: a panel hidden after it is drawn loses
 * its copy and stays on the screen.
 */
#include "display/overlay.h"

#include "display/colourkey.h"
#include "display/rect.h"
#include "display/windowupdate.h"

namespace {

struct Overlay {
    SDL_Surface* face = nullptr;
    SDL_Surface* under = nullptr;
    int x = 0;
    int y = 0;
};

Overlay overlays[OVERLAY_LAYERS];

void markOverlay(const Overlay& overlay) {
    if (overlay.face != nullptr)
        markAreaChanged(overlay.x, overlay.y, overlay.face->w, overlay.face->h);
}

SDL_Rect overlayRect(const Overlay& overlay) {
    return makeRect(overlay.x, overlay.y, overlay.face->w, overlay.face->h);
}

}  // namespace

void showOverlay(OverlayLayer layer, SDL_Surface* face, int x, int y) {
    // This frees the layer's old face, so the new one must be a different surface. A null face
    // just empties the layer.
    hideOverlay(layer);
    if (face == nullptr) return;
    Overlay& overlay = overlays[layer];
    overlay.face = face;
    overlay.under = SDL_CreateRGBSurface(
        SDL_SWSURFACE, face->w, face->h, face->format->BitsPerPixel, face->format->Rmask,
        face->format->Gmask, face->format->Bmask, face->format->Amask);
    overlay.x = x;
    overlay.y = y;
    // Without a copy the background could not be put back, so the panel is dropped and its face,
    // already owned here, freed.
    if (overlay.under == nullptr) {
        SDL_FreeSurface(face);
        overlay = Overlay{};
        return;
    }
    markOverlay(overlay);
}

void hideOverlay(OverlayLayer layer) {
    Overlay& overlay = overlays[layer];
    // Marked before freeing, because the area's size is read from the face.
    markOverlay(overlay);
    SDL_FreeSurface(overlay.face);
    SDL_FreeSurface(overlay.under);
    overlay = Overlay{};
}

int overlayShown(OverlayLayer layer) { return overlays[layer].face != nullptr ? 1 : 0; }

// Copies for both layers are taken in one pass, so where panels overlap neither copy holds the
// other panel.
void saveUnderOverlays(SDL_Surface* screen) {
    for (Overlay& overlay : overlays) {
        if (overlay.face == nullptr) continue;
        SDL_Rect area = overlayRect(overlay);
        SDL_UpperBlit(screen, &area, overlay.under, nullptr);
    }
}

void drawOverlays(SDL_Surface* screen) {
    // Enum order puts OVERLAY_PANEL above OVERLAY_BANNER.
    for (Overlay& overlay : overlays) {
        if (overlay.face == nullptr) continue;
        setMagentaKey(overlay.face);
        SDL_Rect at = overlayRect(overlay);
        SDL_UpperBlit(overlay.face, nullptr, screen, &at);
    }
}

void restoreUnderOverlays(SDL_Surface* screen) {
    for (int layer = OVERLAY_LAYERS - 1; layer >= 0; --layer) {
        Overlay& overlay = overlays[layer];
        if (overlay.face == nullptr) continue;
        SDL_Rect at = overlayRect(overlay);
        SDL_UpperBlit(overlay.under, nullptr, screen, &at);
    }
}

void freeOverlays() {
    for (int layer = 0; layer < OVERLAY_LAYERS; ++layer)
        hideOverlay(static_cast<OverlayLayer>(layer));
}
