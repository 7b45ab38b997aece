// The level-design names of the terrain features, and the features the builders name in code.
#pragma once

#include <string>

#include "names/dungeon_feature.h"

// One past the highest feature, 210. The size of the name table is checked against it at compile
// time, so a new last feature means raising this and adding its name together.
constexpr int NUM_FEATURES = 211;

// The level-design name of a feature 0 to 210; empty for an unnamed number; nullptr from 211
// on and below 0.
const char* feature_name_of(int feature);
// Exact, case-sensitive; 0 (unseen) for the empty text or a name not in the table.
int feature_number_of(const std::string& name);

// The features that code refers to by name.
namespace feat {
// Also what feature_number_of returns for a name it does not know.
inline constexpr dungeon_feature_type unseen{0};
inline constexpr dungeon_feature_type rock_wall{1};
inline constexpr dungeon_feature_type stone_wall{2};
inline constexpr dungeon_feature_type closed_door{3};
inline constexpr dungeon_feature_type metal_wall{4};
// The display defaults give it the same symbol and colours as rock_wall, so the two look alike on
// screen unless an option changes one of them.
inline constexpr dungeon_feature_type secret_door{5};
inline constexpr dungeon_feature_type green_crystal_wall{6};
inline constexpr dungeon_feature_type orcish_idol{7};
inline constexpr dungeon_feature_type wax_wall{8};
inline constexpr dungeon_feature_type permarock_wall{9};
// Numbers 10 to 20 are unused, which is why the statues do not follow the walls directly.
inline constexpr dungeon_feature_type silver_statue{21};
inline constexpr dungeon_feature_type lava{61};
inline constexpr dungeon_feature_type deep_water{62};
inline constexpr dungeon_feature_type shallow_water{65};
inline constexpr dungeon_feature_type floor{67};
inline constexpr dungeon_feature_type exit_hell{70};
inline constexpr dungeon_feature_type enter_hell{71};
// Far from closed_door (3), so no range of numbers covers both states of a door.
inline constexpr dungeon_feature_type open_door{72};
inline constexpr dungeon_feature_type trap_mechanical{75};
inline constexpr dungeon_feature_type trap_magical{76};
inline constexpr dungeon_feature_type trap_iii{77};
// Drawn like floor (67) by the display defaults, whereas the three trap kinds before it have the
// trap symbol.
inline constexpr dungeon_feature_type undiscovered_trap{78};
inline constexpr dungeon_feature_type enter_shop{80};
inline constexpr dungeon_feature_type enter_labyrinth{81};
// The three stone stairs down are consecutive and share one display row, 82 to 84; the stone
// stairs up do the same with 86 to 88.
inline constexpr dungeon_feature_type stone_stairs_down_i{82};
inline constexpr dungeon_feature_type stone_stairs_down_ii{83};
inline constexpr dungeon_feature_type stone_stairs_down_iii{84};
inline constexpr dungeon_feature_type rock_stairs_down{85};
inline constexpr dungeon_feature_type stone_stairs_up_i{86};
inline constexpr dungeon_feature_type stone_stairs_up_ii{87};
inline constexpr dungeon_feature_type stone_stairs_up_iii{88};
inline constexpr dungeon_feature_type rock_stairs_up{89};
inline constexpr dungeon_feature_type enter_abyss{96};
inline constexpr dungeon_feature_type exit_abyss{97};
inline constexpr dungeon_feature_type stone_arch{98};
inline constexpr dungeon_feature_type enter_pandemonium{99};
inline constexpr dungeon_feature_type exit_pandemonium{100};
inline constexpr dungeon_feature_type transit_pandemonium{101};
// Neither this nor builder_special_floor has a row in the display defaults, so both have no symbol
// unless an option supplies one.
inline constexpr dungeon_feature_type builder_special_wall{105};
inline constexpr dungeon_feature_type builder_special_floor{106};
inline constexpr dungeon_feature_type enter_portal_vault{160};
inline constexpr dungeon_feature_type exit_portal_vault{161};
// The altars follow the order of the god numbers: the altar of god n is 179 + n, so Trog, god 10,
// has altar 189.
inline constexpr dungeon_feature_type altar_zin{180};
inline constexpr dungeon_feature_type altar_shining_one{181};
inline constexpr dungeon_feature_type altar_kikubaaqudgha{182};
inline constexpr dungeon_feature_type altar_yredelemnul{183};
inline constexpr dungeon_feature_type altar_xom{184};
inline constexpr dungeon_feature_type altar_vehumet{185};
inline constexpr dungeon_feature_type altar_okawaru{186};
inline constexpr dungeon_feature_type altar_makhleb{187};
inline constexpr dungeon_feature_type altar_sif_muna{188};
inline constexpr dungeon_feature_type altar_trog{189};
// Number 190 is skipped here but not unused: it is altar_nemelex_xobeh in the name table.
inline constexpr dungeon_feature_type altar_elyvilon{191};
inline constexpr dungeon_feature_type altar_lugonu{192};
inline constexpr dungeon_feature_type altar_beogh{193};
inline constexpr dungeon_feature_type blue_fountain{200};
inline constexpr dungeon_feature_type sparkling_fountain{202};
// The last feature; NUM_FEATURES is this number plus one.
inline constexpr dungeon_feature_type permadry_fountain{210};
}  // namespace feat
