/*
 * Looks up SDL2 functions by name and offers them as one table of pointers, all or nothing.
 * Callers test the table once for null and can then use every entry. The table is static, so the
 * pointer handed out stays valid for the whole run.
 */
#include "display/sdl2video.h"

#include "platform/sdl2.h"

namespace {

// Function is deduced from the table field, so a signature declared wrongly there still compiles.
template <typename Function>
bool find(const char* name, Function* out) {
    *out = loadedSdl2Function<Function>(name);
    return *out != nullptr;
}

// Stops at the first missing name, leaving later fields null; a partly filled table must not be
// handed out.
bool load(Sdl2Video* v) {
    return find("SDL_GetDisplayUsableBounds", &v->getDisplayUsableBounds) &&
           find("SDL_GetWindowFlags", &v->getWindowFlags) &&
           find("SDL_SetWindowResizable", &v->setWindowResizable) &&
           find("SDL_SetWindowMinimumSize", &v->setWindowMinimumSize) &&
           find("SDL_SetWindowSize", &v->setWindowSize) &&
           find("SDL_GetWindowSize", &v->getWindowSize) &&
           find("SDL_MaximizeWindow", &v->maximizeWindow) &&
           find("SDL_SetWindowPosition", &v->setWindowPosition) &&
           find("SDL_GetWindowPosition", &v->getWindowPosition) &&
           find("SDL_GetWindowPixelFormat", &v->getWindowPixelFormat) &&
           find("SDL_GetRenderer", &v->getRenderer) &&
           find("SDL_GetRendererOutputSize", &v->getRendererOutputSize) &&
           find("SDL_GetRendererInfo", &v->getRendererInfo) &&
           find("SDL_CreateTexture", &v->createTexture) &&
           find("SDL_DestroyTexture", &v->destroyTexture) &&
           find("SDL_UpdateTexture", &v->updateTexture) &&
           find("SDL_SetTextureScaleMode", &v->setTextureScaleMode) &&
           find("SDL_SetRenderTarget", &v->setRenderTarget) &&
           find("SDL_RenderCopy", &v->renderCopy) && find("SDL_RenderClear", &v->renderClear) &&
           find("SDL_RenderPresent", &v->renderPresent);
}

}  // namespace

const Sdl2Video* sdl2Video() {
    // Looked for until found: sdl12-compat loads SDL2 in SDL_Init.
    static Sdl2Video video{};
    static bool found = false;
    // A failed lookup starts over at the next call; after a success none is made.
    if (!found) found = load(&video);
    return found ? &video : nullptr;
}

// A non-null window implies that sdl2Video() is non-null too.
SDL_Window* sdl2GameWindow() {
    return sdl2Video() != nullptr ? static_cast<SDL_Window*>(sdl2Window()) : nullptr;
}
