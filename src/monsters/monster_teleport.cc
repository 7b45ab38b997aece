/*
 * Moves a monster to another free cell of the level: a near one at once, or a random one either at
 * once or after a delay kept as an enchantment. Both jumps keep one order: find a destination,
 * free the monster from what holds it, rewrite the monster grid, then redraw and run the
 * after-move effects. The search comes first, so a failed one leaves the monster held and in
 * place.
 */
#include "monsters/monster_teleport.h"

#include "world/level_state.h"
#include "core/random.h"
#include "world/monster.h"
#include "monsters/mimic_disguise.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_habitat.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_movement.h"
#include "monsters/monster_state.h"
#include "monsters/monster_type_predicates.h"
#include "monsters/near_space.h"
#include "items/item_name.h"
#include "ui/message_channel.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

// Random cells of the inner 92 x 92 square are drawn at most this often; a level with no room
// found by then leaves the monster where it is.
constexpr int teleport_draws = 10000;
constexpr int teleport_first = 10;
constexpr int teleport_span = 92;
constexpr int mimic_kinds = 5;

bool teleport_target_ok(const monsters& monster, const coord_def& cell) {
    return current_level.monster_grid(cell) == NO_MONSTER && cell != you.grid_pos &&
           monster_can_stand_on(monster, current_level.feature_grid(cell));
}

bool find_teleport_target(const monsters& monster, coord_def& found) {
    for (int i = 0; i < teleport_draws; ++i) {
        // Coordinates run from 10 to 101. x is drawn in a statement of its own, which fixes the
        // order of the two draws.
        const int x = random2(teleport_span) + teleport_first;
        const coord_def cell(x, random2(teleport_span) + teleport_first);
        if (teleport_target_ok(monster, cell)) {
            found = cell;
            return true;
        }
    }
    return false;
}

// A second delayed teleport undoes the first, so two in a row leave the monster with none pending.
void toggle_pending_teleport(monsters& monster, bool quiet) {
    if (monster_has_enchantment(monster, ench_teleport)) {
        monster_remove_enchantment(monster, ench_teleport, true);
        if (!quiet)
            monster_text_message(monster, " seems more stable.");
        return;
    }
    if (!quiet)
        monster_text_message(monster, " looks slightly unstable.");
    const int degree = coinflip() ? 3 : 4;
    monster_add_enchantment(monster, monster_enchantment(ench_teleport, degree, ench_source_other, 0));
}

void move_monster_to(monsters& monster, const coord_def& cell) {
    // The slot number comes from pointer arithmetic, so the monster must be an element of
    // current_level.mons, not a copy.
    const auto index = &monster - &current_level.mons[0];
    // The old cell is cleared only if it still names this monster; another one registered there
    // keeps its entry. This must precede set_position, after which pos() is the new cell.
    if (current_level.monster_grid(monster.pos()) == index)
        current_level.monster_grid(monster.pos()) = NO_MONSTER;
    monster.set_position(cell);
    current_level.monster_grid(cell) = static_cast<unsigned char>(index);
}

void redisguise_mimic(monsters& monster) {
    // Relies on the five mimic types having consecutive numbers from the gold coins on. The type
    // is set before the colour, which is worked out from the monster.
    monster.type = MONS_PILE_OF_GOLD_COINS + random2(mimic_kinds);
    monster.colour = mimic_disguise_colour(monster);
}

// was_seen has to be taken before the move; here only the new cell can be judged.
void announce_arrival(monsters& monster, bool was_seen, bool quiet) {
    const bool now_seen = monster_near_foe(monster, FOE_PLAYER);
    if (!quiet && now_seen) {
        if (was_seen)
            monster_text_message(monster, " reappears nearby!");
        else
            monster_text_message(monster, " appears out of thin air!", MSGCH_PLAIN, 0, DESC_CAP_A);
    }
    if (now_seen && monster.perceptible_to_player())
        mark_monster_seen(monster);
}

}  // namespace

bool monster_blink(monsters& monster) {
    int x = 0;
    int y = 0;
    if (!random_near_space(monster.x, monster.y, x, y, false, false))
        return false;
    // Done only once a cell is found, so a failed blink does not free the monster.
    monster_remove_enchantment(monster, ench_held, true);
    const coord_def old_cell = monster.pos();
    move_monster_to(monster, coord_def(x, y));
    if (monster.perceptible_to_player())
        mark_monster_seen(monster);
    monster_redraw_move(monster, old_cell);
    monster_after_move(monster);
    return true;
}

void teleport_monster(monsters& monster, bool now, bool quiet) {
    if (!now) {
        toggle_pending_teleport(monster, quiet);
        return;
    }
    coord_def target;
    if (!find_teleport_target(monster, target))
        return;
    const bool was_seen = monster.perceptible_to_player();
    if (!quiet)
        monster_text_message(monster, " disappears!");
    // Freed before the move, so that the net left behind is found on the old cell.
    monster_remove_enchantment(monster, ench_held, true);
    const coord_def old_cell = monster.pos();
    move_monster_to(monster, target);
    // The new disguise is put on before the arrival is announced, so the messages already concern
    // the new shape.
    const bool mimic = monster_type_is_mimic(monster.type);
    if (mimic)
        redisguise_mimic(monster);
    announce_arrival(monster, was_seen, quiet);
    monster_redraw_move(monster, old_cell);
    monster_after_move(monster);
    // The after-move effects can kill the monster, hence the test. A mimic that lands near the
    // player counts as known; one that lands elsewhere loses the mark and can deceive again.
    if (mimic && monster.is_alive()) {
        if (monster_near_foe(monster, FOE_PLAYER))
            monster.flags |= MF_KNOWN_MIMIC;
        else
            monster.flags &= ~MF_KNOWN_MIMIC;
    }
}
