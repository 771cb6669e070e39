// Times the game's answer to input: from a key or click, as the X server
// hands it to the window, to the first drawing into the window after it
// (seen by the Damage extension).
//
// usage: input_delay WINDOW
// Plays one game of Wordtanglery whose only seed is "cabinet" in WINDOW (a
// window id) through XTest and prints one line per input timed: its name
// and the milliseconds, or "-" when nothing was drawn within a second.
// Each input is sent just after the clock's second was drawn, with the
// picture still, so the next second's drawing cannot pass for an answer.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <sys/select.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

struct GameWindow {
    Display* display;
    Window window;
    int damageEvent;
    int left;  // the window's place on the root window
    int top;
    double scale;  // window pixels to one of the game's 800 x 600
};

double nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Waits up to `ms` for the window to be drawn into; true when it was.
bool drawnWithin(GameWindow& game, double ms) {
    double until = nowMs() + ms;
    int connection = ConnectionNumber(game.display);
    for (;;) {
        while (XPending(game.display) > 0) {
            XEvent event;
            XNextEvent(game.display, &event);
            if (event.type != game.damageEvent + XDamageNotify) continue;
            XDamageSubtract(game.display, reinterpret_cast<XDamageNotifyEvent*>(&event)->damage,
                            None, None);
            return true;
        }
        double left = until - nowMs();
        if (left <= 0) return false;
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        auto micro = static_cast<long>(left * 1000);
        timeval wait{micro / 1000000, micro % 1000000};
        select(connection + 1, &readable, nullptr, nullptr, &wait);
    }
}

// Until nothing has been drawn for `quietMs` (or 5 s have passed).
void awaitStill(GameWindow& game, double quietMs) {
    double giveUp = nowMs() + 5000;
    while (drawnWithin(game, quietMs) && nowMs() < giveUp) {}
}

// The picture still, and its clock's second just drawn.
void awaitQuietMoment(GameWindow& game) {
    awaitStill(game, 250);
    drawnWithin(game, 1200);
    awaitStill(game, 60);
}

void pressKey(GameWindow& game, KeySym sym) {
    KeyCode code = XKeysymToKeycode(game.display, sym);
    XTestFakeKeyEvent(game.display, code, True, CurrentTime);
    XTestFakeKeyEvent(game.display, code, False, CurrentTime);
}

void pointAt(GameWindow& game, int x, int y) {
    XTestFakeMotionEvent(game.display, -1, game.left + static_cast<int>(x * game.scale),
                         game.top + static_cast<int>(y * game.scale), CurrentTime);
    XSync(game.display, False);
}

void clickAt(GameWindow& game, int x, int y) {
    pointAt(game, x, y);
    XTestFakeButtonEvent(game.display, 1, True, CurrentTime);
    XTestFakeButtonEvent(game.display, 1, False, CurrentTime);
}

void typeKeys(GameWindow& game, const char* letters) {
    for (const char* letter = letters; *letter != '\0'; ++letter) pressKey(game, *letter);
    XSync(game.display, False);
    awaitStill(game, 250);
}

// Sends one input at a quiet moment and prints how long the first drawing
// after it took.
template <typename Send>
void timeInput(GameWindow& game, const char* name, Send send) {
    awaitQuietMoment(game);
    send();
    XSync(game.display, False);  // the server has handed the input on
    double sent = nowMs();
    if (drawnWithin(game, 1000)) {
        printf("%s %.1f\n", name, nowMs() - sent);
    } else {
        printf("%s -\n", name);
    }
    fflush(stdout);
    awaitStill(game, 250);
}

// The middle of a button of the shipped English layout (config.ini).
struct Point {
    int x;
    int y;
};
constexpr Point SOLVE = {645, 15};
constexpr Point NEW = {709, 15};
constexpr Point CLEAR = {726, 324};
constexpr Point RESTING_PLACE = {400, 560};  // over the answer grid, where a click does nothing

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s WINDOW\n", argv[0]);
        return 2;
    }
    GameWindow game{};
    game.display = XOpenDisplay(nullptr);
    if (game.display == nullptr) {
        fprintf(stderr, "input_delay: cannot open the display\n");
        return 2;
    }
    int damageError = 0;
    int xtestEvent = 0;
    int xtestError = 0;
    int major = 0;
    int minor = 0;
    if (!XDamageQueryExtension(game.display, &game.damageEvent, &damageError) ||
        !XTestQueryExtension(game.display, &xtestEvent, &xtestError, &major, &minor)) {
        fprintf(stderr, "input_delay: the display lacks the Damage or XTest extension\n");
        return 2;
    }
    game.window = static_cast<Window>(strtoul(argv[1], nullptr, 0));
    XWindowAttributes attributes;
    Window child = 0;
    if (XGetWindowAttributes(game.display, game.window, &attributes) == 0) return 2;
    XTranslateCoordinates(game.display, game.window, DefaultRootWindow(game.display), 0, 0,
                          &game.left, &game.top, &child);
    game.scale = attributes.width / 800.0;
    XDamageCreate(game.display, game.window, XDamageReportNonEmpty);
    // The pointer comes in first: without a window manager the keyboard
    // follows it, and the window redraws as it gains the focus.
    pointAt(game, RESTING_PLACE.x, RESTING_PLACE.y);
    awaitStill(game, 400);

    timeInput(game, "letter", [&] { pressKey(game, XK_c); });
    typeKeys(game, "ab");
    timeInput(game, "Return", [&] { pressKey(game, XK_Return); });
    typeKeys(game, "tab");
    timeInput(game, "Clear", [&] { clickAt(game, CLEAR.x, CLEAR.y); });
    pointAt(game, RESTING_PLACE.x, RESTING_PLACE.y);
    timeInput(game, "Shuffle", [&] { pressKey(game, XK_space); });
    timeInput(game, "Solve", [&] { clickAt(game, SOLVE.x, SOLVE.y); });
    timeInput(game, "New", [&] { clickAt(game, NEW.x, NEW.y); });
    XCloseDisplay(game.display);
    return 0;
}
