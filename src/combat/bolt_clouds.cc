#include "combat/bolt_clouds.h"

#include <array>
#include <string>
#include <string_view>

#include "combat/bolt.h"
#include "core/random.h"
#include "monsters/monster_placement.h"
#include "names/feature_names.h"
#include "player/player_surroundings.h"
#include "ui/message.h"
#include "world/cloud.h"
#include "world/level_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "world/terrain_features.h"

namespace {

constexpr int sizzle_range = 5;
constexpr int hostile_request = 11;
constexpr int no_extra = 250;
// A fiery blast's flame lasts at most this long, else a little past it.
constexpr int longest_fire_blast = 20;

void leave_cloud(const bolt& beam, int type, int x, int y, int turns) {
    place_cloud(type, x, y, turns, bolt_cloud_owner(beam));
}

bool fire_or_lava(const bolt& beam) { return beam.flavour == flav_fire || beam.flavour == flav_lava; }

// Fire boils off freezing vapour and cold puts out flame: the cloud is gone with a sizzle.
bool sizzles(const bolt& beam, const cloud_record& cloud) {
    return (fire_or_lava(beam) && cloud.type == CLOUD_FREEZING_VAPOUR) ||
           (beam.flavour == flav_cold && cloud.type == CLOUD_FLAME);
}

// The cloud of the cell met in flight: 0 and on to the trail, 5 when it sizzled away, -1
// when the bolt is an enchantment and stops there.
int meet_cloud(bolt& beam, int x, int y) {
    const int slot = current_level.cloud_grid[x][y];
    if (slot == NO_CLOUD)
        return 0;
    cloud_record& cloud = current_level.cloud_table[slot];
    if (beam.flavour == flav_polymorph)
        cloud.type = 1 + random2(8);
    if (bolt_is_enchantment(beam))
        return -1;
    if (!sizzles(beam, cloud))
        return 0;
    delete_cloud(slot);
    if (hearing_possible(x, y))
        mpr("You hear a sizzling sound!", MSGCH_SOUND);
    return sizzle_range;
}

// Matched as a view: the lengths first, in place of measuring the literal at every cell.
bool named(const bolt& beam, std::string_view name) { return beam.name == name; }

// A row leaves its cloud for a bolt of its name, or else for a bolt of its flavour over a
// feature the row accepts.
struct trail_row {
    std::string_view name;
    int flavour;
    bool (*over)(int feature);
    int cloud;
    int base;
    int spread;  // turns = base + random2 (spread)
};

bool any_feature(int) { return true; }
bool lava(int feature) { return feature == feat::lava; }
bool watery(int feature) { return feature_is_watery(feature); }

constexpr int by_name = -1;

// The clouds a bolt leaves on a cell of its flight, each row tested on its own, in this order.
// Steam over lava and over water are two rows: no bolt is both cold and fiery.
constexpr std::array<trail_row, 10> trail_rows{{
    {"blast of poison", by_name, nullptr, CLOUD_POISON_GASES, 2, 4},
    {"", flav_cold, lava, CLOUD_STEAM, 2, 5},
    {"", flav_fire, watery, CLOUD_STEAM, 2, 5},
    {"", flav_cold, watery, CLOUD_FREEZING_VAPOUR, 2, 5},
    {"orb of energy", by_name, nullptr, CLOUD_PURPLE_SMOKE, 1, 5},
    {"great blast of cold", by_name, nullptr, CLOUD_FREEZING_VAPOUR, 3, 5},
    {"ball of steam", by_name, nullptr, CLOUD_STEAM, 2, 5},
    {"", flav_miasma, any_feature, CLOUD_FOUL_PESTILENCE, 2, 5},
    {"sticky flame", by_name, nullptr, CLOUD_BLACK_SMOKE, 2, 4},
    {"poison gas", by_name, nullptr, CLOUD_POISON_GASES, 3, 4},
}};

bool row_leaves(const trail_row& row, const bolt& beam, int feature) {
    if (row.flavour == by_name)
        return named(beam, row.name);
    return beam.flavour == row.flavour && row.over(feature);
}

// Whether any row may leave a cloud for the bolt on some feature: most bolts leave none, and
// are spared the rows at every cell of their flight.
bool may_leave_trail(const bolt& beam) {
    for (const trail_row& row : trail_rows)
        if (row.flavour == by_name ? named(beam, row.name) : beam.flavour == row.flavour)
            return true;
    return false;
}

void leave_trail(const bolt& beam, int x, int y) {
    if (!may_leave_trail(beam))
        return;
    const int feature = current_level.feature_grid[x][y];
    for (const trail_row& row : trail_rows)
        if (row_leaves(row, beam, feature))
            leave_cloud(beam, row.cloud, x, y, row.base + random2(row.spread));
}

// The cloud of each cloud flavour 48..57; 57 picks at random.
constexpr std::array<int, 9> flavour_clouds{CLOUD_NOXIOUS_FUMES, CLOUD_POISON_GASES, CLOUD_FOUL_PESTILENCE,
                                            CLOUD_STEAM,         CLOUD_FLAME,        CLOUD_FREEZING_VAPOUR,
                                            CLOUD_BLACK_SMOKE,   CLOUD_BLUE_SMOKE,   CLOUD_PURPLE_SMOKE};
constexpr std::array<int, 7> random_flavour_clouds{CLOUD_FLAME,       CLOUD_NOXIOUS_FUMES, CLOUD_FREEZING_VAPOUR,
                                                   CLOUD_POISON_GASES, CLOUD_BLACK_SMOKE,  CLOUD_BLUE_SMOKE,
                                                   CLOUD_PURPLE_SMOKE};

int random_flavour_cloud() {
    const int roll = random2(10);
    return roll < 7 ? random_flavour_clouds[roll] : CLOUD_STEAM;
}

void flavour_cloud(const bolt& beam, int x, int y) {
    const int turns = dice_roll_sum(2, beam.power / 20 + 3);
    const int offset = beam.flavour - flav_cloud_first;
    const int type = offset < 9 ? flavour_clouds[offset] : random_flavour_cloud();
    leave_cloud(beam, type, x, y, turns);
}

int fire_blast_turns(const bolt& beam) {
    const int roll = 1 + random2(5);
    const int turns = roll + dice_roll_sum(2, beam.power / 5);
    return turns > longest_fire_blast ? longest_fire_blast + random2(4) : turns;
}

void fire_blast(const bolt& beam, int x, int y) {
    leave_cloud(beam, CLOUD_FLAME, x, y, fire_blast_turns(beam));
    if (current_level.feature_grid[x][y] == feat::floor && current_level.monster_grid[x][y] == NO_MONSTER &&
        one_chance_in(4))
        place_monster_at(MONS_FIRE_VORTEX, hostile_request, NO_MONSTER, true, x, y, you.level_type, PROX_ANYWHERE,
                         no_extra, 0, false);
}

}  // namespace

