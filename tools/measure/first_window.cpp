// Starts a program and reports how long it took from its exec to the map
// of its first top-level window, on the display named by DISPLAY.
//
// usage: first_window OUTPUT PROGRAM ARGUMENTS...
// Writes "PID MILLISECONDS" to OUTPUT once the window is mapped (or
// "PID -1" when none is within 30 s), then waits for the program to end and
// exits with its status, so whoever started this can end the program by
// its pid. The root window is watched before the fork, so no map is missed.
#include <X11/Xlib.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

double millisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6;
}

// Waits for a MapNotify of a child of the root; -1 when none within the
// time allowed.
double awaitFirstMap(Display* display, const timespec& start) {
    int connection = ConnectionNumber(display);
    while (millisecondsSince(start) < 30000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect)
                return millisecondsSince(start);
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        timeval wait{0, 100000};
        select(connection + 1, &readable, nullptr, nullptr, &wait);
    }
    return -1;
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
    double mapped = awaitFirstMap(display, start);
    XCloseDisplay(display);

    FILE* output = fopen(argv[1], "w");
    if (output != nullptr) {
        fprintf(output, "%d %.1f\n", static_cast<int>(child), mapped);
        fclose(output);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
