#include "platform/messagebox.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// SDL2's SDL_ShowSimpleMessageBox and its error flag, declared here because
// no SDL2 header is included.
using ShowSimpleMessageBox = int (*)(uint32_t flags, const char* title, const char* message, void* window);
constexpr uint32_t SDL2_MESSAGEBOX_ERROR = 0x10;
constexpr const char* SDL2_LIBRARY = "libSDL2-2.0.so.0";

int isSet(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && value[0] != '\0';
}

}  // namespace

int errorDialogPossible() {
    const char* driver = getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (strcmp(driver, "dummy") == 0 || strcmp(driver, "offscreen") == 0)) return 0;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int showErrorDialog(const char* text) {
    if (!errorDialogPossible()) return 0;
    // Only an SDL2 that is already loaded (by sdl12-compat): the classic
    // library brings none, and loading one just for this would be a new
    // dependency in disguise.
    void* sdl2 = dlopen(SDL2_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (sdl2 == nullptr) return 0;
    auto show = reinterpret_cast<ShowSimpleMessageBox>(dlsym(sdl2, "SDL_ShowSimpleMessageBox"));
    int shown = show != nullptr && show(SDL2_MESSAGEBOX_ERROR, DIALOG_TITLE, text, nullptr) == 0;
    dlclose(sdl2);
    return shown;
}
