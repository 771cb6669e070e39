// The SDL2 that sdl12-compat runs SDL 1.2 on: its functions, looked up at
// run time in the library already loaded. Nothing here loads SDL2: the
// classic SDL 1.2 brings none, and loading one would be a new dependency in
// disguise.
#pragma once

// The loaded SDL2's function `name`, or null when no SDL2 is loaded or it
// lacks the function. It stays valid while sdl12-compat keeps SDL2 loaded.
void* loadedSdl2Symbol(const char* name);

template <typename Function>
Function loadedSdl2Function(const char* name) {
    return reinterpret_cast<Function>(loadedSdl2Symbol(name));
}

// The SDL2 window that sdl12-compat shows the SDL 1.2 screen in (an
// SDL_Window*), or null before the video mode or without sdl12-compat.
void* sdl2Window();
