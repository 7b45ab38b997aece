/*
 * Writes, checks and carries out the list of renames and removals that turns freshly written
 * temporary files into a save. An interrupted commit is read back, checked as a whole, applied,
 * flushed to disk, and only then is its record deleted. A file that is already gone counts as a
 * step already done, so a run that is itself cut off can simply be repeated. Functions that return
 * a string give an empty one for success and otherwise the reason.
 */
#include "save/commit_record.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include "core/string_util.h"
#include "platform/regular_file.h"
#include "save/owned_file.h"
#include "save/save_paths.h"

namespace {

const std::string record_extension = ".commit";
const std::string first_line = "quarn commit record 1";
const std::string last_line = "end";
constexpr std::size_t temporary_suffix_length = 7;  // "." and the six characters mkstemp puts

// Empty text fails. The cast is needed because isalnum is undefined for negative char values.
bool letters_and_digits(const std::string& text) {
    if (text.empty())
        return false;
    for (const char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
    return true;
}

// "<base>.<letters and digits>".
bool is_target_of(const std::string& name, const std::string& base) {
    // The length test comes first, so the character after the base exists. For the base "Ann",
    // "Ann.sav" passes; "Anna.sav" has no dot there, and "Ann.sav.bak" has a second dot in its
    // extension.
    return name.size() > base.size() + 1 && name.compare(0, base.size(), base) == 0 && name[base.size()] == '.' &&
           letters_and_digits(name.substr(base.size() + 1));
}

// The target followed by "." and six letters or digits.
bool is_temporary_of(const std::string& name, const std::string& target) {
    // "Ann.sav.Ab12Cd" is a temporary of "Ann.sav": 7 characters and 7 more.
    return name.size() == target.size() + temporary_suffix_length && name.compare(0, target.size(), target) == 0 &&
           name[target.size()] == '.' && letters_and_digits(name.substr(target.size() + 1));
}

// Adds no separator, so the directory must be empty or end in one.
std::string in_directory(const std::string& directory, const std::string& name) { return directory + name; }

std::string read_record(const std::string& path, std::string& text) {
    const owned_file file(open_regular_stream(path));
    if (!file)
        return "it cannot be read: " + std::string(std::strerror(errno));
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, got);
        // Tested after each block, so a huge file is given up at most one buffer past the limit.
        if (text.size() > max_commit_record_bytes)
            return "it is larger than any record the game writes";
    }
    // fread gives 0 at the end and on an error alike; without this test a half-read record would
    // pass for the whole one.
    if (std::ferror(file.get()))
        return "it cannot be read";
    return "";
}

}  // namespace

// An empty temporary marks a removal. Tabs and newlines separate the fields, so file names must
// hold neither. The closing line lets the parser tell a whole record from one cut short.
std::string commit_record_text(const std::vector<commit_step>& steps) {
    std::string text = first_line + "\n";
    for (const commit_step& step : steps)
        text += step.temporary.empty() ? "remove\t" + step.target + "\n"
                                       : "rename\t" + step.temporary + "\t" + step.target + "\n";
    return text + last_line + "\n";
}

// "Ann.commit" gives "Ann"; ".commit" alone gives nothing.
std::string commit_record_base(const std::string& file_name) {
    if (file_name.size() <= record_extension.size() ||
        file_name.compare(file_name.size() - record_extension.size(), record_extension.size(), record_extension) != 0)
        return "";
    const std::string base = file_name.substr(0, file_name.size() - record_extension.size());
    // Refuses a base with a dot or a path separator, so "Ann.sav.commit" is no record and a base
    // cannot lead into another directory.
    if (base.find_first_of("./\\") != std::string::npos)
        return "";
    return base;
}

std::string parse_commit_record(const std::string& text, const std::string& record_name,
                                std::vector<commit_step>& steps) {
    // Old steps are dropped at once. After a failure the list may hold the lines before the bad
    // one, so it may be used only when the answer is empty.
    steps.clear();
    const std::string base = commit_record_base(record_name);
    if (base.empty())
        return "the record's own name is not that of a record";
    if (text.size() > max_commit_record_bytes)
        return "it is larger than any record the game writes";
    if (text.empty() || text.back() != '\n')
        return "it does not end with a whole line";
    // The final newline is cut off first, so that the last piece is the closing line and not an
    // empty one after it.
    const std::vector<std::string> lines = split_string("\n", text.substr(0, text.size() - 1), false, true);
    // At least two lines are needed, or one line would have to be both start and end.
    if (lines.size() < 2 || lines.front() != first_line)
        return "it does not start as a record does";
    if (lines.back() != last_line)
        return "it does not end as a record does";
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::vector<std::string> fields = split_string("\t", lines[i], false, true);
        const std::string line_number = std::to_string(i + 1);
        commit_step step;
        if (fields.size() == 3 && fields[0] == "rename") {
            step.temporary = fields[1];
            step.target = fields[2];
        } else if (fields.size() == 2 && fields[0] == "remove") {
            step.target = fields[1];
        } else {
            return "line " + line_number + " is neither a rename nor a removal";
        }
        // Ties the target to the record's own name: "Ann.commit" may change "Ann.sav" but not
        // "Bob.sav".
        if (!is_target_of(step.target, base))
            return "line " + line_number + " names a file that is not one of this save";
        if (!step.temporary.empty() && !is_temporary_of(step.temporary, step.target))
            return "line " + line_number + " names a file that is not a temporary of this save";
        steps.push_back(step);
    }
    return "";
}

