// An exclusive lock on a lock file, so that two running games never update a record file at once.
#pragma once

#include <string>

// Creates the lock file when nothing has its name and takes the lock; released when the
// object ends. A lock file that is not a regular file (a FIFO, a directory, a dangling link)
// is refused at once, never waited on.
class exclusive_file_lock {
public:
    enum class wait_mode { wait, try_once };

    // With wait_mode::wait it waits until the lock is free; with try_once it gives up at
    // once when another holder has it (then busy() is true).
    explicit exclusive_file_lock(const std::string& lock_path, wait_mode mode = wait_mode::wait);
    ~exclusive_file_lock();
    exclusive_file_lock(const exclusive_file_lock&) = delete;
    exclusive_file_lock& operator=(const exclusive_file_lock&) = delete;

    // False when the lock file could not be opened or locked (errno tells why).
    bool held() const { return descriptor >= 0; }
    // Another holder had the lock when a try_once lock was asked for.
    bool busy() const { return taken_elsewhere; }

private:
    int descriptor = -1;
    bool taken_elsewhere = false;
};
