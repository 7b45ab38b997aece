#include "monsters/monster_placement.h"

#include "core/hex_region.h"
#include "core/level_state.h"
#include "core/random.h"
#include "monsters/monster.h"
#include "monsters/monster_state.h"
#include "player/player.h"

namespace {

constexpr int random_draws = 601;
constexpr int feat_floor = 67;
constexpr int max_ring = 6;

int feature_at(const coord_def& cell) { return static_cast<int>(current_level.feature_grid(cell)); }

bool free_near_player(const coord_def& cell) {
    return in_bounds(cell) && cell != you.grid_pos && current_level.monster_grid(cell) == NO_MONSTER &&
           feature_at(cell) > 66;
}

}  // namespace

bool place_monster_somewhere(monsters& monster, bool near_player) {
    const bool placed = (near_player && place_monster_near_player(monster)) || place_monster_at_random(monster);
    const int index = monster_slot_of(monster);
    if (placed && index >= 0)
        current_level.monster_grid[monster.x][monster.y] = static_cast<unsigned char>(index);
    return placed;
}

bool place_monster_at_random(monsters& monster) {
    for (int draw = 0; draw < random_draws; ++draw) {
        monster.x = static_cast<unsigned char>(random_range(6, 105));
        monster.y = static_cast<unsigned char>(random_range(6, 105));
        const coord_def cell = monster.pos();
        if (feature_at(cell) == feat_floor && current_level.monster_grid(cell) == NO_MONSTER)
            return true;
    }
    return false;
}

bool place_monster_near_player(monsters& monster) {
    const hex_pos centre(you.grid_pos);
    for (int radius = 1; radius <= max_ring; ++radius) {
        int count = 0;
        coord_def chosen;
        for (const hex_vec& offset : hex_ring(radius, 0)) {
            const coord_def cell = coord_def(centre + offset);
            if (!free_near_player(cell))
                continue;
            if (one_chance_in(++count))
                chosen = cell;
        }
        if (count > 0) {
            monster.set_position(chosen);
            return true;
        }
    }
    return false;
}
