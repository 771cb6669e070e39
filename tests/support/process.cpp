#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long nowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000L + now.tv_nsec / 1000000L;
}

void drain(int fd, std::string& text) {
    char chunk[4096];
    ssize_t got;
    while ((got = read(fd, chunk, sizeof chunk)) > 0) text.append(chunk, got);
}

// The text after `name` on its line of /proc/<pid>/status, or "".
std::string statusField(pid_t process, const char* name) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(process));
    FILE* status = fopen(path, "r");
    if (status == nullptr) return "";
    std::string value;
    char line[256];
    size_t nameLength = strlen(name);
    while (fgets(line, sizeof line, status) != nullptr) {
        if (strncmp(line, name, nameLength) == 0) {
            value = line + nameLength;
            break;
        }
    }
    fclose(status);
    return value;
}

// Whether a child has not yet run its exec: until then it is a copy of
// this test, with the test's memory.
bool notYetExecuted(pid_t process) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/exe", static_cast<int>(process));
    char childProgram[4096];
    char ownProgram[4096];
    ssize_t childLength = readlink(path, childProgram, sizeof childProgram);
    ssize_t ownLength = readlink("/proc/self/exe", ownProgram, sizeof ownProgram);
    return childLength == ownLength && childLength > 0 &&
           memcmp(childProgram, ownProgram, childLength) == 0;
}

// The peak resident memory of a running process (VmHWM), or -1. Read while
// it runs: the kernel's figure for a finished child would also count the
// test's own memory, which the child had until its exec; for the same
// reason nothing is read before the exec.
long peakRssKb(pid_t process) {
    if (notYetExecuted(process)) return -1;
    std::string peak = statusField(process, "VmHWM:");
    return peak.empty() ? -1 : strtol(peak.c_str(), nullptr, 10);
}

// Whether a process has its own handler for SIGTERM (SDL installs one when
// it starts; before that the signal would simply kill the program).
bool catchesSigterm(pid_t process) {
    if (notYetExecuted(process)) return false;
    unsigned long long caught = strtoull(statusField(process, "SigCgt:").c_str(), nullptr, 16);
    return (caught >> (SIGTERM - 1) & 1) != 0;
}

}  // namespace

ProcessResult runProgram(const std::vector<std::string>& arguments, const ProcessOptions& options) {
    ProcessResult result;
    int pipeEnds[2];
    int outputEnds[2];
    if (pipe(pipeEnds) != 0) return result;
    if (pipe(outputEnds) != 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return result;
    }
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDERR_FILENO);
        dup2(outputEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        close(outputEnds[0]);
        close(outputEnds[1]);
        if (chdir(options.workingDirectory.c_str()) != 0) _exit(127);
        for (const std::string& entry : options.environment) putenv(strdup(entry.c_str()));
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    close(outputEnds[1]);
    fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
    fcntl(outputEnds[0], F_SETFL, O_NONBLOCK);
    long started = nowMs();
    bool stopped = false;
    int status = 0;
    for (;;) {
        pollfd readable[2] = {{pipeEnds[0], POLLIN, 0}, {outputEnds[0], POLLIN, 0}};
        poll(readable, 2, 20);
        drain(pipeEnds[0], result.errorText);
        drain(outputEnds[0], result.outputText);
        result.peakRssKb = std::max(result.peakRssKb, peakRssKb(child));
        if (waitpid(child, &status, WNOHANG) == child) break;
        long elapsed = nowMs() - started;
        if (!stopped && options.stopAfterMs >= 0 && elapsed >= options.stopAfterMs &&
            (!options.stopOnceCaught || catchesSigterm(child))) {
            kill(child, SIGTERM);
            stopped = true;
        }
        if (elapsed >= options.killAfterMs) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            result.timedOut = true;
            break;
        }
    }
    drain(pipeEnds[0], result.errorText);
    drain(outputEnds[0], result.outputText);
    close(pipeEnds[0]);
    close(outputEnds[0]);
    if (!result.timedOut && WIFEXITED(status)) result.exitStatus = WEXITSTATUS(status);
    return result;
}
