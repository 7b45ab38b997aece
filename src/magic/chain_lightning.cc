/*
 * Fires a chain of bolts, each starting where the last was aimed. Every round picks a target from
 * the current source, announces the arc, sets its damage from the power left, fires it, then pays
 * for it and moves the source to the struck cell. The chain ends when the power drops below 1 or
 * no target is found. Monsters are weighed first and the player is then compared with the best of
 * them, so the two choosing steps share one choice, best distance and tie count.
 */
#include "magic/chain_lightning.h"

#include <algorithm>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/hex_geometry.h"
#include "core/random.h"
#include "monsters/noise.h"
#include "ui/message.h"
#include "world/killer_kind.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/player.h"
#include "world/sight.h"

namespace {

// A monster 8 cells off can still be picked when its distance is jittered down to 7, so the bolt's
// range is one more than the farthest arc.
constexpr int arc_range = 8;
constexpr int farthest_arc = 7;
constexpr int thunder_loudness = 25;
constexpr int arc_colour = 9;

// The cell the next arc strikes, found from source; no target when nobody is in reach.
struct arc_choice {
    bool found = false;
    bool at_player = false;
    coord_def cell;
};

// Adds -1, 0 or 1 to the true distance, so a creature 4 cells away may rank as 3, 4 or 5 and the
// nearest is not sure to be struck.
int jittered_distance(const coord_def& source, const coord_def& cell) {
    return hex_distance(source, cell) + random2(3) - 1;
}

// Monsters in slot order: the nearest in a clear line, ties shared by chance, and one time
// in ten a nearer one passed over.
void choose_monster_target(const coord_def& source, arc_choice& choice, int& best, int& count) {
    // best and count belong to the caller and are passed on to the player's turn, so they must
    // describe the monster held in choice.
    for (int i = 0; i < MAX_MONSTERS; ++i) {
        const monsters& monster = current_level.mons[i];
        if (!monster.is_alive())
            continue;
        const coord_def cell(monster.x, monster.y);
        // Skips whatever stands on the source cell, which keeps the creature just struck from
        // being hit again at once. A later arc may still come back to it.
        if (hex_distance(source, cell) == 0)
            continue;
        const int d = jittered_distance(source, cell);
        // The cheap distance test comes first so that rays are traced only for monsters near
        // enough to matter.
        if (d > best || !has_clear_ray(source.x, source.y, cell.x, cell.y))
            continue;
        ++count;
        if (d < best) {
            if (one_chance_in(10))
                continue;
            choice = {true, false, cell};
            best = d;
            count = 0;
        } else if (!choice.found || one_chance_in(count)) {
            choice = {true, false, cell};
        }
    }
}

// Runs after the monsters. The first arc leaves from the player's own cell and so cannot strike
// the caster, but later ones can. With no monster chosen the player is taken without comparing
// distances; on a tie with count at 2 the chance is one in three.
void consider_player(const coord_def& source, arc_choice& choice, int best, int count) {
    if (hex_distance(source, you.grid_pos) == 0)
        return;
    const int d = jittered_distance(source, you.grid_pos);
    const bool preferred = !choice.found || d < best || (d == best && one_chance_in(count + 1));
    if (preferred && has_clear_ray(source.x, source.y, you.grid_pos.x, you.grid_pos.y))
        choice = {true, true, you.grid_pos};
}

arc_choice choose_arc_target(const coord_def& source) {
    arc_choice choice;
    int best = farthest_arc;
    int count = 0;
    choose_monster_target(source, choice, best, count);
    consider_player(source, choice, best, count);
    return choice;
}

// The thunder is told only when its source is out of sight. An arc with both ends seen, or
// neither, gets no message about crossing the edge of sight.
void announce_arc(const coord_def& source, const coord_def& target) {
    const bool heard = make_noise(thunder_loudness, source.x, source.y);
    const bool source_seen = see_grid(source);
    const bool target_seen = see_grid(target);
    if (heard && !source_seen)
        mpr("You hear a mighty clap of thunder!", MSGCH_SOUND);
    if (source_seen && !target_seen)
        mpr("The lightning arcs out of your line of sight!");
    else if (target_seen && !source_seen)
        mpr("The lightning arc suddenly appears!");
}

// The player takes half as many dice, each half as large but at least 3.
dice_spec arc_damage(int power, bool at_player) {
    // Power 60 asks for a maximum of 12 + 120 / 3 = 52. For the player, five dice would become
    // two, since the halving rounds down.
    dice_spec dice = dice_for_max_damage(5, 12 + 2 * power / 3);
    if (at_player) {
        dice.count = std::max(1, dice.count / 2);
        dice.sides = std::max(3, dice.sides / 2);
    }
    return dice;
}

bolt lightning_arc() {
    bolt beam;
    beam.name = "lightning arc";
    beam.aux_source = "chain lightning";
    beam.source_monster = FOE_PLAYER;
    beam.thrower = kill_you_missile;
    beam.range = beam.max_range = arc_range;
    beam.to_hit = bolt_never_misses;
    beam.glyph = '*';
    beam.flavour = flav_electricity;
    beam.is_beam = false;
    beam.is_explosion = false;
    return beam;
}

}  // namespace

// Every arc spends at least 8 power, so the arcs are few whatever the power.
void cast_chain_lightning(int power) {
    coord_def source = you.grid_pos;
    // A power below 1 fires nothing and goes straight to the prompt. From 100, the cheapest arcs
    // at 8 each allow at most 13.
    while (power >= 1) {
        const arc_choice target = choose_arc_target(source);
        if (!target.found) {
            if (see_grid(source))
                mpr("The lightning grounds out.");
            break;
        }
        announce_arc(source, target.cell);
        // Done before the damage is worked out, so an arc into the dark is weaker as well as
        // shortening the chain: 40 becomes 21. The added 1 keeps the power from reaching 0 here.
        if (!see_grid(target.cell))
            power = power / 2 + 1;
        bolt beam = lightning_arc();
        beam.colour = arc_colour;
        beam.damage = arc_damage(power, target.at_player);
        beam.source_x = source.x;
        beam.source_y = source.y;
        beam.target_x = target.cell.x;
        beam.target_y = target.cell.y;
        fire_bolt(beam, nullptr);
        power -= 8 + random2(13);
        // The chain moves on to the aimed cell whatever the bolt did there.
        source = target.cell;
    }
    more_prompt();
}
