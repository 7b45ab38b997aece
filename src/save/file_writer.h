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
    // Hands what was written to the disk without waiting for it; a finish after it waits
    // less, and the syncs of several files started this way share the disk's flushes.
    void start_flush();
    // Marks the writing as failed; commit then only cleans up.
    void fail(const std::string& why);
    const std::string& error() const { return why_failed; }
    // The temporary file's name while it exists.
    const std::string& temporary_path() const { return temporary; }
    // Forgets the temporary file without removing it, as a killed program leaves it.
    void abandon();

private:
    void discard();

    std::string target;
    std::string temporary;
    std::FILE* file = nullptr;
    std::string why_failed;
};

// Several files that appear together: each is written to its temporary file as it is added,
// and only when every one was written completely are they renamed over their targets. A
// failure before the renames leaves every target as it was. A set of more than one step
// names its renames in a commit record first (see commit_record.h), so that a crash during
// the renames is finished at the next start: the targets are all old or all new.
class file_set_writer {
public:
    // For one file, whose rename is whole by itself.
    file_set_writer() = default;
    // The record's path; every target must lie in its directory.
    explicit file_set_writer(std::string commit_record_path);
    ~file_set_writer();
    file_set_writer(const file_set_writer&) = delete;
    file_set_writer& operator=(const file_set_writer&) = delete;

    // A file that cannot be created counts as a failure at commit. A later step for the same
    // path replaces the earlier one.
    void add(const std::string& path, const std::function<void(std::FILE*)>& fill);
    // The file at path is removed with the set.
    void remove(const std::string& path);
    // The set's last step for the path removes it.
    bool removes(const std::string& path) const;
    // False, with the first reason in error, when any file failed.
    bool commit(std::string* error = nullptr);

    // The steps of commit, for the crash tests: commit_stopping_after(k) does the first k
    // steps and then leaves everything as a killed program would, temporaries and record
    // included.
    int commit_step_count() const;
    bool commit_stopping_after(int steps, std::string* error = nullptr);

private:
    struct step {
        std::string target;
        std::unique_ptr<safe_file_writer> writer;  // null: a removal
    };
    bool commit_steps(int last_step, std::string* error);
    bool commit_without_record(std::string* error, const std::function<void()>& step_done);
    void abandon();

    std::string record_path;
    std::vector<step> steps;
};

// Runs fill on the stream of a safe_file_writer and commits it. A save_format_error or a
// failed write inside fill fails the whole write; false then, with the reason in error when
// one is given.
bool write_file_with(const std::string& path, const std::function<void(std::FILE*)>& fill,
                     std::string* error = nullptr);

// The whole text as the file's content.
bool write_file_atomically(const std::string& path, const std::string& contents);
