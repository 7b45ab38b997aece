/*
 * Puts the player through up to three failure rolls that ease with Evocations, then flings a
 * random number of electric bolts. Each bolt picks its own kind and its own target.
 */
#include "items/disc_of_storms.h"

#include "combat/bolt.h"
#include "combat/zap_table.h"
#include "core/random.h"
#include "items/evocation_result.h"
#include "items/zap_command.h"
#include "player/canned_messages.h"
#include "player/player_resistances.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

int storm_zap() {
    switch (random2(3)) {
    case 0: return zap_orb_of_electricity;
    case 1: return zap_electric_zap;
    default: return zap_bolt_of_lightning;
    }
}

// One bolt toward a random cell within six of the player, kept inside the level.
void fire_storm_bolt() {
    bolt beam;
    beam.source_x = you.grid_pos.x;
    beam.source_y = you.grid_pos.y;
    // A new aim for each bolt, so one eruption scatters in several directions.
    const coord_def target = confused_aim(you.grid_pos);
    beam.target_x = target.x;
    beam.target_y = target.y;
    zap_bolt(storm_zap(), 30 + 2 * evocations_level(), beam);
}

}  // namespace

bool use_disc_of_storms() {
    // The same percentage is rolled three times. At Evocations 10 it is 20, so the disc erupts 0.8
    // * 0.8 * 0.8, about 51 percent of the time.
    const int fail = 30 - evocations_level();
    if (player_electricity_resistance(true) > 0 || random2(100) < fail) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return false;
    }
    if (random2(100) < fail) {
        mpr("The disc glows for a moment, then fades.");
        return false;
    }
    if (random2(100) < fail) {
        mpr("Little bolts of electricity crackle over the disc.");
        return false;
    }
    mpr("The disc erupts in an explosion of electricity!");
    // Two dice whose size grows by one every seven levels: at Evocations 14 they have three sides,
    // for 2 to 6 bolts.
    const int bolts = dice_roll_sum(2, evocations_level() / 7 + 1);
    for (int i = 0; i < bolts; ++i)
        fire_storm_bolt();
    return true;
}
