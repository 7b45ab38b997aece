/*
 * Applies a bolt to one cell of current_level. bolt_affect_wall picks a single wall effect from
 * the bolt's flavour and the feature, while bolt_destroy_items_at removes the top floor item if
 * its class is the one the bolt threatens. Walls are changed by writing floor straight into
 * feature_grid, so the old feature has to be read before that write. The return value tells the
 * caller whether the bolt stops; obvious_effect and msg_generated on the bolt carry what the
 * player noticed.
 */
#include "combat/bolt_terrain.h"

#include <string_view>

#include "combat/bolt.h"
#include "combat/bolt_flight.h"
#include "core/random.h"
#include "items/level_item_removal.h"
#include "names/feature_names.h"
#include "player/player_species.h"
#include "player/player_surroundings.h"
#include "religion/divine_retribution.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/sight.h"

// Names are matched as views: the lengths first, in place of measuring the literal at every test.
using namespace std::string_view_literals;

namespace {

// Rock this near the arrays' edge stays, so the level keeps its rim.
constexpr int diggable_margin = 6;

void become_floor(int x, int y) {
    current_level.feature_grid[x][y] = feat::floor;
}

bool player_silenced() { return in_silence_radius(you.grid_pos); }

bool diggable(int feature, int x, int y) {
    return feature == feat::rock_wall && inside_array_margin(x, y, diggable_margin);
}

void grinding_noise(bolt& beam) {
    if (player_silenced())
        return;
    mpr("You hear a grinding noise.", MSGCH_SOUND);
    beam.obvious_effect = true;
}

// Heard once in a flight, however much rock the bolt goes through.
int dig(bolt& beam, int x, int y) {
    if (!diggable(current_level.feature_grid[x][y], x, y))
        return 0;
    become_floor(x, y);
    if (!beam.msg_generated) {
        grinding_noise(beam);
        // Set even when silence swallowed the noise, so later rock in the same flight stays quiet
        // too.
        beam.msg_generated = true;
    }
    return 0;
}

void wax_message(bool seen, const char* sight, const char* smell) {
    if (seen)
        beam_message_once(MSGCH_PLAIN, "%s", sight);
    else if (has_sense_of_smell())
        beam_message_once(MSGCH_PLAIN, "%s", smell);
}

// Removes the wax only for a fire bolt; other fiery bolts leave it standing, hellfire without a
// message, yet all of them are stopped here.
int melt_wax(bolt& beam, int x, int y) {
    const bool seen = see_grid(x, y);
    if (bolt_is_fire_bolt(beam)) {
        become_floor(x, y);
        wax_message(seen, "The wax bubbles and burns!", "You smell burning wax.");
        place_cloud(CLOUD_FLAME, x, y, 15 + random2(10), bolt_cloud_owner(beam));
        beam.obvious_effect = true;
    } else if (beam.flavour != flav_hellfire) {
        wax_message(seen, "The wax appears to soften slightly.", "You smell warm wax.");
    }
    return bolt_stop;
}

void crumble_statue(bolt& beam, int x, int y) {
    // The idol has to be recognised before become_floor overwrites the feature.
    const bool idol = current_level.feature_grid[x][y] == feat::orcish_idol;
    become_floor(x, y);
    // Sight is tested once the cell is floor, whereas melt_wax tests it while the wax still
    // stands.
    const bool seen = see_grid(x, y);
    if (!player_silenced())
        mpr(seen ? "The statue screams as its substance crumbles away!" : "You hear a hideous screaming!",
            seen ? MSGCH_PLAIN : MSGCH_SOUND);
    else if (seen)
        mpr("The statue twists and shakes as its substance crumbles away!");
    beam.obvious_effect = true;
    if (idol)
        beogh_idol_destroyed();
}

// Stops the bolt even when nothing breaks, as with rock inside the protected margin.
int disintegrate_wall(bolt& beam, int x, int y) {
    const int feature = current_level.feature_grid[x][y];
    if ((feature == feat::rock_wall || feature == feat::wax_wall) && inside_array_margin(x, y, diggable_margin)) {
        become_floor(x, y);
        grinding_noise(beam);
    } else if (feature == feat::orcish_idol || feature == feat::silver_statue) {
        crumble_statue(beam, x, y);
    }
    return bolt_stop;
}

// The class of floor item the bolt's element destroys; 100 for none.
int class_at_risk(const bolt& beam) {
    if (beam.flavour == flav_fire || beam.flavour == flav_lava || beam.name == "hellfire"sv)
        return ICLASS_SCROLL;
    if (beam.flavour == flav_cold)
        return ICLASS_POTION;
    if (beam.flavour == flav_spore)
        return ICLASS_FOOD;
    return 100;
}

}  // namespace

int bolt_affect_wall(bolt& beam, int x, int y) {
    const int feature = current_level.feature_grid[x][y];
    if (!bolt_affects_wall(beam, feature))
        return 0;
    if (beam.flavour == flav_digging)
        return dig(beam, x, y);
    // A fiery bolt on anything but wax falls through to the tests below.
    if (bolt_is_fiery(beam) && feature == feat::wax_wall)
        return melt_wax(beam, x, y);
    if (beam.flavour == flav_disintegrate || beam.flavour == flav_wall_breaker)
        return disintegrate_wall(beam, x, y);
    return 0;
}

void bolt_destroy_items_at(bolt& beam, int x, int y) {
    const int top = current_level.item_grid[x][y];
    if (top == NO_ITEM)
        return;
    // Copied out before the item is destroyed, because the messages afterwards still depend on it.
    const int item_class = current_level.items[top].item_class;
    if (item_class != class_at_risk(beam))
        return;
    destroy_level_item(top, false);
    if (item_class == ICLASS_SCROLL && see_grid(x, y))
        mpr("You see a puff of smoke.");
    else if (item_class == ICLASS_POTION && hearing_possible(x, y))
        mpr("You hear glass shatter.");
}
