/*
 * Flies the player along a hex ray, one square move per step, until the target, an obstacle or the
 * reach ends the flight. Levitation is lent for the flight if none was running, and the screen is
 * redrawn afterwards.
 */
#include "game/leap_finish.h"

#include "core/hex_geometry.h"
#include "names/skill_names.h"
#include "player/square_move.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "view/line_of_sight.h"
#include "world/hex_ray.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

// Stealth and strength carry the player one cell further.
int leap_reach() { return you.skills[SKILL_STEALTH] * 4 + you.strength > 27 ? 3 : 2; }

// The bounds test must come first, since it guards both grid lookups.
bool blocks_the_leap(int x, int y) {
    return !in_bounds(x, y) || feature_is_solid(current_level.feature_grid[x][y])
           || current_level.monster_grid[x][y] != NO_MONSTER;
}

}  // namespace

void finish_leap(int x, int y) {
    const hex_pos source(you.grid_pos);
    const hex_pos target(coord_def(x, y));
    hex_ray ray;
    if (!find_hex_ray(source, target, false, ray, true, false))
        find_hex_ray(source, target, true, ray, true, true);
    mpr("You leap!");
    // Remembered so that levitation the player already had is neither shortened nor cleared at the
    // end.
    const bool set_for_leap = you.duration[DURATION_LEVITATION] == 0;
    if (set_for_leap)
        you.duration[DURATION_LEVITATION] = 1;
    // Stealth 5 with strength 8 gives 28, hence three steps; 27 gives two.
    for (int step = 0; step < leap_reach(); ++step) {
        ray.advance();
        if (you.grid_pos == coord_def(x, y))
            break;
        more_prompt();
        if (blocks_the_leap(ray.x(), ray.y())) {
            mpr("Oof!");
            more_prompt();
            break;
        }
        move_player_to_square(ray.x(), ray.y(), false, true, true);
        mpr("You speed through the air!");
    }
    if (set_for_leap)
        you.duration[DURATION_LEVITATION] = 0;
    redraw_everything();
}
