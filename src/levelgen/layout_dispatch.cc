// How a level is laid out: special levels, a branch's own layouts, the ordinary layouts, the fallback and the liquids over it.
#include "levelgen/layout_dispatch.h"

#include "core/branch.h"
#include "core/place.h"
#include "core/random.h"
#include "names/feature_names.h"
#include "leveldesign/map_choice.h"
#include "leveldesign/map_registry.h"
#include "levelgen/abyss_terrain.h"
#include "levelgen/box_rooms.h"
#include "levelgen/hex_caves.h"
#include "levelgen/hex_hall_tunnels.h"
#include "levelgen/hex_scattered_rooms.h"
#include "levelgen/liquid_features.h"
#include "levelgen/plain_layouts.h"
#include "levelgen/random_vaults.h"
#include "levelgen/room_chains.h"
#include "levelgen/special_levels.h"
#include "levelgen/special_rooms.h"
#include "world/player.h"
#include "world/player_whereabouts.h"
#include "travel/level_identity.h"

namespace {

// The cells of the dug caves of a branch: 125 to 749.
void dig_branch_caves() { dig_caves(false, 125 + random2(625), false); }

// A level vault for the depth; outside the Dungeon only an encompassing one is used here.
int random_level_vault() {
    // A vault_chance of zero or less turns random vaults off and is tested before it can reach
    // one_chance_in.
    if (!use_random_vaults || vault_chance <= 0 || !one_chance_in(vault_chance))
        return -1;
    const int map = choose_map_for_depth(current_level_id(), false);
    // In the Dungeon any map found will do; -1 for none passes through here as well.
    if (map < 0 || player_in_branch(BRANCH_DUNGEON))
        return map;
    const map_def* m = map_by_index(map);
    return m != nullptr && m->orient == MAP_ENCOMPASS ? map : -1;
}

// The city or the hexagonal rooms, as in the Vaults.
void city_or_rooms(int level_number) {
    if (one_chance_in(3))
        city_builder(level_number);
    else
        layout_by_kind(level_number, 4);
}

// The liquid of a river or pool on this level.
int river_feature(int level_number) {
    // Shallow water has 1 chance in 5 at level 0 and 1 in 20 at level 15.
    int feature = one_chance_in(level_number + 5) ? int{feat::shallow_water} : int{feat::deep_water};
    // Lava has 1 chance in 5 on levels 12 to 15; from 16 on it is 1/5 + 4/5 * 4/5, or 21 in 25.
    if (level_number > 11 && (one_chance_in(5) || (level_number > 15 && !one_chance_in(5))))
        feature = feat::lava;
    return feature;
}

}  // namespace

void builder_by_type(int level_number, int level_type, special_room& room) {
    if (builder_special_level(level_number, level_type) != 0)
        return;
    // The veto is tested apart from the result, since a builder can give up on the try and still
    // return 0.
    if (builder_branch(level_number) != 0 || level_veto)
        return;
    // The Swamp and the Shoals skip builder_normal, so without a map of their own they go straight
    // to the basic layout.
    if (!player_in_branch(BRANCH_SWAMP) && !player_in_branch(BRANCH_SHOALS) &&
        (builder_normal(level_number, level_type, room) != 0 || level_veto))
        return;
    builder_basic(level_number);
    if (!level_veto)
        builder_extras(level_number, level_type);
}

int builder_special_level(int level_number, int level_type) {
    switch (level_type) {
    case LEVEL_PORTAL_VAULT:
        // Of the portal vaults only the bazaar is built here; the result is -1 for the others too.
        if (current_level_type_name() == "bazaar")
            bazaar_builder(level_number);
        return -1;
    case LEVEL_LABYRINTH: labyrinth_builder(level_number); return -1;
    case LEVEL_ABYSS: generate_abyss(); return 1;
    case LEVEL_PANDEMONIUM: pandemonium_builder(level_number); return 1;
    default: return 0;
    }
}

