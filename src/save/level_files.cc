// The levels entered this game and the names of their level files.
#include "save/level_files.h"

#include <cstdio>

#include "core/branch.h"
#include "core/global_resets.h"
#include "save/save_paths.h"

FixedArray<bool, MAX_LEVEL_DEPTH, NUM_LEVEL_BRANCHES> levels_seen{};

void reset_levels_seen() { levels_seen.init(false); }

static const global_reset_registration reset_levels_seen_registration(
    350, reset_levels_seen, {"levels_seen"});

std::string level_file_extension(int absolute_depth, int branch, int level_type) {
    // Slot 0 only aligns the index with the level type; the range test below keeps its null
    // pointer from reaching std::string.
    static constexpr const char* special[5] = {nullptr, "lab", "abs", "pan", "ptl"};
    if (level_type >= 1 && level_type <= 4)
        return special[level_type];
    char extension[32];
    // Depth 5 within branch 2 gives "05c". The 23 branches use the letters 'a' to 'w', and a depth
    // below 10 is padded with a zero.
    std::snprintf(extension, sizeof extension, "%02d%c", depth_in_branch(branch, absolute_depth),
                  static_cast<char>('a' + branch));
    return extension;
}

std::string make_level_filename(const std::string& name, int absolute_depth, int branch, int level_type) {
    return get_savedir_filename(name, "", level_file_extension(absolute_depth, branch, level_type));
}
