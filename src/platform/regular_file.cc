/*
 * Opens with O_NONBLOCK so that the open returns at once, then checks the descriptor and hands it
 * back only for a regular file. The stream, the probe and the whole-file read all go through that
 * one open. errno is saved across close, so the caller sees the real cause.
 */
#include "platform/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 0 when the open descriptor is a regular file, else the errno that refuses it.
int refusal_of(int fd) {
    // Asking the descriptor, not the path, judges the very file that was opened, even if the name
    // is replaced meanwhile.
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return errno;
    if (S_ISREG(info.st_mode))
        return 0;
    return S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
}

}  // namespace

int open_regular_file(const std::string& path, int flags, mode_t mode) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0)
        return -1;
    int error = refusal_of(fd);
    // A caller that passed O_NONBLOCK itself keeps it.
    if (error == 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::FILE* open_regular_stream(const std::string& path) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0)
        return nullptr;
    // On success the stream owns the descriptor, and fclose closes it.
    std::FILE* file = ::fdopen(fd, "rb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

bool regular_file_opens(const std::string& path) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

bool read_regular_file(const std::string& path, std::string& contents) {
    const int fd = open_regular_file(path, O_RDONLY);
    if (fd < 0)
        return false;
    char buffer[16384];
    ssize_t got;
    // Bytes are appended to what contents already holds, and those read before an error stay
    // there.
    while ((got = ::read(fd, buffer, sizeof buffer)) != 0) {
        if (got > 0)
            contents.append(buffer, static_cast<std::size_t>(got));
        else if (errno != EINTR)
            break;
    }
    const int error = errno;
    ::close(fd);
    errno = error;
    return got == 0;
}

bool name_is_taken(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}
