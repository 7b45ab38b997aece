// The levels entered this game and the names of their level files.
#include "save/level_files.h"

#include <cstdio>

#include "core/branch.h"
#include "save/save_paths.h"

FixedArray<bool, MAX_LEVEL_DEPTH, NUM_LEVEL_BRANCHES> levels_seen{};

void reset_levels_seen() { levels_seen.init(false); }

std::string make_level_filename(const std::string& name, int depth, int branch, int level_type) {
    static constexpr const char* special[5] = {nullptr, "lab", "abs", "pan", "ptl"};
    if (level_type >= 1 && level_type <= 4)
        return get_savedir_filename(name, "", special[level_type]);
    const int letter = is_valid_branch(branch) ? branches[branch].letter : 'D';
    char extension[16];
    std::snprintf(extension, sizeof extension, "%02d%c", depth, static_cast<char>(letter));
    return get_savedir_filename(name, "", extension);
}
