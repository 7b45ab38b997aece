/*
 * Keeps the ranked score file and the log file, turning entries into lines and back. A new score
 * is merged in one pass: under a lock the old lines are read into score_list, the entry takes its
 * rank on the way, and the file is rewritten from the slots. The log is not ranked; its old
 * contents are read and written back with one more line. score_list is only working space for an
 * insertion, while last_inserted_rank outlives it. Failure on the score file ends the program, but
 * failure on the log is only reported.
 */
#include "records/score_file.h"

#include <algorithm>
#include <cerrno>

#include "core/end_program.h"
#include "core/file_name_text.h"
#include "core/global_resets.h"
#include "core/saved_value_guard.h"
#include "core/game_state.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "platform/exclusive_file_lock.h"
#include "platform/regular_file.h"
#include "save/file_writer.h"
#include "save/save_paths.h"

std::array<std::optional<score_entry>, score_list_size> score_list;
// Counted from 0 for the best score; -1 after a reset.
int last_inserted_rank = -1;

namespace {

// The longest line kept; the C form read lines into 1,300 bytes.
constexpr std::size_t longest_score_line = 1299;

std::string lock_path_for(const std::string& path) {
    return path + ".lock";
}

// The whole file; a missing file is empty. False when it exists but cannot be read.
bool read_whole_file(const std::string& path, std::string& contents) {
    std::FILE* file = open_regular_stream(path);
    if (!file)
        return errno == ENOENT && !name_is_taken(path);
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        contents.append(buffer, n);
    // fread returns 0 both at the end and on an error. Without this test logfile_new_entry could
    // replace the log with a partial copy.
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

[[noreturn]] void score_file_failure() {
    end_program(1, true, "failed to open score file for writing");
}

// Reads lines into the slots, inserting the new entry at its rank; the number of slots used.
int read_and_insert(std::FILE* file, const score_entry& entry, bool& inserted) {
    int i = 0;
    for (; i < score_list_size; ++i) {
        if (!read_score_slot(file, i))
            break;
        // Equal scores rank the new entry first. With 50, 30, 20 on file, a new 30 takes slot 1,
        // the old 30 moves to slot 2 and 20 is read into slot 3.
        if (inserted || entry.score < score_list[i]->score)
            continue;
        last_inserted_rank = i;
        inserted = true;
        if (i + 1 < score_list_size) {
            score_list[i + 1] = std::move(score_list[i]);
            score_list[i].emplace(entry);
            // Steps over the slot that now holds the moved entry; the next read would otherwise
            // overwrite it.
            ++i;
        } else {
            // In the last slot there is no room to move the old entry, so it drops off the list.
            score_list[i].emplace(entry);
        }
    }
    // Lower than every line read, or the first entry of all: it goes at the end if a slot is free.
    if (!inserted && i < score_list_size) {
        last_inserted_rank = i;
        score_list[i].emplace(entry);
        inserted = true;
        ++i;
    }
    return i;
}

}  // namespace

void reset_score_records() {
    for (auto& slot : score_list)
        slot.reset();
    last_inserted_rank = -1;
}

static const global_reset_registration reset_score_records_registration(
    340, reset_score_records, {"score_list", "last_inserted_rank"});

std::string score_file_path() {
    if (!startup_environment.scorefile.empty())
        return startup_environment.scorefile;
    return join_path(current_options.save_dir, "scores");
}

std::string log_file_path() {
    return join_path(current_options.save_dir, "logfile");
}

std::FILE* open_record_file(const char* mode, const std::string& path) {
    if (path == "-")
        return stdin;
    // Read without waiting on what is not a file; written through the shared opener.
    return mode[0] == 'r' ? open_regular_stream(path) : open_shared_file(mode, path);
}

void close_record_file(std::FILE* file, const char* mode, const std::string& path) {
    close_shared_file(file, mode, path);
}

bool read_score_line(std::FILE* file, score_entry& entry) {
    if (!file || std::feof(file))
        return false;
    entry.reset();
    std::string line;
    int c;
    bool read_any = false;
    while ((c = std::getc(file)) != EOF) {
        read_any = true;
        // Characters beyond the limit are still read, only not kept, so the next call starts at a
        // new line and not in the middle of this one.
        if (line.size() < longest_score_line)
            line += static_cast<char>(c);
        if (c == '\n')
            break;
    }
    if (!read_any)
        return false;
    // A zero byte ends the text, as it ends a C string; the line's end is no part of the
    // last value.
    line.resize(std::min(line.find('\0'), line.size()));
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return entry.parse_line(line);
}

bool read_score_slot(std::FILE* file, int i) {
    // The slot must hold an entry before it can be filled; on failure it is emptied again, so a
    // filled slot always stands for a line that was read.
    score_list[i].emplace();
    if (read_score_line(file, *score_list[i]))
        return true;
    score_list[i].reset();
    return false;
}

void hiscores_new_entry(const score_entry& entry) {
    saved_bool_guard updating(game_state.updating_scores, true);
    const std::string path = score_file_path();
    // Taken before reading and kept until after writing, so that another program using the same
    // lock cannot add an entry in between and have it lost.
    const exclusive_file_lock lock(lock_path_for(path));
    if (!lock.held())
        score_file_failure();
    std::FILE* file = open_record_file("r", path);
    // A missing file just means no scores yet. Any other failure stops here, before the old scores
    // could be replaced by the new entry alone.
    if (!file && errno != ENOENT)
        score_file_failure();
    bool inserted = false;
    const int count = read_and_insert(file, entry, inserted);
    close_record_file(file, "r", path);

    std::string contents;
    for (int i = 0; i < count; ++i) {
        // An entry that made no rank leaves the file untouched, but the slots are emptied either
        // way.
        if (inserted)
            contents += score_list[i]->to_line() + "\n";
        score_list[i].reset();
    }
    if (inserted && !write_file_atomically(path, contents))
        score_file_failure();
}

bool logfile_new_entry(const score_entry& entry) {
    saved_bool_guard updating(game_state.updating_scores, true);
    // to_line fills line_fields, which the caller's const entry does not allow.
    score_entry copy = entry;
    const std::string path = log_file_path();
    const exclusive_file_lock lock(lock_path_for(path));
    std::string contents;
    // The order matters: without the lock the log is not even read, and without a full read it is
    // not written.
    bool ok = lock.held() && read_whole_file(path, contents);
    if (ok) {
        // A last line left without its end must not run into the new one.
        if (!contents.empty() && contents.back() != '\n')
            contents += '\n';
        ok = write_file_atomically(path, contents + copy.to_line() + "\n");
    }
    if (!ok)
        std::perror("Entry not added - failure opening logfile for appending.");
    return ok;
}
