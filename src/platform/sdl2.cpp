#include "platform/sdl2.h"

#include <dlfcn.h>

namespace {

constexpr const char* SDL2_LIBRARY = "libSDL2-2.0.so.0";

}  // namespace

void* loadedSdl2Symbol(const char* name) {
    void* library = dlopen(SDL2_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* symbol = dlsym(library, name);
    // Only our reference goes: sdl12-compat's keeps the library loaded.
    dlclose(library);
    return symbol;
}

void* sdl2Window() {
    // sdl12-compat's own export: the classic SDL 1.2 has none.
    using GetWindow = void* (*)();
    auto getWindow = reinterpret_cast<GetWindow>(dlsym(RTLD_DEFAULT, "SDL12COMPAT_GetWindow"));
    return getWindow != nullptr ? getWindow() : nullptr;
}
