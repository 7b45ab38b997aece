/*
 * Builds file names under the configured save directory, and creates, inspects and opens what lies
 * there. check_dir brings a directory setting into the form with a final slash and hands a missing
 * one to create_directories, which makes it level by level. The remaining functions are
 * independent helpers that keep no state between calls.
 */
#include "save/save_paths.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>

#include "core/file_name_text.h"
#include "core/string_util.h"
#include "options/option_values.h"
#include "platform/regular_file.h"

std::string get_savedir_filename(const std::string& name, const std::string& suffix,
                                 const std::string& extension, bool /*suppress_uid*/) {
    // The cut applies to the cleaned name alone, before suffix and extension are added, so a long
    // name cannot push those off the end.
    std::string result =
        join_path(current_options.save_dir, strip_unsafe_filename_chars(name).substr(0, max_savedir_name_length));
    result += suffix;
    if (!extension.empty())
        result += "." + extension;
    return result;
}

std::string startup_prefs_filename() { return get_savedir_filename("start", "ns", "prf"); }

std::string get_savedir_path(const std::string& name) {
    return join_path(current_options.save_dir, name);
}

bool check_dir(const std::string& what, std::string& dir, bool silent) {
    if (dir.empty())
        return true;
    // The caller's string is rewritten before the directory is tested, so it stays normalised even
    // when false is returned.
    dir = replace_all(dir, "\\", "/");
    if (dir.back() != '/')
        dir += '/';
    if (dir_exists(dir) || create_directories(dir))
        return true;
    if (!silent)
        std::fprintf(stderr, "%s \"%s\" does not exist and I can't create it.\n", what.c_str(),
                     dir.c_str());
    return false;
}

bool create_directories(const std::string& path) {
    // An absolute path must start from the root; without this slash its pieces would be created
    // under the working directory.
    std::string prefix = !path.empty() && path[0] == '/' ? "/" : "";
    for (const std::string& piece : split_string("/", path, false, false)) {
        prefix += piece + "/";
        // mkdir fails on a directory that already exists, so the test has to come first.
        if (!dir_exists(prefix) && make_directory(prefix) != 0)
            return false;
    }
    return true;
}

bool dir_exists(const std::string& path) {
    // Opening is the test, so a plain file, or a directory the process may not read, counts as
    // absent.
    DIR* dir = opendir(path.c_str());
    if (!dir)
        return false;
    closedir(dir);
    return true;
}

int make_directory(const std::string& path) {
    // The process's umask can take further permissions away from 0755.
    return mkdir(path.c_str(), 0755);
}

std::time_t file_modtime(const std::string& path) {
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return 0;
    return status.st_mtime;
}

bool file_is_newer(const std::string& a, const std::string& b) {
    // A missing file has time 0, so an existing file normally counts as newer than a missing one;
    // equal times give false.
    return file_modtime(a) > file_modtime(b);
}

std::string change_file_extension(const std::string& name, const std::string& extension) {
    const std::string::size_type dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

std::string get_base_filename(const std::string& path) {
    std::string::size_type sep = path.rfind('/');
    if (sep == std::string::npos)
        sep = path.rfind('\\');
    return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string get_parent_directory(const std::string& path) {
    std::string::size_type sep = path.rfind('/');
    if (sep == std::string::npos)
        sep = path.rfind('\\');
    return sep == std::string::npos ? std::string() : path.substr(0, sep + 1);
}

std::FILE* open_shared_file(const char* mode, const std::string& path) {
    // Every file the game writes goes through the file writer, so only reading opens here.
    if (mode[0] != 'r' || std::strchr(mode, '+')) {
        // Set by hand because no system call has failed here, so a caller reading errno finds a
        // reason.
        errno = EINVAL;
        return nullptr;
    }
    return open_regular_stream(path);
}

void close_shared_file(std::FILE* file, const char* /*mode*/, const std::string& /*path*/) {
    if (file && file != stdin)
        std::fclose(file);
}
