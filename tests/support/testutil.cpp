/*
 * Gives tests temporary surroundings and small file helpers. The scoped guards save the old state
 * when made and restore it when destroyed, so guards on the same thing must end in the reverse
 * order of their creation, as nested locals do.
 */
#include "support/testutil.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

TempDir::TempDir() {
    // A writable array, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/wordtanglery-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    // An empty path marks the failure, and the destructor then removes nothing.
    path = made != nullptr ? made : "";
}

TempDir::~TempDir() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

void writeFile(const std::string& path, const std::string& content) {
    fs::path target(path);
    // A bare file name has no parent, and there is no directory to create.
    if (target.has_parent_path()) fs::create_directories(target.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << content;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened reads as "", the same as an empty one.
    text << in.rdbuf();
    return text.str();
}

ScopedChdir::ScopedChdir(const std::string& path) : previous(fs::current_path().string()) {
    fs::current_path(path);
}

ScopedChdir::~ScopedChdir() {
    std::error_code ignored;
    // The error_code overload does not throw on a failed change, which would end the program from
    // a destructor.
    fs::current_path(previous, ignored);
}

ScopedEnv::ScopedEnv(const char* variable, const char* value) : name(variable) {
    const char* old = getenv(variable);
    // Unset and set-but-empty are restored differently, so the text alone would not be enough.
    hadPrevious = old != nullptr;
    if (hadPrevious) previous = old;
    if (value != nullptr) {
        setenv(variable, value, 1);
    } else {
        unsetenv(variable);
    }
}

ScopedEnv::~ScopedEnv() {
    if (hadPrevious) {
        setenv(name.c_str(), previous.c_str(), 1);
    } else {
        unsetenv(name.c_str());
    }
}

ScopedDataDir::ScopedDataDir(const char* value) {
    memcpy(previous, dataDir, sizeof previous);
    // Saved as well, since code run under the guard may build paths in it.
    memcpy(previousPath, pathBuffer, sizeof previousPath);
    // Null leaves dataDir alone and only guards it; an overlong value is cut to fit.
    if (value != nullptr) snprintf(dataDir, sizeof dataDir, "%s", value);
}

ScopedDataDir::~ScopedDataDir() {
    memcpy(dataDir, previous, sizeof previous);
    memcpy(pathBuffer, previousPath, sizeof previousPath);
}

std::string capturedStderr(const std::function<void()>& run) {
    // GoogleTest allows one capture of standard error at a time, so `run` must not start another.
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

std::string sourcePath(const std::string& relative) {
    return std::string(WT_SOURCE_DIR) + "/" + relative;
}
