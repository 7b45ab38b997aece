/*
 * Keeps a character's save to one running game and completes commits that were cut off. Claiming a
 * character takes its lock, stores it in game_state so that it outlives the call, and then
 * finishes the save; the pass at the start does the same for each record it finds, but holds each
 * lock for one round only. Finishing renames and deletes files, so it must run only under the
 * lock.
 */
#include "save/character_lock.h"

#include <cctype>
#include <cstdio>
#include <memory>
#include <vector>

#include <dirent.h>

#include "core/end_program.h"
#include "core/game_state.h"
#include "options/option_values.h"
#include "platform/exclusive_file_lock.h"
#include "save/commit_record.h"
#include "save/save_paths.h"
#include "ui/console_session.h"

namespace {

// Finishes the character's cut-off save and clears its strays; empty, or what went wrong.
std::string finish_save_of(const std::string& record_path) {
    const std::string why = finish_interrupted_commit(record_path);
    // Strays go only after the commit is finished: until then a temporary may be the sole copy of
    // new data that the record still has to move into place.
    if (why.empty())
        remove_stray_temporaries(record_path, is_save_set_extension);
    return why;
}

}  // namespace

std::string character_lock_path(const std::string& name) { return get_savedir_filename(name, "", "lock"); }

std::string save_set_record_path(const std::string& name) { return get_savedir_filename(name, "", "commit"); }

bool is_save_set_extension(const std::string& extension) {
    for (const char* known : {"sav", "st", "lua", "kil", "tc", "nts", "tut", "lab", "abs", "pan", "ptl", "commit"})
        if (extension == known)
            return true;
    // A normal level: the depth in two digits and a letter for one of the 23 branches.
    return extension.size() == 3 && std::isdigit(static_cast<unsigned char>(extension[0])) &&
           std::isdigit(static_cast<unsigned char>(extension[1])) && extension[2] >= 'a' && extension[2] < 'a' + 23;
}

void claim_character_save(const std::string& name) {
    game_state.character_lock.reset();  // a name chosen again takes its lock anew
    auto lock = std::make_unique<exclusive_file_lock>(character_lock_path(name),
                                                      exclusive_file_lock::wait_mode::try_once);
    // Asked before held(), so that a running game gets its own message and other failures the
    // general one.
    if (lock->busy())
        end_program(1, false, "Another game is being played as %s.", name.c_str());
    if (!lock->held())
        end_program(1, true, "The save of %s cannot be locked", name.c_str());
    // Stored before the save is finished, so the lock is already the program's own while files
    // change.
    game_state.character_lock = std::move(lock);
    const std::string why = finish_save_of(save_set_record_path(name));
    if (!why.empty()) {
        // The reason names files and may be long; the final message is cut short.
        stop_console();
        std::fprintf(stderr, "%s\n", why.c_str());
        end_program(1, false, "The last save of %s was cut off and cannot be finished.", name.c_str());
    }
}

void finish_unclaimed_saves() {
    const std::string& save_dir = current_options.save_dir;
    DIR* dir = opendir(save_dir.empty() ? "." : save_dir.c_str());
    if (!dir)
        return;
    // The names are gathered and the directory closed first, because finishing a save renames and
    // removes entries in that same directory.
    std::vector<std::string> bases;
    while (const dirent* entry = readdir(dir)) {
        const std::string base = commit_record_base(entry->d_name);
        if (!base.empty())
            bases.push_back(base);
    }
    closedir(dir);
    for (const std::string& base : bases) {
        // A lock that is not held means the character is skipped and its record stays.
        const exclusive_file_lock lock(character_lock_path(base), exclusive_file_lock::wait_mode::try_once);
        if (lock.held())
            finish_save_of(save_set_record_path(base));
    }
}
