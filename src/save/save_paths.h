// File names of the save directory, directory checks and small file operations.
#pragma once

#include <cstdio>
#include <ctime>
#include <string>

// The data-file search and file_exists.
#include "save/data_file_path.h"

// A cleaned character name is cut to this many characters.
constexpr std::string::size_type max_savedir_name_length = 250;

// The save directory + the name without unsafe characters (at most 250 of them) + suffix,
// then "." and the extension unless it is empty. The user-id text is always empty, so
// suppress_uid changes nothing.
std::string get_savedir_filename(const std::string& name, const std::string& suffix,
                                 const std::string& extension, bool suppress_uid = false);

// The start-up preferences file: "startns.prf" in the save directory.
std::string startup_prefs_filename();

// The save directory followed by the name, uncleaned.
std::string get_savedir_path(const std::string& name);

// Accepts an empty dir. Otherwise backslashes become "/", a final "/" is added (dir is
// changed in place) and a missing directory is created with its parents. On failure, unless
// silent, writes "<what> "<dir>" does not exist and I can't create it." to the error stream.
bool check_dir(const std::string& what, std::string& dir, bool silent = false);

// Each missing prefix of the path in turn; false at the first one that cannot be made.
bool create_directories(const std::string& path);
bool dir_exists(const std::string& path);
// 0 when the directory was created.
int make_directory(const std::string& path);

// 0 when the file status cannot be read.
std::time_t file_modtime(const std::string& path);
bool file_is_newer(const std::string& a, const std::string& b);

// The name up to its last "." (or all of it) followed by the extension, which has its own dot.
std::string change_file_extension(const std::string& name, const std::string& extension);
// The text after the last "/", else after the last backslash, else the whole path.
std::string get_base_filename(const std::string& path);
// The text up to and including the last "/", else the last backslash, else empty.
std::string get_parent_directory(const std::string& path);

// Opens the file for reading when the mode reads ("r", "rb") and the file is a regular file;
// null otherwise (EINVAL for a mode that writes), never waiting on a FIFO or device. Nothing
// is locked.
std::FILE* open_shared_file(const char* mode, const std::string& path);
// Closes the file unless it is null or the standard input.
void close_shared_file(std::FILE* file, const char* mode, const std::string& path);

// Kept around the rebuilding of a cache; it opens, creates and locks nothing (one process
// plays at a time).
struct file_lock {
    file_lock(const std::string& name, const char* mode, bool /*lock_wanted*/ = true)
        : file(nullptr), mode_text(mode ? mode : ""), file_name(name) {}

    std::FILE* file;
    std::string mode_text;
    std::string file_name;
};
