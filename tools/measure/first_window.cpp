// Starts a program and reports how long it took from its exec to the map
// of its first top-level window and to the first picture painted in it, on
// the display named by DISPLAY.
//
// usage: first_window OUTPUT PROGRAM ARGUMENTS...
// Writes "PID MAPPED PAINTED WINDOW" to OUTPUT (milliseconds; -1 for what
// did not come within 30 s; the window's id) once the window shows a
// picture, then waits for the program to end and exits with its status, so
// whoever started this can end the program by its pid. A picture is drawing
// (seen by the Damage extension) after which the window holds more than one
// colour: a mapped window's blank ground is no picture. The root window is
// watched before the fork, so no window is missed.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr double GIVE_UP_MS = 30000;

double millisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6;
}

// 1 when the window's picture holds more than one colour (every 7th pixel
// looked at), 0 when not, -1 when it cannot be read.
int showsAPicture(Display* display, Window window) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0) return -1;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes,
                              ZPixmap);
    if (image == nullptr) return -1;
    unsigned long first = XGetPixel(image, 0, 0);
    int varied = 0;
    for (int i = 0; i < attributes.width * attributes.height && !varied; i += 7)
        varied = XGetPixel(image, i % attributes.width, i / attributes.width) != first;
    XDestroyImage(image);
    return varied;
}

struct Watch {
    double mapped = -1;
    double painted = -1;
    Window window = 0;
};

// Follows the first top-level window from its creation: its map, then
// drawing into it until it shows a picture.
Watch watchFirstWindow(Display* display, int damageEvent, const timespec& start) {
    Watch watch;
    int connection = ConnectionNumber(display);
    // Ignore the errors of a window that went away before it was looked at.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    while (millisecondsSince(start) < GIVE_UP_MS) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && !event.xcreatewindow.override_redirect &&
                watch.window == 0) {
                // Watched for drawing before it can draw.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            } else if (event.type == MapNotify && !event.xmap.override_redirect &&
                       watch.window == 0) {
                watch.window = event.xmap.window;
                watch.mapped = millisecondsSince(start);
            } else if (event.type == damageEvent + XDamageNotify) {
                auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
                XDamageSubtract(display, damage->damage, None, None);
                if (damage->drawable != watch.window || watch.window == 0) continue;
                double at = millisecondsSince(start);
                if (showsAPicture(display, watch.window) == 1) {
                    watch.painted = at;
                    return watch;
                }
            }
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval wait{0, 100000};
        select(connection + 1, &readable, nullptr, nullptr, &wait);
    }
    return watch;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        fprintf(stderr, "usage: %s OUTPUT PROGRAM ARGUMENTS...\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        fprintf(stderr, "first_window: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        fprintf(stderr, "first_window: the display has no Damage extension\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    if (child < 0) return 2;
    Watch watch = watchFirstWindow(display, damageEvent, start);
    XCloseDisplay(display);

    FILE* output = fopen(argv[1], "w");
    if (output != nullptr) {
        fprintf(output, "%d %.1f %.1f 0x%lx\n", static_cast<int>(child), watch.mapped,
                watch.painted, watch.window);
        fclose(output);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
