// Small helpers for tests: a scratch directory removed afterwards, file
// writing, running code from another working directory or data directory,
// and catching what code writes to standard error.
#pragma once

#include <functional>
#include <string>

#include "env/datadir.h"

// A fresh directory under /tmp, removed with everything in it at the end.
struct TempDir {
    std::string path;
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return path + "/" + name; }
};

// Writes `content` to `path`, creating missing parent directories.
void writeFile(const std::string& path, const std::string& content);

std::string readFile(const std::string& path);

// Changes the working directory for the guard's lifetime.
struct ScopedChdir {
    std::string previous;
    explicit ScopedChdir(const std::string& path);
    ~ScopedChdir();
    ScopedChdir(const ScopedChdir&) = delete;
    ScopedChdir& operator=(const ScopedChdir&) = delete;
};

// Sets or unsets (value null) an environment variable for the guard's
// lifetime.
struct ScopedEnv {
    std::string name;
    std::string previous;
    bool hadPrevious;
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
};

// Keeps the game's dataDir, and pathBuffer that paths are joined in, for the
// guard's lifetime, so a test may point it elsewhere; with `value`, sets
// dataDir to that at once.
struct ScopedDataDir {
    char previous[DATA_DIR_SIZE];
    char previousPath[PATH_BUFFER_SIZE];
    explicit ScopedDataDir(const char* value = nullptr);
    ~ScopedDataDir();
    ScopedDataDir(const ScopedDataDir&) = delete;
    ScopedDataDir& operator=(const ScopedDataDir&) = delete;
};

// What `run` writes to standard error.
std::string capturedStderr(const std::function<void()>& run);

// Path of a file in the repository.
std::string sourcePath(const std::string& relative);
