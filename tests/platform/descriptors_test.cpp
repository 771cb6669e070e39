#include "platform/descriptors.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev;
}

// In a child: closes the descriptors of `closedMask` (bit n for descriptor
// n), mends them, and exits with a bit set for each descriptor that is not
// as it should be: /dev/null where it was closed, untouched elsewhere.
int mendInChild(int closedMask) {
    pid_t child = fork();
    if (child == 0) {
        struct stat before[3], null;
        stat("/dev/null", &null);
        for (int fd = 0; fd < 3; ++fd) fstat(fd, &before[fd]);
        for (int fd = 0; fd < 3; ++fd)
            if (closedMask & 1 << fd) close(fd);
        openStandardDescriptors();
        int wrong = 0;
        for (int fd = 0; fd < 3; ++fd) {
            struct stat now;
            const struct stat& expected = (closedMask & 1 << fd) ? null : before[fd];
            if (fstat(fd, &now) != 0 || !sameFile(now, expected)) wrong |= 1 << fd;
        }
        // Output must take writes.
        for (int fd : {STDOUT_FILENO, STDERR_FILENO})
            if ((closedMask & 1 << fd) && (fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY)
                wrong |= 8 << fd;
        _exit(wrong);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DescriptorsTest, ClosedStandardDescriptorsOpenOnDevNull) {
    // Each alone, the gaps a launcher leaves, all three, and none.
    for (int closedMask : {0b001, 0b010, 0b100, 0b101, 0b110, 0b111, 0b000}) {
        EXPECT_EQ(mendInChild(closedMask), 0) << "closed mask " << closedMask;
    }
}

}  // namespace
