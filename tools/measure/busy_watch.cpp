// Watches the main thread of a running program and prints each stretch in
// which it ran without once going back to sleep: "START LENGTH" in
// milliseconds, START counted from the watch's own start, for stretches of
// at least MIN_MS. A game loop sleeps in its event wait between frames, so
// such a stretch is a time in which no input is answered and no frame
// drawn. Samples the thread's state and its voluntary context switches
// (a sleep between two samples) every millisecond until the program ends.
//
// usage: busy_watch PID [MIN_MS]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double millisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1e3 + (now.tv_nsec - start.tv_nsec) / 1e6;
}

// The thread's state letter (R runs or waits for a core) and voluntary
// switches; false once it is gone.
bool sample(const char* statPath, const char* statusPath, char* state, long* switches) {
    FILE* stat = fopen(statPath, "r");
    if (stat == nullptr) return false;
    char line[1024];
    bool read = fgets(line, sizeof line, stat) != nullptr;
    fclose(stat);
    const char* end = read ? strrchr(line, ')') : nullptr;  // the name may hold spaces
    if (end == nullptr || end[1] == '\0') return false;
    *state = end[2];
    FILE* status = fopen(statusPath, "r");
    if (status == nullptr) return false;
    while (fgets(line, sizeof line, status) != nullptr) {
        if (strncmp(line, "voluntary_ctxt_switches:", 24) == 0) *switches = atol(line + 24);
    }
    fclose(status);
    return *state != 'Z' && *state != 'X';
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: %s PID [MIN_MS]\n", argv[0]);
        return 2;
    }
    double least = argc > 2 ? atof(argv[2]) : 5;
    char statPath[64];
    char statusPath[64];
    snprintf(statPath, sizeof statPath, "/proc/%s/task/%s/stat", argv[1], argv[1]);
    snprintf(statusPath, sizeof statusPath, "/proc/%s/task/%s/status", argv[1], argv[1]);
    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    double busySince = -1;
    long lastSwitches = -1;
    char state = 0;
    long switches = 0;
    while (sample(statPath, statusPath, &state, &switches)) {
        double now = millisecondsSince(start);
        bool slept = switches != lastSwitches;
        lastSwitches = switches;
        if (state == 'R' && !slept) {
            if (busySince < 0) busySince = now;
        } else {
            if (busySince >= 0 && now - busySince >= least) {
                printf("%.1f %.1f\n", busySince, now - busySince);
                fflush(stdout);
            }
            busySince = state == 'R' ? now : -1;
        }
        timespec pause{0, 1000000};
        nanosleep(&pause, nullptr);
    }
    if (busySince >= 0) printf("%.1f %.1f\n", busySince, millisecondsSince(start) - busySince);
    return 0;
}
