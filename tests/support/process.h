// Runs the game's executable as a child process for start-up tests.
#pragma once

#include <string>
#include <vector>

struct ProcessResult {
    int exitStatus = -1;     // exit code, or -1 when it did not exit normally
    bool timedOut = false;   // it had to be killed
    std::string errorText;   // what it wrote to standard error
    long peakRssKb = -1;     // its peak resident memory seen while it ran (sampled every 20 ms)
    std::string outputText;  // what it wrote to standard output
};

struct ProcessOptions {
    std::string workingDirectory = ".";
    std::vector<std::string> environment;  // extra NAME=value entries
    int stopAfterMs = -1;         // send SIGTERM after this long (SDL makes it a quit event)
    bool stopOnceCaught = false;  // and not before the program catches SIGTERM (SDL has started)
    int killAfterMs = 20000;      // then SIGKILL after this long
};

ProcessResult runProgram(const std::vector<std::string>& arguments, const ProcessOptions& options);
