// Deleting a character's saved game and level files, as the end of a game does.
#include "save/saved_game_removal.h"

#include <cstdio>

#include "options/option_values.h"
#include "save/level_files.h"
#include "save/save_paths.h"

namespace {

// Only a file directly inside the save directory is ever deleted; the cleaned name cannot
// leave it, and this holds even if a caller builds a name some other way.
void delete_save_file(const std::string& path) {
    const std::string& dir = current_options.save_dir;
    if (path.compare(0, dir.size(), dir) != 0)
        return;
    const std::string file = path.substr(dir.size());
    if (file.empty() || file.find('/') != std::string::npos || file.find('\\') != std::string::npos)
        return;
    std::remove(path.c_str());
}

}  // namespace

void delete_saved_game(const std::string& name) {
    for (const char* extension : {"lua", "st", "kil", "tc", "nts", "tut", "sav"})
        delete_save_file(get_savedir_filename(name, "", extension));
}

void delete_level_files(const std::string& name) {
    for (int depth = 0; depth < MAX_LEVEL_DEPTH; ++depth)
        for (int branch = 0; branch < NUM_LEVEL_BRANCHES; ++branch)
            if (levels_seen[depth][branch])
                delete_save_file(make_level_filename(name, depth, branch, 0));
    for (const int level_type : {2, 3, 1, 4})
        delete_save_file(make_level_filename(name, 0, 0, level_type));
}
