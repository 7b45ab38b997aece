// The level-design names of the terrain features.
#include "names/feature_names.h"

#include <iterator>

namespace {

// One row per feature number; the numbers the game leaves unused have no name.
constexpr const char* feature_names[] = {
    // 0 to 9: walls
    "unseen", "rock_wall", "stone_wall", "closed_door", "metal_wall", "secret_door",
    "green_crystal_wall", "orcish_idol", "wax_wall", "permarock_wall",
    // 10 to 20
    "", "", "", "", "", "", "", "", "", "", "",
    // 21 to 25: statues
    "silver_statue", "granite_statue", "orange_crystal_statue", "statue_reserved_1",
    "statue_reserved_2",
    // 26 to 60
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 61 to 79: liquids, floors, doors and traps
    "lava", "deep_water", "", "", "shallow_water", "water_stuck", "floor", "floor_special",
    "floor_reserved", "exit_hell", "enter_hell", "open_door", "", "", "trap_mechanical",
    "trap_magical", "trap_iii", "undiscovered_trap", "",
    // 80 to 109: entrances, stairs and gates
    "enter_shop", "enter_labyrinth", "stone_stairs_down_i", "stone_stairs_down_ii",
    "stone_stairs_down_iii", "rock_stairs_down", "stone_stairs_up_i", "stone_stairs_up_ii",
    "stone_stairs_up_iii", "rock_stairs_up", "", "", "enter_dis", "enter_gehenna",
    "enter_cocytus", "enter_tartarus", "enter_abyss", "exit_abyss", "stone_arch",
    "enter_pandemonium", "exit_pandemonium", "transit_pandemonium", "", "", "",
    "builder_special_wall", "builder_special_floor", "", "", "",
    // 110 to 129: branch entrances
    "enter_orcish_mines", "enter_hive", "enter_lair", "enter_slime_pits", "enter_vaults",
    "enter_crypt", "enter_hall_of_blades", "enter_vav", "enter_temple", "enter_snake_pit",
    "enter_elven_halls", "enter_tomb", "enter_swamp", "enter_shoals", "enter_reserved_2",
    "enter_reserved_3", "enter_reserved_4", "", "", "",
    // 130 to 159: branch exits
    "return_from_orcish_mines", "return_from_hive", "return_from_lair",
    "return_from_slime_pits", "return_from_vaults", "return_from_crypt",
    "return_from_hall_of_blades", "return_from_vav", "return_from_temple",
    "return_from_snake_pit", "return_from_elven_halls", "return_from_tomb",
    "return_from_swamp", "return_from_shoals", "return_reserved_2", "return_reserved_3",
    "return_reserved_4", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 160 to 179: portals
    "enter_portal_vault", "exit_portal_vault", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "",
    // 180 to 199: altars
    "altar_zin", "altar_shining_one", "altar_kikubaaqudgha", "altar_yredelemnul",
    "altar_xom", "altar_vehumet", "altar_okawaru", "altar_makhleb", "altar_sif_muna",
    "altar_trog", "altar_nemelex_xobeh", "altar_elyvilon", "altar_lugonu", "altar_beogh",
    "", "", "", "", "", "",
    // 200 to 210: fountains
    "blue_fountain", "dry_fountain_i", "sparkling_fountain", "dry_fountain_ii",
    "dry_fountain_iii", "dry_fountain_iv", "dry_fountain_v", "dry_fountain_vi",
    "dry_fountain_vii", "dry_fountain_viii", "permadry_fountain",
};
// The position in the table is the feature number, so the empty strings for unused numbers must
// stay. This catches a missing or extra entry, which would shift all names after it, but not two
// entries in the wrong order.
static_assert(std::size(feature_names) == NUM_FEATURES);

}  // namespace

// The two failures differ: an unused number such as 10 gives an empty string, a number outside the
// table gives nullptr. Callers must test for nullptr before building a std::string from the
// result.
const char* feature_name_of(int feature) {
    if (feature < 0 || feature >= NUM_FEATURES)
        return nullptr;
    // Points to a string literal, which lives as long as the program and must not be freed.
    return feature_names[feature];
}

// The reverse of feature_name_of for named features: "lava" gives 61, and 61 gives "lava". A
// result of 0 is ambiguous, since "unseen" is itself feature 0; a caller that must report unknown
// names has to compare the text with "unseen" as well.
int feature_number_of(const std::string& name) {
    // Without this test the empty text would match the first unused number and return 10.
    if (name.empty())
        return 0;
    // A linear scan over all 211 entries, comparing whole names: "floor" finds 67 and is not
    // confused with "floor_special".
    for (int f = 0; f < NUM_FEATURES; ++f)
        if (name == feature_names[f])
            return f;
    return 0;
}
