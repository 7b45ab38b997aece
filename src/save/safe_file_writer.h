// Writing a file whole or not at all: into a temporary file beside it, renamed over the
// old file only when every write succeeded.
#pragma once

#include <cstdio>
#include <string>

class safe_file_writer {
public:
    // Opens the temporary file; file() is null when that fails.
    explicit safe_file_writer(const std::string& path);
    // Removes the temporary file unless it was committed.
    ~safe_file_writer();
    safe_file_writer(const safe_file_writer&) = delete;
    safe_file_writer& operator=(const safe_file_writer&) = delete;

    std::FILE* file() const { return out; }
    // Flushes, closes and renames; false (the old file left whole) when any step failed.
    bool commit();

private:
    std::string target;
    std::string temporary;
    std::FILE* out = nullptr;
    bool committed = false;
};
