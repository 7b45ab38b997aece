// The record that makes a set of renames whole: written before the first rename of a set,
// removed after the last, and finished at the next start when a crash came in between.
#pragma once

#include <string>
#include <vector>

// One step of a set, by plain file names in the record's directory: the temporary file is
// renamed over the target, or, with no temporary, the target is removed.
struct commit_step {
    std::string temporary;
    std::string target;
};

// A record may hold no more than this; a larger one is refused as damaged.
constexpr std::size_t max_commit_record_bytes = 64 * 1024;

// The record's text for the steps.
std::string commit_record_text(const std::vector<commit_step>& steps);
// The steps of a record named record_name (its plain file name, "<base>.commit"); empty, with
// the steps filled, when every line is sound: each target is "<base>.<letters and digits>"
// and each temporary that target followed by "." and six letters or digits, so no name can
// reach outside the directory or another character's files. Else what is wrong.
std::string parse_commit_record(const std::string& text, const std::string& record_name,
                                std::vector<commit_step>& steps);

// Does the steps in order. A temporary that is gone was renamed already and a target that
// is gone was removed already, so a set cut off part-way can be done again from its start.
// Empty, or the first failure.
std::string apply_commit_steps(const std::string& directory, const std::vector<commit_step>& steps);
// Flushes the directory's entries (the renames in it) to the disk.
bool sync_directory(const std::string& directory);

// Finishes the set whose record is at record_path, when there is one: the steps, a sync of
// the directory, the record removed. Empty when there was nothing to do or all was done;
// else why not, and a record that is damaged changes nothing.
std::string finish_interrupted_commit(const std::string& record_path);
// Removes the temporaries "<base>.<extension>.XXXXXX" beside the record whose extension
// passes is_set_extension. Run only after finish_interrupted_commit, when no record is left
// that could name them.
void remove_stray_temporaries(const std::string& record_path, bool (*is_set_extension)(const std::string&));
// Removes the temporary files "<path>.XXXXXX" that writers of path left when they were
// killed. Only for a caller holding a lock that every writer of path takes, so that none of
// them can be at work.
void remove_abandoned_temporaries(const std::string& path);
// The base of a record's plain file name ("<base>.commit"), or empty when it is none.
std::string commit_record_base(const std::string& file_name);
