// The one way the game writes a file: a temporary file beside it, then a rename over it.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A file being written under a fresh temporary name in the target's directory. Nothing
// reaches the target until commit succeeds; a writer dropped without a commit removes its
// temporary file, so the old file stays whole.
class safe_file_writer {
public:
    explicit safe_file_writer(const std::string& path);
    ~safe_file_writer();
    safe_file_writer(const safe_file_writer&) = delete;
    safe_file_writer& operator=(const safe_file_writer&) = delete;

    // Null when the temporary file could not be made (error() says why).
    std::FILE* stream() const { return file; }
    // Checks the stream, flushes, syncs and closes it, then renames it over the target.
    // False, with error() set and the target untouched, when any step failed.
    bool commit();
    // The two halves of commit: the temporary file is checked, synced and closed, then
    // renamed over the target. A failed half removes the temporary file.
    bool finish();
    bool publish();
    // Marks the writing as failed; commit then only cleans up.
    void fail(const std::string& why);
    const std::string& error() const { return why_failed; }

private:
    void discard();

    std::string target;
    std::string temporary;
    std::FILE* file = nullptr;
    std::string why_failed;
};

// Several files that appear together: each is written to its temporary file as it is added,
// and only when every one was written completely are they renamed over their targets. A
// failure before the renames leaves every target as it was.
class file_set_writer {
public:
    // A file that cannot be created counts as a failure at commit.
    void add(const std::string& path, const std::function<void(std::FILE*)>& fill);
    // False, with the first reason in error, when any file failed.
    bool commit(std::string* error = nullptr);

private:
    std::vector<std::unique_ptr<safe_file_writer>> writers;
};

// Runs fill on the stream of a safe_file_writer and commits it. A save_format_error or a
// failed write inside fill fails the whole write; false then, with the reason in error when
// one is given.
bool write_file_with(const std::string& path, const std::function<void(std::FILE*)>& fill,
                     std::string* error = nullptr);

// The whole text as the file's content.
bool write_file_atomically(const std::string& path, const std::string& contents);
