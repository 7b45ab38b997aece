#include "platform/exclusive_file_lock.h"

#include "platform/regular_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The lock file, made when nothing has its name: a dangling link is refused, not followed to
// make a file elsewhere, and anything but a regular file is refused without waiting.
int open_lock_file(const std::string& lock_path) {
    int fd = open_regular_file(lock_path, O_RDWR);
    if (fd < 0 && errno == ENOENT && !name_is_taken(lock_path)) {
        fd = open_regular_file(lock_path, O_RDWR | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno == EEXIST)  // another game made it first
            fd = open_regular_file(lock_path, O_RDWR);
    }
    return fd;
}

}  // namespace

exclusive_file_lock::exclusive_file_lock(const std::string& lock_path, wait_mode mode) {
    const int fd = open_lock_file(lock_path);
    if (fd < 0)
        return;
    const int operation = mode == wait_mode::wait ? LOCK_EX : LOCK_EX | LOCK_NB;
    int result;
    do
        result = flock(fd, operation);
    while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int error = errno;
        taken_elsewhere = error == EWOULDBLOCK;
        close(fd);
        errno = error;
        return;
    }
    descriptor = fd;
}

exclusive_file_lock::~exclusive_file_lock() {
    if (descriptor >= 0)
        close(descriptor);
}
