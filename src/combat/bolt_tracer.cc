/*
 * Adds the player or a monster to the friend or foe totals of a tracer bolt. An invisible player
 * whom the bolt cannot see is first put through a guess, which may refuse the count or move the
 * bolt's own target, so the caller's aim can differ after the call.
 */
#include "combat/bolt_tracer.h"

#include "combat/bolt.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"

namespace {

constexpr int guess_reach = 2;

const monsters* firer(const bolt& beam) {
    if (beam.source_monster < 0 || beam.source_monster >= MAX_MONSTERS)
        return nullptr;
    return &current_level.mons[beam.source_monster];
}

// An unseen player: keen senses aim true or not at all; others shift their aim a little.
bool guess_player_cell(bolt& beam) {
    if (hex_distance(beam.target(), you.grid_pos) > guess_reach)
        return false;
    const monsters* monster = firer(beam);
    if (monster && monster_has_keen_senses(*monster))
        return beam.target() == you.grid_pos;
    // The shift is up to 2 on each axis; if it lands out of bounds or on the source, the old aim
    // stays and the guess still succeeds.
    const coord_def moved(beam.target_x + random_range(-guess_reach, guess_reach),
                          beam.target_y + random_range(-guess_reach, guess_reach));
    if (in_bounds(moved) && moved != beam.source()) {
        beam.target_x = moved.x;
        beam.target_y = moved.y;
    }
    return true;
}

void count(bolt& beam, bool is_friend, int power) {
    if (is_friend) {
        ++beam.friend_count;
        beam.friend_power += power;
    } else {
        ++beam.foe_count;
        beam.foe_power += power;
    }
}

}  // namespace

bool tracer_count_player(bolt& beam) {
    if (!beam.can_see_invis && you.is_invisible() && !guess_player_cell(beam))
        return false;
    count(beam, beam.attitude != ATT_HOSTILE, you.experience_level);
    return true;
}

// Any attitude other than the bolt's own counts as a foe.
void tracer_count_monster(bolt& beam, const monsters& monster, int power) {
    count(beam, monster_effective_attitude(monster) == beam.attitude, power);
}
