// An exclusive lock on a lock file, so that two running games never update a record file at once.
#pragma once

#include <string>

// Creates the lock file when missing and waits for the lock; released when the object ends.
class exclusive_file_lock {
public:
    explicit exclusive_file_lock(const std::string& lock_path);
    ~exclusive_file_lock();
    exclusive_file_lock(const exclusive_file_lock&) = delete;
    exclusive_file_lock& operator=(const exclusive_file_lock&) = delete;

    // False when the lock file could not be opened or locked (errno tells why).
    bool held() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};
