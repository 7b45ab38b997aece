/*
 * One list of number and name pairs serves both directions of the lookup. Number to name goes
 * through an array indexed by feature, built from the list on first use; name to number scans the
 * list itself. Adding a pair to the list is enough to make it known both ways.
 */
#include "leveldesign/dungeon_feature_names.h"

#include <array>

namespace {

// One pair of the list. The number doubles as an index into the lookup array, so it must lie from
// 0 to num_dungeon_features - 1.
struct named_feature {
    int number;
    const char* name;
};

// Numbers not listed have no name.
constexpr named_feature named_features[] = {
    {0, "unseen"}, {1, "rock_wall"}, {2, "stone_wall"}, {3, "closed_door"}, {4, "metal_wall"},
    {5, "secret_door"}, {6, "green_crystal_wall"}, {7, "orcish_idol"}, {8, "wax_wall"},
    {9, "permarock_wall"},
    {21, "silver_statue"}, {22, "granite_statue"}, {23, "orange_crystal_statue"},
    {24, "statue_reserved_1"}, {25, "statue_reserved_2"},
    {61, "lava"}, {62, "deep_water"}, {65, "shallow_water"}, {66, "water_stuck"}, {67, "floor"},
    {68, "floor_special"}, {69, "floor_reserved"}, {70, "exit_hell"}, {71, "enter_hell"},
    {72, "open_door"},
    {75, "trap_mechanical"}, {76, "trap_magical"}, {77, "trap_iii"}, {78, "undiscovered_trap"},
    {80, "enter_shop"}, {81, "enter_labyrinth"},
    {82, "stone_stairs_down_i"}, {83, "stone_stairs_down_ii"}, {84, "stone_stairs_down_iii"},
    {85, "rock_stairs_down"}, {86, "stone_stairs_up_i"}, {87, "stone_stairs_up_ii"},
    {88, "stone_stairs_up_iii"}, {89, "rock_stairs_up"},
    {92, "enter_dis"}, {93, "enter_gehenna"}, {94, "enter_cocytus"}, {95, "enter_tartarus"},
    {96, "enter_abyss"}, {97, "exit_abyss"}, {98, "stone_arch"}, {99, "enter_pandemonium"},
    {100, "exit_pandemonium"}, {101, "transit_pandemonium"},
    {105, "builder_special_wall"}, {106, "builder_special_floor"},
    {110, "enter_orcish_mines"}, {111, "enter_hive"}, {112, "enter_lair"},
    {113, "enter_slime_pits"}, {114, "enter_vaults"}, {115, "enter_crypt"},
    {116, "enter_hall_of_blades"}, {117, "enter_vav"}, {118, "enter_temple"},
    {119, "enter_snake_pit"}, {120, "enter_elven_halls"}, {121, "enter_tomb"},
    {122, "enter_swamp"}, {123, "enter_shoals"}, {124, "enter_reserved_2"},
    {125, "enter_reserved_3"}, {126, "enter_reserved_4"},
    {130, "return_from_orcish_mines"}, {131, "return_from_hive"}, {132, "return_from_lair"},
    {133, "return_from_slime_pits"}, {134, "return_from_vaults"}, {135, "return_from_crypt"},
    {136, "return_from_hall_of_blades"}, {137, "return_from_vav"}, {138, "return_from_temple"},
    {139, "return_from_snake_pit"}, {140, "return_from_elven_halls"}, {141, "return_from_tomb"},
    {142, "return_from_swamp"}, {143, "return_from_shoals"}, {144, "return_reserved_2"},
    {145, "return_reserved_3"}, {146, "return_reserved_4"},
    {160, "enter_portal_vault"}, {161, "exit_portal_vault"},
    {180, "altar_zin"}, {181, "altar_shining_one"}, {182, "altar_kikubaaqudgha"},
    {183, "altar_yredelemnul"}, {184, "altar_xom"}, {185, "altar_vehumet"},
    {186, "altar_okawaru"}, {187, "altar_makhleb"}, {188, "altar_sif_muna"},
    {189, "altar_trog"}, {190, "altar_nemelex_xobeh"}, {191, "altar_elyvilon"},
    {192, "altar_lugonu"}, {193, "altar_beogh"},
    {200, "blue_fountain"}, {201, "dry_fountain_i"}, {202, "sparkling_fountain"},
    {203, "dry_fountain_ii"}, {204, "dry_fountain_iii"}, {205, "dry_fountain_iv"},
    {206, "dry_fountain_v"}, {207, "dry_fountain_vi"}, {208, "dry_fountain_vii"},
    {209, "dry_fountain_viii"}, {210, "permadry_fountain"},
};

// The braces set every entry to null before the list is copied in, so a number with no pair, such
// as 10, stays null and can be told from a named one. The index is not checked here; a larger
// feature number needs a larger num_dungeon_features first.
std::array<const char*, num_dungeon_features> build_name_table() {
    std::array<const char*, num_dungeon_features> table{};
    for (const named_feature& f : named_features)
        table[static_cast<std::size_t>(f.number)] = f.name;
    return table;
}

// A local static is built once, on the first call, so a lookup made while other globals are still
// being initialised finds a complete table.
const std::array<const char*, num_dungeon_features>& name_table() {
    static const auto table = build_name_table();
    return table;
}

}  // namespace

std::string feature_name_of(int feature) {
    // Must come before the cast below, which would turn a negative feature into a huge index.
    if (feature < 0 || feature >= num_dungeon_features)
        return "";
    // Null marks a gap in the numbering and becomes the empty text, since a std::string must not
    // be built from a null pointer.
    const char* name = name_table()[static_cast<std::size_t>(feature)];
    return name ? name : "";
}

// The result 0 is ambiguous: "unseen" really is feature 0, and a miss gives 0 too. Case counts, so
// "lava" gives 61 but "Lava" gives 0.
int feature_number_of(const std::string& name) {
    if (name.empty())
        return 0;
    for (const named_feature& f : named_features)
        if (name == f.name)
            return f.number;
    return 0;
}
