// What can stand at a file's name in place of a regular file, made without opening anything,
// and a fingerprint of a directory that opens none of them, so that a test can see that a run
// changed nothing.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "temp_directory.h"

struct stand_in_file {
    const char* what;
    // 0 when made at the path.
    int (*make)(const std::string& path);
};

// A FIFO, a directory, a link to nowhere and links to the two devices a reader would wait on or
// read for ever.
inline const stand_in_file stand_in_files[] = {
    {"a FIFO", [](const std::string& p) { return mkfifo(p.c_str(), 0600); }},
    {"a directory", [](const std::string& p) { return mkdir(p.c_str(), 0700); }},
    {"a dangling link", [](const std::string& p) { return symlink("nowhere", p.c_str()); }},
    {"a link to /dev/null", [](const std::string& p) { return symlink("/dev/null", p.c_str()); }},
    {"a link to /dev/zero", [](const std::string& p) { return symlink("/dev/zero", p.c_str()); }},
};

// What each entry of the directory is: its kind, and a hash of its bytes or its link's target.
// Nothing is opened but regular files, so a FIFO is never waited on.
inline std::map<std::string, std::string> directory_fingerprint(const std::string& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string path = entry.path().string();
        struct stat info;
        if (lstat(path.c_str(), &info) != 0)
            continue;
        std::string print;
        if (S_ISREG(info.st_mode)) {
            std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
            for (const unsigned char b : file_bytes(path))
                hash = (hash ^ b) * 1099511628211ull;
            print = "file " + std::to_string(hash);
        } else if (S_ISLNK(info.st_mode)) {
            char target[256] = {};
            print = "link " + std::string(target, static_cast<std::size_t>(std::max<ssize_t>(
                                                      0, readlink(path.c_str(), target, sizeof target))));
        } else {
            print = S_ISDIR(info.st_mode) ? "directory" : "other";
        }
        entries[entry.path().filename().string()] = print;
    }
    return entries;
}
