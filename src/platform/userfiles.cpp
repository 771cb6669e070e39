#include "platform/userfiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/datafile.h"
#include "platform/report.h"

namespace {

int openFile(const char* path, int flags, mode_t mode) { return open(path, flags, mode); }

}  // namespace

const UserFileCalls SYSTEM_USER_FILE_CALLS = {openFile, write, rename};
UserFileCalls userFileCalls = SYSTEM_USER_FILE_CALLS;

namespace {

// One of the two directories: where the base directory rules put it, and
// what was found there.
struct UserDir {
    const char* variable;  // its XDG variable
    const char* inHome;    // its place under $HOME without one
    char path[USER_PATH_SIZE];
    bool looked;
};

UserDir userDirs[] = {
    {"XDG_DATA_HOME", ".local/share", "", false},
    {"XDG_CONFIG_HOME", ".config", "", false},
};
bool failureSaid = false;

// Says once per run that the player's files cannot be kept.
void sayOnce(const char* what, const char* path) {
    if (failureSaid) return;
    failureSaid = true;
    reportError("cannot keep your files in %s: %s (%s); the game plays on without them", path, what,
                strerror(errno));
}

// The rename itself on disk: without it a power cut soon after could bring
// back the old name's entry.
void syncDirectory(const char* dir) {
    int fd = open(dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Makes `path` and each missing parent, private to the player.
bool makeDirectories(char* path) {
    for (char* slash = strchr(path + 1, '/'); slash != nullptr; slash = strchr(slash + 1, '/')) {
        *slash = '\0';
        bool made = mkdir(path, 0700) == 0 || errno == EEXIST;
        *slash = '/';
        if (!made) return false;
    }
    if (mkdir(path, 0700) != 0 && errno != EEXIST) return false;
    struct stat info {};
    return stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

// The XDG variable when it is an absolute path (the base directory rules
// ignore a relative one), else its place under $HOME.
bool findBase(const UserDir& dir, char* out, size_t size) {
    const char* xdg = getenv(dir.variable);
    int written = -1;
    if (xdg != nullptr && xdg[0] == '/') {
        written = snprintf(out, size, "%s/%s", xdg, USER_DIR_NAME);
    } else {
        const char* home = getenv("HOME");
        if (home == nullptr || home[0] != '/') return false;
        written = snprintf(out, size, "%s/%s/%s", home, dir.inHome, USER_DIR_NAME);
    }
    return written > 0 && static_cast<size_t>(written) < size;
}

const char* userDir(UserPlace place) {
    UserDir& dir = userDirs[place];
    if (!dir.looked) {
        dir.looked = true;
        if (!findBase(dir, dir.path, sizeof dir.path)) {
            errno = ENOENT;
            char where[64];
            snprintf(where, sizeof where, "$%s or $HOME", dir.variable);
            sayOnce("no home directory is set", where);
            dir.path[0] = '\0';
        } else if (!makeDirectories(dir.path)) {
            sayOnce("the directory cannot be made", dir.path);
            dir.path[0] = '\0';
        }
    }
    return dir.path[0] != '\0' ? dir.path : nullptr;
}

}  // namespace

const char* userDataDir() { return userDir(USER_DATA); }
const char* userConfigDir() { return userDir(USER_CONFIG); }

int userFilePath(char* out, size_t size, const char* name, UserPlace place) {
    const char* dir = userDir(place);
    if (dir == nullptr) return 0;
    int written = snprintf(out, size, "%s/%s", dir, name);
    return written > 0 && static_cast<size_t>(written) < size ? 1 : 0;
}

int writeUserFile(const char* name, const char* data, size_t size, UserPlace place) {
    char path[USER_PATH_SIZE];
    char temporary[USER_PATH_SIZE];
    if (userFilePath(path, sizeof path, name, place) == 0) return 0;
    int written =
        snprintf(temporary, sizeof temporary, "%s.new-%ld", path, static_cast<long>(getpid()));
    if (written < 0 || static_cast<size_t>(written) >= sizeof temporary) return 0;
    int fd = userFileCalls.open(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        sayOnce("a file cannot be written there", path);
        return 0;
    }
    // The first failure's cause is what the player is told (a full disk,
    // a quota), not what the clean-up after it met.
    int error = 0;
    for (size_t done = 0; error == 0 && done < size;) {
        ssize_t wrote = userFileCalls.write(fd, data + done, size - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) error = wrote < 0 ? errno : ENOSPC;
        if (wrote > 0) done += static_cast<size_t>(wrote);
    }
    // On disk before the name points at it: a crash leaves the old file or
    // the new one, never a part of either.
    if (error == 0 && fsync(fd) != 0) error = errno;
    if (close(fd) != 0 && error == 0) error = errno;
    if (error == 0) {
        if (userFileCalls.rename(temporary, path) == 0) {
            syncDirectory(userDir(place));
            return 1;
        }
        error = errno;
    }
    unlink(temporary);
    errno = error;
    sayOnce("a file cannot be written there", path);
    return 0;
}

long readUserFile(const char* name, char* out, size_t size, UserPlace place) {
    char path[USER_PATH_SIZE];
    if (size == 0 || userFilePath(path, sizeof path, name, place) == 0) return -1;
    DataFile file = openDataFile(path, 1L << 30);
    if (file.file == nullptr) return -1;
    size_t read = fread(out, 1, size - 1, file.file);
    out[read] = '\0';
    fclose(file.file);
    return static_cast<long>(read);
}

void forgetUserDataDir() {
    for (UserDir& dir : userDirs) {
        dir.looked = false;
        dir.path[0] = '\0';
    }
    failureSaid = false;
}