// Works in the order given and stops at the first failure, leaving the earlier steps done. The
// record must then stay, so that a later run can take up the rest.
std::string apply_commit_steps(const std::string& directory, const std::vector<commit_step>& steps) {
    for (const commit_step& step : steps) {
        const std::string target = in_directory(directory, step.target);
        if (step.temporary.empty()) {
            // A missing target is what the step wants, so it is no failure.
            if (std::remove(target.c_str()) != 0 && errno != ENOENT)
                return "cannot remove " + target + ": " + std::strerror(errno);
            continue;
        }
        const std::string temporary = in_directory(directory, step.temporary);
        // A missing temporary means an earlier run already renamed it; the target then holds the
        // new data.
        if (std::rename(temporary.c_str(), target.c_str()) != 0 && errno != ENOENT)
            return "cannot rename the file to " + target + ": " + std::strerror(errno);
    }
    return "";
}

// Renames and removals change the directory, not the files, so it is the directory that must be
// flushed for them to outlast a power cut.
bool sync_directory(const std::string& directory) {
    const int fd = open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = fsync(fd) == 0;
    close(fd);
    return synced;
}

std::string finish_interrupted_commit(const std::string& record_path) {
    // Anything of the record's name, a dangling link included, is read as a record or refused.
    if (!name_is_taken(record_path))
        return "";
    std::string text;
    std::vector<commit_step> steps;
    std::string why = read_record(record_path, text);
    // The whole record is parsed before the first step runs, so a damaged one changes no file.
    if (why.empty())
        why = parse_commit_record(text, get_base_filename(record_path), steps);
    if (!why.empty())
        return "its commit record " + record_path + " is damaged: " + why + ".";
    const std::string directory = get_parent_directory(record_path);
    why = apply_commit_steps(directory, steps);
    // The flush must come before the record is removed. The other way round, a power cut could
    // keep the removal but lose a rename, with nothing left to repeat it from.
    if (why.empty() && !sync_directory(directory))
        why = "cannot flush the save directory: " + std::string(std::strerror(errno));
    if (why.empty() && std::remove(record_path.c_str()) != 0 && errno != ENOENT)
        why = "cannot remove the record " + record_path + ": " + std::strerror(errno);
    return why.empty() ? "" : why + ".";
}

namespace {

// Removes the files of the directory whose names are chosen.
void remove_files_named(const std::string& directory, const std::function<bool(const std::string&)>& chosen) {
    DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
    if (!dir)
        return;
    // Names are collected before any is deleted, so the directory does not change while it is
    // being read. A file that cannot be deleted is just left.
    std::vector<std::string> names;
    while (const dirent* entry = readdir(dir))
        if (chosen(entry->d_name))
            names.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : names)
        std::remove(in_directory(directory, name).c_str());
}

}  // namespace

void remove_stray_temporaries(const std::string& record_path, bool (*is_set_extension)(const std::string&)) {
    const std::string base = commit_record_base(get_base_filename(record_path));
    if (base.empty())
        return;
    remove_files_named(get_parent_directory(record_path), [&](const std::string& name) {
        // Also keeps the subtraction below from wrapping round on a short name.
        if (name.size() <= temporary_suffix_length)
            return false;
        // "Ann.sav.Ab12Cd" loses its last 7 characters and leaves "Ann.sav", whose extension "sav"
        // is then put to the caller's test.
        const std::string target = name.substr(0, name.size() - temporary_suffix_length);
        return is_target_of(target, base) && is_temporary_of(name, target) &&
               is_set_extension(target.substr(base.size() + 1));
    });
}

// Goes by the one target's name alone, with no test of its extension. It takes every matching
// temporary, so one still being written for the same path would go too.
void remove_abandoned_temporaries(const std::string& path) {
    const std::string target = get_base_filename(path);
    remove_files_named(get_parent_directory(path),
                       [&](const std::string& name) { return is_temporary_of(name, target); });
}