int builder_branch(int level_number) {
    // A map for this place wins over the branch's own layout.
    const int map = choose_place_map(false);
    if (map >= 0) {
        build_main_level_map(level_number, map);
        return 1;
    }
    if (player_in_branch(BRANCH_ORCISH_MINES)) {
        if (one_chance_in(3))
            build_hex_caves(level_number, true);
        else
            dig_branch_caves();
        return 1;
    }
    if (player_in_branch(BRANCH_LAIR)) {
        // Two Lair levels in three return 0 and go on to builder_normal.
        if (!one_chance_in(3))
            return 0;
        build_hex_caves(level_number, false);
        return 1;
    }
    if (player_in_branch(BRANCH_SLIME_PITS) || player_in_branch(BRANCH_HIVE)) {
        // The odds are the reverse of the Orcish Mines: two levels in three get the hexagonal
        // caves.
        if (!one_chance_in(3))
            build_hex_caves(level_number, false);
        else
            dig_branch_caves();
        return 1;
    }
    return 0;
}

int builder_normal(int level_number, int /*level_type*/, special_room& room) {
    int map = choose_place_map(false);
    // A random vault is tried only when the place has no map of its own.
    if (map < 0)
        map = random_level_vault();
    if (map >= 0) {
        build_main_level_map(level_number, map);
        return 1;
    }
    if (player_in_branch(BRANCH_DIS)) {
        city_builder(level_number);
        return 1;
    }
    if (player_in_branch(BRANCH_VAULTS)) {
        city_or_rooms(level_number);
        return 1;
    }
    if (level_number >= 8 && level_number <= 22) {
        // Caves come up on 1 level in 16, and lakes on 1 in 16 of those left.
        if (one_chance_in(16)) {
            dig_caves(false, 0, coinflip());
            return 1;
        }
        if (one_chance_in(16)) {
            open_lakes_builder();
            return 1;
        }
    }
    if (level_number >= 3 && level_number <= 22 && one_chance_in(3)) {
        layout_by_kind(level_number, 0);
        return 1;
    }
    const bool b = one_chance_in(3);
    bool made_layout = false;
    if (!b && level_number > 13 && one_chance_in(8)) {
        city_or_rooms(level_number);
        made_layout = true;
    }
    // The created flag keeps a level from getting a second special room.
    if (!room.created && level_number > 5 && !made_layout && one_chance_in(5))
        special_room_builder(level_number, room);
    return 0;
}

int builder_basic(int level_number) {
    // Tunnels come first because build_hex_rooms takes only rooms whose rim already touches an
    // opening; on solid rock it would place none.
    build_hex_tunnels();
    if (level_number >= 2 && one_chance_in(16))
        big_room_layout(level_number);
    // Needs level 8 or deeper. At level 10 three draws in ten pass, which with the second test
    // makes 1 chance in 10.
    if (random2(level_number) >= 7 && one_chance_in(3))
        octagon_pools(level_number);
    build_hex_rooms();
    return 0;
}

void builder_extras(int level_number, int /*level_type*/) {
    // A labyrinth entrance only inside a map made for it.
    if (one_chance_in(15))
        place_entry_vault(feat::enter_labyrinth, "lab_entry", level_number, true);
    if (level_number > 6 && one_chance_in(10)) {
        place_lakes(level_number <= 10 || coinflip() ? feat::deep_water : feat::lava);
        // Lakes end the extras, so such a level gets no river or wide pool on top.
        return;
    }
    int feature = river_feature(level_number);
    const bool gehenna = player_in_branch(BRANCH_GEHENNA);
    // These two branches fix the liquid and get a river or pool at any depth. Below level 8 the
    // later draws can add a second one of the same liquid.
    if (gehenna || player_in_branch(BRANCH_COCYTUS)) {
        feature = gehenna ? int{feat::lava} : int{feat::deep_water};
        if (coinflip())
            hex_river(feature);
        else
            wide_pool(feature);
    }
    if (level_number <= 8)
        return;
    if (one_chance_in(16))
        hex_river(feature);
    else if (one_chance_in(12))
        wide_pool(feature == feat::shallow_water ? int{feat::deep_water} : feature);
}
