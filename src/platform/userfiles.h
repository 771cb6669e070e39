// The player's own files: what the game keeps (scores, the mark that help
// was seen) in $XDG_DATA_HOME/wordtanglery/ (by default
// ~/.local/share/wordtanglery/), settings (the window's size) in
// $XDG_CONFIG_HOME/wordtanglery/ (by default ~/.config/wordtanglery/),
// each made on first need. A home that cannot
// hold it never stops the game: it says so once and plays on. A file is
// written whole or not at all (a new file, flushed to disk, renamed over
// the old one), so a crash at any moment loses nothing.
#pragma once

#include <sys/types.h>

#include <cstddef>

constexpr int USER_PATH_SIZE = 4096;
constexpr const char* USER_DIR_NAME = "wordtanglery";

// Which of the two directories a file is in.
enum UserPlace { USER_DATA, USER_CONFIG };

// The directory, made with its parents when missing; null when there is no
// home to put it in or it cannot be made (said once on standard error).
const char* userDataDir();
const char* userConfigDir();

// Joins the place's directory and `name` into `out`; 0 when there is no
// directory or the path does not fit.
int userFilePath(char* out, size_t size, const char* name, UserPlace place = USER_DATA);

// Replaces the user file `name` with `size` bytes of `data`; 1 when they
// are on disk under that name. A failure is said once on standard error.
int writeUserFile(const char* name, const char* data, size_t size, UserPlace place = USER_DATA);

// Reads at most size - 1 bytes of the user file `name` into `out`, always
// terminated; returns the bytes read, or -1 when there is no such regular
// file.
long readUserFile(const char* name, char* out, size_t size, UserPlace place = USER_DATA);

// The system calls a write goes through. Tests swap them to make a disk
// full, a file refused or a crash between the write and the rename happen
// when they ask; the game never changes them.
struct UserFileCalls {
    int (*open)(const char* path, int flags, mode_t mode);
    ssize_t (*write)(int fd, const void* data, size_t size);
    int (*rename)(const char* from, const char* to);
};
extern UserFileCalls userFileCalls;
extern const UserFileCalls SYSTEM_USER_FILE_CALLS;

// Forgets both directories found, so the next call looks again (for tests
// that change XDG_DATA_HOME, XDG_CONFIG_HOME or HOME).
void forgetUserDataDir();
