#include "support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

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
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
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
        if (waitpid(child, &status, WNOHANG) == child) break;
        long elapsed = nowMs() - started;
        if (!stopped && options.stopAfterMs >= 0 && elapsed >= options.stopAfterMs) {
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
