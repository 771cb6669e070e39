#include "platform/displayloss.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/report.h"

// Xlib's display record and handler types, declared here because the game
// includes no X header: SDL loads libX11 itself, at run time.
struct _XDisplay;

namespace {

using IoErrorHandler = int (*)(_XDisplay*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);
constexpr const char* X11_LIBRARY = "libX11.so.6";

// Xlib expects this handler not to return. Nothing may talk to the display
// any more, so neither SDL_Quit nor a dialog: only standard error.
int endGame(_XDisplay*) {
    reportError("lost the connection to the display");
    _exit(1);
}

}  // namespace

void endOnDisplayLoss() {
    // Only the libX11 SDL has already loaded: none means no X display.
    void* x11 = dlopen(X11_LIBRARY, RTLD_LAZY | RTLD_NOLOAD);
    if (x11 == nullptr) return;
    auto setHandler = reinterpret_cast<SetIoErrorHandler>(dlsym(x11, "XSetIOErrorHandler"));
    if (setHandler != nullptr) setHandler(endGame);
    dlclose(x11);
}
