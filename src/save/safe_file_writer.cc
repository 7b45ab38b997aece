/*
 * Output goes to a sibling file carrying the process id, and commit() renames it onto the target.
 */
#include "save/safe_file_writer.h"

#include <unistd.h>

safe_file_writer::safe_file_writer(const std::string& path)
    : target(path), temporary(path + ".tmp" + std::to_string(getpid())) {
    out = std::fopen(temporary.c_str(), "wb");
}

safe_file_writer::~safe_file_writer() {
    if (out)
        std::fclose(out);
    if (!committed)
        std::remove(temporary.c_str());
}

bool safe_file_writer::commit() {
    if (!out)
        return false;
    const bool written = std::ferror(out) == 0 && std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    // Cleared even when fclose failed, since the stream is gone either way and the destructor must
    // not close it again.
    out = nullptr;
    if (!written || !closed)
        return false;
    committed = std::rename(temporary.c_str(), target.c_str()) == 0;
    return committed;
}
