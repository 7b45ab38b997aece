#include "save/file_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "save/file_marshall.h"

namespace {

std::string system_error_text(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The permissions a plain fopen would have given the file.
mode_t default_file_mode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

safe_file_writer::safe_file_writer(const std::string& path) : target(path) {
    // An unpredictable name: nobody can plant a link where the temporary file goes.
    std::vector<char> name(path.begin(), path.end());
    for (char c : std::string(".XXXXXX"))
        name.push_back(c);
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why_failed = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return;
    }
    temporary = name.data();
    fchmod(fd, default_file_mode());
    file = fdopen(fd, "wb");
    if (!file) {
        why_failed = system_error_text("cannot open the temporary file");
        close(fd);
        std::remove(temporary.c_str());
        temporary.clear();
    }
}

safe_file_writer::~safe_file_writer() { discard(); }

void safe_file_writer::fail(const std::string& why) {
    if (why_failed.empty())
        why_failed = why;
}

void safe_file_writer::discard() {
    if (file)
        std::fclose(file);
    file = nullptr;
    if (!temporary.empty())
        std::remove(temporary.c_str());
    temporary.clear();
}

bool safe_file_writer::finish() {
    if (!file || !why_failed.empty()) {
        fail("the file was not written");
        discard();
        return false;
    }
    bool ok = std::ferror(file) == 0;
    if (!ok)
        fail("a write failed");
    if (ok && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
        fail(system_error_text("cannot flush the file"));
        ok = false;
    }
    const int closed = std::fclose(file);
    file = nullptr;
    if (ok && closed != 0) {
        fail(system_error_text("cannot close the file"));
        ok = false;
    }
    if (!ok)
        discard();
    return ok;
}

bool safe_file_writer::publish() {
    if (file || temporary.empty() || !why_failed.empty()) {
        fail("the file was not finished");
        discard();
        return false;
    }
    if (std::rename(temporary.c_str(), target.c_str()) != 0) {
        fail(system_error_text(("cannot rename the file to " + target).c_str()));
        discard();
        return false;
    }
    temporary.clear();
    return true;
}

bool safe_file_writer::commit() { return finish() && publish(); }

void file_set_writer::add(const std::string& path, const std::function<void(std::FILE*)>& fill) {
    auto& writer = *writers.emplace_back(std::make_unique<safe_file_writer>(path));
    if (!writer.stream())
        return;
    try {
        fill(writer.stream());
    } catch (const save_format_error& e) {
        writer.fail(e.what());
    }
}

bool file_set_writer::commit(std::string* error) {
    for (auto& writer : writers)
        if (!writer->finish()) {
            if (error)
                *error = writer->error();
            writers.clear();  // every temporary file goes; no target was touched
            return false;
        }
    bool ok = true;
    for (auto& writer : writers)
        if (!writer->publish() && ok) {
            ok = false;
            if (error)
                *error = writer->error();
        }
    writers.clear();
    return ok;
}

bool write_file_with(const std::string& path, const std::function<void(std::FILE*)>& fill,
                     std::string* error) {
    file_set_writer files;
    files.add(path, fill);
    return files.commit(error);
}

bool write_file_atomically(const std::string& path, const std::string& contents) {
    return write_file_with(path, [&](std::FILE* file) {
        file_write_bytes(file, contents.data(), static_cast<int>(contents.size()));
    });
}
