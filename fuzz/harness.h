// Shared by the fuzz harnesses: a scratch directory made once per process
// and removed with its contents at exit, writing an input into it, and
// stopping loudly when an expectation about the game's readers fails.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr int HARNESS_PATH_SIZE = 256;

// Absolute path of the scratch directory, without a trailing '/'.
const char* scratchDir();

// path := scratchDir() + "/" + relativeName.
void scratchPath(char (&path)[HARNESS_PATH_SIZE], const char* relativeName);

// Replaces the scratch file `relativeName` with the bytes given and leaves
// its full path in `path`.
void writeScratchFile(char (&path)[HARNESS_PATH_SIZE], const char* relativeName,
                      const uint8_t* data, size_t size);

// 3 when the input starts with a UTF-8 byte-order mark, which the game's
// text readers skip; else 0.
size_t byteOrderMarkLength(const uint8_t* data, size_t size);

// Aborts with `what` on standard error unless `holds`: libFuzzer keeps the
// input as a crash, and the corpus replay fails.
void expectOrAbort(bool holds, const char* what);
