#include "platform/messagebox.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/report.h"
#include "platform/sdl2.h"
#include "platform/videodriver.h"
#include "platform/wraptext.h"

namespace {

// SDL2's SDL_ShowSimpleMessageBox and its error flag, declared here because
// no SDL2 header is included.
using ShowSimpleMessageBox = int (*)(uint32_t flags, const char* title, const char* message,
                                     void* window);
constexpr uint32_t SDL2_MESSAGEBOX_ERROR = 0x10;

// SDL2's dialog is as wide as its longest line, never wrapped: a message
// with a deep path made one 2,144 pixels wide, its end and its button off
// the screen. Its own font draws about 7 pixels a character under X, so 60
// characters make a dialog of some 450 pixels, one that fits an 800-pixel
// screen with room for a wider desktop font.
constexpr int DIALOG_LINE_CHARS = 60;

int isSet(const char* name) {
    const char* value = getenv(name);
    return value != nullptr && value[0] != '\0';
}

// SDL2 shows the dialog from a child process that it forks and waits for;
// the child shares the game's display connection, so it keeps the game's
// window on screen too.
char dialogChildrenPath[64];

// A game stopped (SIGTERM, SIGINT) while its dialog waits ends at once and
// takes the dialog's child with it. Only async-signal-safe calls.
void endWhileDialogWaits(int) {
    int children = open(dialogChildrenPath, O_RDONLY);
    if (children >= 0) {
        char list[256];
        ssize_t length = read(children, list, sizeof list - 1);
        close(children);
        pid_t child = 0;
        for (ssize_t i = 0; i < length; ++i) {
            if (list[i] >= '0' && list[i] <= '9') {
                child = child * 10 + (list[i] - '0');
            } else {
                if (child > 0) kill(child, SIGKILL);
                child = 0;
            }
        }
        if (child > 0) kill(child, SIGKILL);
    }
    _exit(1);
}

// Once SDL is up, its own handlers turn SIGTERM and SIGINT into quit events
// that nobody reads while the dialog waits: a game being stopped must still
// stop.
void stopOnSignalsWhileDialogWaits() {
    snprintf(dialogChildrenPath, sizeof dialogChildrenPath, "/proc/self/task/%d/children",
             static_cast<int>(getpid()));
    struct sigaction action {};
    action.sa_handler = endWhileDialogWaits;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

}  // namespace

int errorDialogPossible() {
    if (headlessVideoDriver(getenv("SDL_VIDEODRIVER"))) return 0;
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

int showErrorDialog(const char* text) {
    if (!errorDialogPossible()) return 0;
    auto show = loadedSdl2Function<ShowSimpleMessageBox>("SDL_ShowSimpleMessageBox");
    if (show == nullptr) return 0;
    char wrapped[2 * REPORT_BUFFER_SIZE + 1];
    wrapText(text, DIALOG_LINE_CHARS, wrapped, sizeof wrapped);
    stopOnSignalsWhileDialogWaits();
    return show(SDL2_MESSAGEBOX_ERROR, DIALOG_TITLE, wrapped, nullptr) == 0;
}
