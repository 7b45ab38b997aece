/*
 * Sets off the blast of a bursting monster as a bolt that starts and ends on its own cell.
 * monster_explode fills in the shared parts, fill_burst adds what depends on the type, and
 * explode_bolt does the rest.
 */
#include "monsters/monster_explosion.h"

#include <string>

#include "combat/bolt.h"
#include "combat/explosion.h"
#include "core/game_state.h"
#include "core/random.h"
#include "monsters/monster_death.h"
#include "monsters/monster_state.h"
#include "ui/message.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/sight.h"

namespace {

constexpr int lightgrey = 7;
constexpr int lightcyan = 11;

// The blast of the monster's type and its message; false for a type that does not burst.
bool fill_burst(const monsters& monster, bolt& beam, const char*& message) {
    if (monster.type == MONS_GIANT_SPORE) {
        beam.flavour = flav_spore;
        beam.name = "explosion of spores";
        beam.colour = lightgrey;
        beam.damage = dice_spec(3, 15);
        beam.explosion_radius = 2;
        message = "The giant spore explodes!";
        return true;
    }
    if (monster.type == MONS_BALL_LIGHTNING) {
        beam.flavour = flav_electricity;
        beam.name = "blast of lightning";
        beam.colour = lightcyan;
        beam.damage = dice_spec(3, 20);
        // The radius is rolled for every burst, 3 or 2 with even chances.
        beam.explosion_radius = coinflip() ? 3 : 2;
        message = "The ball lightning explodes!";
        return true;
    }
    return false;
}

}  // namespace

void monster_explode(monsters& monster) {
    bolt beam;
    beam.is_tracer = false;
    beam.is_explosion = true;
    // Slot, cell and type are read from the monster, so its record must still be intact when this
    // is called.
    beam.source_monster = monster_slot_of(monster);
    beam.glyph = '+';
    beam.source_x = beam.target_x = monster.x;
    beam.source_y = beam.target_y = monster.y;
    beam.thrower = kill_mon;
    beam.aux_source.clear();
    const char* message = nullptr;
    // On false no message was set and the bolt is incomplete, so it must return before either is
    // used.
    if (!fill_burst(monster, beam, message)) {
        mpr("Unknown spore type: " + std::to_string(monster.type), MSGCH_DIAGNOSTICS);
        return;
    }
    // Visibility decides just the redraw and the message, which come before the blast so that its
    // effects are reported after it; the explosion happens either way.
    if (monster_near_foe(monster, FOE_PLAYER)) {
        if (game_state.redraw_view_hook)
            game_state.redraw_view_hook();
        mpr(message);
    }
    explode_bolt(beam, false, false, true, true);
}
