// The few calls of SDL2's video that sdl12-compat does not pass on to
// SDL 1.2 programs: the window's size, its frame and the renderer that
// shows the 800 x 600 screen in it. Declared here, as no SDL2 header is
// included; found in the SDL2 that sdl12-compat has loaded.
#pragma once

#include <SDL.h>

struct Sdl2Rect {
    int x, y, w, h;
};

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

constexpr Uint32 SDL2_WINDOW_FULLSCREEN = 0x00000001;
constexpr Uint32 SDL2_WINDOW_MAXIMIZED = 0x00000080;
constexpr Uint32 SDL2_PIXELFORMAT_RGB565 = 0x15151002;
constexpr int SDL2_TEXTUREACCESS_STREAMING = 1;
constexpr int SDL2_TEXTUREACCESS_TARGET = 2;
constexpr int SDL2_SCALEMODE_NEAREST = 0;
constexpr int SDL2_SCALEMODE_LINEAR = 1;
constexpr Uint32 SDL2_RENDERER_SOFTWARE = 0x00000001;

// SDL2's SDL_RendererInfo, as laid out there.
struct Sdl2RendererInfo {
    const char* name;
    Uint32 flags;
    Uint32 textureFormatCount;
    Uint32 textureFormats[16];
    int maxTextureWidth;
    int maxTextureHeight;
};

struct Sdl2Video {
    int (*getDisplayUsableBounds)(int display, Sdl2Rect* rect);
    Uint32 (*getWindowFlags)(SDL_Window*);
    void (*setWindowResizable)(SDL_Window*, int resizable);
    void (*setWindowMinimumSize)(SDL_Window*, int w, int h);
    void (*setWindowSize)(SDL_Window*, int w, int h);
    void (*getWindowSize)(SDL_Window*, int* w, int* h);
    void (*maximizeWindow)(SDL_Window*);
    void (*setWindowPosition)(SDL_Window*, int x, int y);
    void (*getWindowPosition)(SDL_Window*, int* x, int* y);
    Uint32 (*getWindowPixelFormat)(SDL_Window*);
    SDL_Renderer* (*getRenderer)(SDL_Window*);
    int (*getRendererOutputSize)(SDL_Renderer*, int* w, int* h);
    int (*getRendererInfo)(SDL_Renderer*, Sdl2RendererInfo* info);
    SDL_Texture* (*createTexture)(SDL_Renderer*, Uint32 format, int access, int w, int h);
    void (*destroyTexture)(SDL_Texture*);
    int (*updateTexture)(SDL_Texture*, const Sdl2Rect* rect, const void* pixels, int pitch);
    int (*setTextureScaleMode)(SDL_Texture*, int mode);
    int (*setRenderTarget)(SDL_Renderer*, SDL_Texture*);
    int (*renderCopy)(SDL_Renderer*, SDL_Texture*, const Sdl2Rect* from, const Sdl2Rect* to);
    int (*renderClear)(SDL_Renderer*);
    void (*renderPresent)(SDL_Renderer*);
};

// The calls, or null when SDL 1.2 is not sdl12-compat (or it lacks one).
const Sdl2Video* sdl2Video();

// The window the screen is shown in, once the video mode is set; null
// without sdl12-compat.
SDL_Window* sdl2GameWindow();
