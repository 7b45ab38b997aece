/*
 * Writes go to temporary files that are flushed, synced and closed before a rename puts them over
 * their targets. A set collects its steps through add and remove, and its commit finishes every
 * temporary file before the first rename. A single file is then simply published; any other set
 * first puts a record of its steps in place, carries them out by name, syncs the directory and
 * removes the record last. Up to the record's rename a failure drops the temporaries, after it
 * they are kept for the next start.
 */
#include "save/file_writer.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "save/commit_kill.h"
#include "save/commit_record.h"
#include "save/file_marshall.h"
#include "save/save_paths.h"

namespace {

// Reads errno, so it must run before another call can change it.
std::string system_error_text(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

// The permissions a plain fopen would have given the file.
mode_t default_file_mode() {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 gives
    // 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

}  // namespace

safe_file_writer::safe_file_writer(const std::string& path) : target(path) {
    // An unpredictable name: nobody can plant a link where the temporary file goes.
    std::vector<char> name(path.begin(), path.end());
    // mkstemp needs the six X at the end and overwrites them in place, hence the writable,
    // terminated copy of the path.
    for (char c : std::string(".XXXXXX"))
        name.push_back(c);
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        why_failed = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return;
    }
    temporary = name.data();
    // mkstemp creates the file for its owner alone, and the rename carries that mode to the
    // target.
    fchmod(fd, default_file_mode());
    file = fdopen(fd, "wb");
    if (!file) {
        why_failed = system_error_text("cannot open the temporary file");
        // Without a stream nothing else owns the descriptor, so it is closed here.
        close(fd);
        std::remove(temporary.c_str());
        temporary.clear();
    }
}

safe_file_writer::~safe_file_writer() { discard(); }

// The first reason wins, so the general messages of finish and publish never hide the real cause.
void safe_file_writer::fail(const std::string& why) {
    if (why_failed.empty())
        why_failed = why;
}

// Clearing the name is what keeps the destructor from removing the file.
void safe_file_writer::abandon() {
    if (file)
        std::fclose(file);
    file = nullptr;
    temporary.clear();
}

// Can run again without effect: after a publish or an earlier discard both the stream and the name
// are empty.
void safe_file_writer::discard() {
    if (file)
        std::fclose(file);
    file = nullptr;
    if (!temporary.empty())
        std::remove(temporary.c_str());
    temporary.clear();
}

// Only starts the transfer; finish still has to wait for the disk. A failed flush is not reported
// here but leaves the stream's error flag set, which finish tests.
void safe_file_writer::start_flush() {
    if (file && why_failed.empty() && std::fflush(file) == 0)
        sync_file_range(fileno(file), 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool safe_file_writer::finish() {
    if (!file || !why_failed.empty()) {
        fail("the file was not written");
        discard();
        return false;
    }
    // Catches failed writes whose result the filling code did not look at.
    bool ok = std::ferror(file) == 0;
    if (!ok)
        fail("a write failed");
    // fflush hands the buffer to the system and fsync then waits for the disk; the other way round
    // the buffered tail would not be covered.
    if (ok && (std::fflush(file) != 0 || fsync(fileno(file)) != 0)) {
        fail(system_error_text("cannot flush the file"));
        ok = false;
    }
    // Closed after a failure too, and the pointer cleared, so that discard does not close it
    // twice.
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

// Needs a successful finish before it: an open stream or a missing temporary name is refused.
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

file_set_writer::file_set_writer(std::string commit_record_path) : record_path(std::move(commit_record_path)) {}

file_set_writer::~file_set_writer() = default;

void file_set_writer::add(const std::string& path, const std::function<void(std::FILE*)>& fill) {
    // Dropping the earlier step destroys its writer, which removes its temporary file. The new
    // step goes to the end of the order.
    std::erase_if(steps, [&](const step& s) { return s.target == path; });
    auto& writer = *steps.emplace_back(step{path, std::make_unique<safe_file_writer>(path)}).writer;
    // The failed writer stays in the set, so that commit fails with its reason.
    if (!writer.stream())
        return;
    try {
        fill(writer.stream());
    } catch (const save_format_error& e) {
        writer.fail(e.what());
    }
}

void file_set_writer::remove(const std::string& path) {
    std::erase_if(steps, [&](const step& s) { return s.target == path; });
    steps.push_back(step{path, nullptr});
}

bool file_set_writer::removes(const std::string& path) const {
    for (const step& s : steps)
        if (s.target == path)
            return !s.writer;
    return false;
}

namespace {

// A lone removal takes the record path as well, so commit_without_record never meets a step
// without a writer.
bool needs_record(std::size_t steps, bool any_removal) { return steps > 1 || any_removal; }

}  // namespace

// Must match the step_done calls in commit_steps. Two files and a removal give 2 + 2 + 3 + 2 = 9;
// a single file gives 1 + 1 = 2.
int file_set_writer::commit_step_count() const {
    int files = 0;
    for (const step& s : steps)
        files += s.writer ? 1 : 0;
    const int count = static_cast<int>(steps.size());
    if (!needs_record(steps.size(), files < count))
        return files + count;
    // The files, the record written and put in place, the renames, the sync, the record removed.
    return files + 2 + count + 2;
}

bool file_set_writer::commit(std::string* error) { return commit_steps(commit_step_count(), error); }

bool file_set_writer::commit_stopping_after(int steps_done, std::string* error) {
    return commit_steps(steps_done, error);
}

// The writers must forget their files before the steps are cleared, or their destructors would
// remove them.
void file_set_writer::abandon() {
    for (step& s : steps)
        if (s.writer)
            s.writer->abandon();
    steps.clear();
}

bool file_set_writer::commit_without_record(std::string* error, const std::function<void()>& step_done) {
    bool ok = true;
    for (step& s : steps) {
        if (!s.writer->publish() && ok) {
            ok = false;
            if (error)
                *error = s.writer->error();
        }
        step_done();
    }
    steps.clear();
    return ok;
}

bool file_set_writer::commit_steps(int last_step, std::string* error) {
    const int kill_step = commit_kill_step_of_next_commit();
    const auto failed = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    bool any_removal = false;
    bool all_written = true;
    for (const step& s : steps) {
        any_removal = any_removal || !s.writer;
        all_written = all_written && (!s.writer || (s.writer->stream() && s.writer->error().empty()));
    }
    const bool with_record = needs_record(steps.size(), any_removal);
    const std::string directory = get_parent_directory(record_path);
    if (with_record && record_path.empty()) {
        steps.clear();
        return failed("a set of several files has no commit record");
    }
    std::vector<commit_step> record;
    for (const step& s : steps) {
        if (with_record && get_parent_directory(s.target) != directory) {
            const std::string why = s.target + " is not in the directory of its commit record";
            steps.clear();
            return failed(why);
        }
        // Plain names suffice because every target was just checked to lie in the record's
        // directory. An empty temporary marks a removal.
        record.push_back({s.writer ? get_base_filename(s.writer->temporary_path()) : std::string(),
                          get_base_filename(s.target)});
    }
    // The record is written before the files are synced, and every file is handed to the
    // disk before the first sync waits, so that one flush of the disk serves them all.
    std::unique_ptr<safe_file_writer> record_file;
    // When a file was not written completely no record is started; the loop of finish calls below
    // then fails and returns before record_file is used.
    if (with_record && all_written) {
        record_file = std::make_unique<safe_file_writer>(record_path);
        if (record_file->stream()) {
            const std::string text = commit_record_text(record);
            file_write_bytes(record_file->stream(), text.data(), static_cast<int>(text.size()));
            record_file->start_flush();
        }
    }
    for (step& s : steps)
        if (s.writer)
            s.writer->start_flush();

    // Every step ends here, where a crash test may kill the game as a crash would.
    int done = 0;
    const auto step_done = [&] { kill_at_commit_step(kill_step, ++done); };
    // True once last_step steps are done, with all files left on disk; the commit then returns
    // false and sets no error.
    const auto stop_here = [&] {
        if (done < last_step)
            return false;
        abandon();
        if (record_file)
            record_file->abandon();
        return true;
    };
    for (step& s : steps) {
        if (!s.writer)
            continue;
        if (!s.writer->finish()) {
            const std::string why = s.writer->error();
            steps.clear();  // every temporary file goes; no target was touched
            return failed(why);
        }
        step_done();
        if (stop_here())
            return false;
    }
    if (!with_record)
        return commit_without_record(error, step_done);

    if (!record_file->finish()) {
        const std::string why = record_file->error();
        steps.clear();
        return failed("cannot write the commit record: " + why);
    }
    step_done();
    if (stop_here())
        return false;
    // This rename decides the set: before it every target is still old, after it the steps can be
    // redone from the record.
    if (!record_file->publish()) {
        const std::string why = record_file->error();
        steps.clear();
        return failed("cannot put the commit record in place: " + why);
    }
    record_file.reset();
    step_done();
    if (stop_here())
        return false;

    // From here the record stands: a failure keeps it and every temporary left, so that the
    // next start finishes the set.
    for (const commit_step& s : record) {
        // Steps are applied one at a time so that each is counted. The renames go by name, past
        // the writers, which still hold the old temporary names until abandon.
        const std::string why = apply_commit_steps(directory, {s});
        if (!why.empty()) {
            abandon();
            return failed(why);
        }
        step_done();
        if (stop_here())
            return false;
    }
    abandon();  // every temporary is renamed now
    // The renames must be on the disk before the record goes, or a crash could lose them with
    // nothing left to redo them.
    if (!sync_directory(directory))
        return failed(system_error_text("cannot flush the save directory"));
    step_done();
    if (stop_here())
        return false;
    if (std::remove(record_path.c_str()) != 0)
        return failed(system_error_text("cannot remove the commit record"));
    step_done();
    return true;
}

bool write_file_with(const std::string& path, const std::function<void(std::FILE*)>& fill,
                     std::string* error) {
    // One file without removals needs no record, so the set has no record path.
    file_set_writer files;
    files.add(path, fill);
    return files.commit(error);
}

bool write_file_atomically(const std::string& path, const std::string& contents) {
    return write_file_with(path, [&](std::FILE* file) {
        file_write_bytes(file, contents.data(), static_cast<int>(contents.size()));
    });
}
