#include "platform/datafile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

constexpr unsigned char BYTE_ORDER_MARK[] = {0xEF, 0xBB, 0xBF};

DataFile refused(int fd, const char* problem) {
    if (fd >= 0) close(fd);
    return DataFile{nullptr, 0, problem, false};
}

}  // namespace

DataFile openDataFile(const char* path, long maxBytes) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a
    // writer. The descriptor is checked before anything is read from it.
    int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        DataFile none = refused(-1, strerror(error));
        none.missing = error == ENOENT || error == ENOTDIR;
        return none;
    }
    struct stat info;
    if (fstat(fd, &info) != 0) return refused(fd, strerror(errno));
    if (!S_ISREG(info.st_mode)) return refused(fd, "not a regular file");
    if (info.st_size > maxBytes) return refused(fd, DATA_FILE_TOO_LARGE);
    // Reads of a regular file never block; clear the flag all the same so
    // the stream behaves as fopen's would.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    FILE* file = fdopen(fd, "r");
    if (file == nullptr) return refused(fd, strerror(errno));
    return DataFile{file, static_cast<long>(info.st_size), nullptr, false};
}

long skipByteOrderMark(FILE* file) {
    unsigned char head[sizeof BYTE_ORDER_MARK];
    size_t got = fread(head, 1, sizeof head, file);
    if (got == sizeof head && memcmp(head, BYTE_ORDER_MARK, sizeof head) == 0) {
        return static_cast<long>(sizeof head);
    }
    rewind(file);
    return 0;
}

uint32_t readLittleEndian(const unsigned char* bytes, int count) {
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}
