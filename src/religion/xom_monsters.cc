// The chaos god's demons and the monsters it finds in view.
#include "religion/xom_monsters.h"

#include <algorithm>

#include "core/hex_geometry.h"
#include "core/random.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

constexpr int lesser_demons = 0;
constexpr int common_demons = 1;
constexpr int greater_demons = 2;
constexpr int hellion_shy_below_level = 12;
constexpr int most_hostile_demon_draws = 100;
constexpr int view_reach = 9;

// Below level 12 a hellion stands one time in (12 - level) / 2 + 3, in whole numbers: at level 1
// one in 8, at level 6 one in 6, at level 11 one in 3.
bool hellion_turned_away(int type) {
    const int level = you.experience_level;
    return type == MONS_HELLION && level < hellion_shy_below_level &&
           !one_chance_in((hellion_shy_below_level - level) / 2 + 3);
}

bool unsubmerged_monster_at(int x, int y) {
    const int index = current_level.monster_grid[x][y];
    // The empty marker is tested first, because it is no index into the monster list.
    return index != NO_MONSTER && !monster_is_submerged(current_level.mons[index]);
}

}  // namespace

int xom_random_demon(int, bool allow_greater) {
    // The range grows with the level: at level 1 r ends at 739, and only from level 13, where it
    // reaches 859, can a greater demon come up.
    const int r = random2(730 + 10 * you.experience_level);
    int demon_class = r > 849 ? greater_demons : r > 339 ? common_demons : lesser_demons;
    if (!allow_greater && demon_class == greater_demons)
        demon_class = common_demons;
    return random_demon_type(demon_class);
}

int xom_random_hostile_demon(int severity) {
    int type = xom_random_demon(severity, true);
    // The first draw counts as one of the hundred. When they run out the last type is kept, even a
    // hellion.
    for (int draws = 1; draws < most_hostile_demon_draws && hellion_turned_away(type); ++draws)
        type = xom_random_demon(severity, true);
    return type;
}

// Picks fairly in one pass: the first candidate is always taken, the second replaces it one time
// in two, the third one time in three, which leaves each of three a third. The draw must stay last
// in the condition, so that seen counts only monsters that pass the other tests.
monsters* xom_random_visible_monster() {
    monsters* chosen = nullptr;
    int seen = 0;
    for (monsters& m : current_level.mons)
        if (monster_is_alive(m) && monster_near_foe(m, FOE_PLAYER) && !monster_is_submerged(m) &&
            one_chance_in(++seen))
            chosen = &m;
    return chosen;
}

bool xom_monster_in_view() {
    const coord_def p = you.grid_pos;
    // Both ends are held to the grid: a player at x 4 is searched from 0, not from -5.
    const int x_end = std::min(p.x + view_reach, hex_array_size - 1);
    const int y_end = std::min(p.y + view_reach, hex_array_size - 1);
    for (int x = std::max(p.x - view_reach, 0); x <= x_end; ++x)
        for (int y = std::max(p.y - view_reach, 0); y <= y_end; ++y)
            if (see_grid(x, y) && unsubmerged_monster_at(x, y))
                return true;
    return false;
}

bool xom_summon_demon(int type, int summon_degree, int behaviour, int foe) {
    return summon_near_player(type, summon_degree, behaviour, foe) != -1;
}