int bolt_affect_clouds_at(bolt& beam, int x, int y) {
    if (beam.in_explosion_phase) {
        bolt_place_clouds_at(beam, x, y);
        return 0;
    }
    const int met = meet_cloud(beam, x, y);
    if (met != 0)
        return met < 0 ? 0 : met;
    leave_trail(beam, x, y);
    return 0;
}

void bolt_place_clouds_at(bolt& beam, int x, int y) {
    const int feature = current_level.feature_grid[x][y];
    if ((beam.flavour == flav_cold && feature == feat::lava) ||
        (beam.flavour == flav_fire && (feature == feat::deep_water || feature == feat::shallow_water))) {
        leave_cloud(beam, CLOUD_STEAM, x, y, 2 + random2(5));
        return;
    }
    if (beam.flavour >= flav_cloud_first && beam.flavour <= flav_cloud_last)
        flavour_cloud(beam, x, y);
    if (named(beam, "ice storm"))
        leave_cloud(beam, CLOUD_FREEZING_VAPOUR, x, y, 2 + random2avg(5, 2));
    if (named(beam, "stinking cloud")) {
        const int turns = 1 + random2(4);
        leave_cloud(beam, CLOUD_NOXIOUS_FUMES, x, y, turns + random2(beam.power / 50 + 1));
    }
    if (named(beam, "great blast of fire"))
        fire_blast(beam, x, y);
}
