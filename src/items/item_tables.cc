// The constant property tables of weapons, missiles, armour and food, and the index from kinds to rows.
#include "items/item_tables.h"

#include "core/global_resets.h"
#include "world/player.h"
#include "names/skill_names.h"

// Each table goes through std::to_array, which counts its rows: with a row too few or too
// many it does not compile.

// Columns: kind, name, damage, to_hit, speed, mass, strength_share, skill, hands, size,
// ammo_kind, throwable, damage_type, acquire_weight.
constexpr std::array<weapon_property_row, NUM_WEAPONS> weapon_property_table =
    std::to_array<weapon_property_row>({
    {30, "whip", 4, 2, 13, 30, 2, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x5008, 0},
    {0, "club", 5, 3, 13, 50, 7, SKILL_MACES_FLAILS, 0, 2, MI_NONE, 1, 0x1001, 0},
    {1, "mace", 8, 3, 14, 120, 8, SKILL_MACES_FLAILS, 0, 2, MI_NONE, 0, 0x1001, 10},
    {2, "flail", 9, 2, 15, 130, 8, SKILL_MACES_FLAILS, 0, 2, MI_NONE, 0, 0x1001, 10},
    {3, "dagger", 4, 6, 10, 20, 1, SKILL_SHORT_BLADES, 0, 1, MI_NONE, 1, 0x6006, 10},
    {4, "morningstar", 10, -1, 15, 140, 8, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x3005, 10},
    {5, "short sword", 6, 4, 11, 80, 2, SKILL_SHORT_BLADES, 0, 2, MI_NONE, 0, 0x2006, 10},
    {6, "long sword", 10, 1, 14, 160, 3, SKILL_LONG_BLADES, 0, 3, MI_NONE, 0, 0x2002, 10},
    {7, "great sword", 16, -3, 17, 250, 6, SKILL_LONG_BLADES, 2, 4, MI_NONE, 0, 0x2002, 10},
    {8, "scimitar", 11, -1, 14, 170, 3, SKILL_LONG_BLADES, 0, 3, MI_NONE, 0, 0x2002, 10},
    {9, "hand axe", 7, 3, 13, 80, 6, SKILL_AXES, 0, 2, MI_NONE, 1, 0x4002, 10},
    {10, "battleaxe", 17, -4, 18, 250, 8, SKILL_AXES, 2, 4, MI_NONE, 0, 0x4002, 10},
    {11, "spear", 6, 3, 12, 50, 3, SKILL_POLEARMS, 1, 2, MI_NONE, 1, 0x3004, 10},
    {12, "halberd", 13, -3, 16, 200, 5, SKILL_POLEARMS, 2, 4, MI_NONE, 0, 0x4006, 10},
    {13, "sling", 0, 2, 11, 20, 1, SKILL_SLINGS, 1, 1, MI_STONE, 0, 0x0000, 10},
    {14, "bow", 3, 1, 11, 90, 2, SKILL_BOWS, 2, 3, MI_ARROW, 0, 0x0000, 10},
    {15, "crossbow", 5, 4, 15, 150, 8, SKILL_CROSSBOWS, 2, 3, MI_BOLT, 0, 0x0000, 10},
    {16, "hand crossbow", 3, 4, 15, 70, 5, SKILL_CROSSBOWS, 1, 2, MI_DART, 0, 0x0000, 10},
    {17, "glaive", 15, -3, 18, 200, 6, SKILL_POLEARMS, 2, 4, MI_NONE, 0, 0x4002, 10},
    {18, "quarterstaff", 9, 2, 12, 180, 7, SKILL_STAVES, 3, 4, MI_NONE, 0, 0x1001, 10},
    {19, "scythe", 14, -4, 20, 220, 7, SKILL_POLEARMS, 2, 4, MI_NONE, 0, 0x2002, 10},
    {20, "giant club", 18, -6, 19, 330, 10, SKILL_MACES_FLAILS, 2, 5, MI_NONE, 0, 0x1001, 0},
    {21, "giant spiked club", 20, -7, 20, 350, 10, SKILL_MACES_FLAILS, 2, 5, MI_NONE, 0, 0x3005, 0},
    {22, "eveningstar", 12, -1, 15, 180, 8, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x3005, 2},
    {23, "quick blade", 5, 6, 7, 50, 0, SKILL_SHORT_BLADES, 0, 1, MI_NONE, 0, 0x6006, 2},
    {24, "katana", 13, 2, 13, 160, 3, SKILL_LONG_BLADES, 1, 3, MI_NONE, 0, 0x2002, 2},
    {25, "executioner's axe", 20, -6, 20, 280, 9, SKILL_AXES, 2, 4, MI_NONE, 0, 0x4002, 2},
    {26, "double sword", 15, -2, 16, 220, 5, SKILL_LONG_BLADES, 1, 3, MI_NONE, 0, 0x2002, 2},
    {27, "triple sword", 19, -4, 19, 260, 6, SKILL_LONG_BLADES, 2, 4, MI_NONE, 0, 0x2002, 2},
    {28, "hammer", 7, 3, 13, 90, 7, SKILL_MACES_FLAILS, 0, 2, MI_NONE, 0, 0x1001, 0},
    {29, "ancus", 9, 2, 14, 120, 8, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x1001, 10},
    {31, "sabre", 7, 4, 12, 90, 2, SKILL_SHORT_BLADES, 0, 2, MI_NONE, 0, 0x2006, 10},
    {32, "demon blade", 13, -1, 15, 200, 4, SKILL_LONG_BLADES, 0, 3, MI_NONE, 0, 0x2002, 2},
    {33, "demon whip", 10, 1, 13, 30, 2, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x5008, 2},
    {34, "demon trident", 13, 0, 14, 160, 4, SKILL_POLEARMS, 1, 3, MI_NONE, 0, 0x3004, 2},
    {35, "broad axe", 14, -2, 17, 230, 8, SKILL_AXES, 1, 3, MI_NONE, 0, 0x4002, 10},
    {36, "war axe", 11, 0, 16, 180, 7, SKILL_AXES, 0, 3, MI_NONE, 0, 0x4002, 10},
    {37, "trident", 9, 2, 14, 160, 4, SKILL_POLEARMS, 1, 3, MI_NONE, 0, 0x3004, 10},
    {38, "spiked flail", 12, -2, 16, 190, 8, SKILL_MACES_FLAILS, 0, 3, MI_NONE, 0, 0x3005, 10},
    {39, "great mace", 16, -4, 18, 270, 9, SKILL_MACES_FLAILS, 2, 4, MI_NONE, 0, 0x1001, 10},
    {40, "dire flail", 13, -3, 14, 240, 9, SKILL_MACES_FLAILS, 3, 3, MI_NONE, 0, 0x3005, 10},
    {41, "knife", 3, 5, 10, 10, 1, SKILL_SHORT_BLADES, 0, 1, MI_NONE, 0, 0x6006, 0},
    {42, "blowgun", 0, 2, 10, 20, 0, SKILL_DARTS, 1, 1, MI_NEEDLE, 0, 0x0000, 0},
    {43, "falchion", 8, 2, 13, 170, 4, SKILL_LONG_BLADES, 0, 3, MI_NONE, 0, 0x2002, 10},
    {44, "blessed blade", 14, 0, 14, 200, 4, SKILL_LONG_BLADES, 0, 3, MI_NONE, 0, 0x2002, 0},
    {45, "longbow", 6, 0, 12, 120, 3, SKILL_BOWS, 2, 4, MI_ARROW, 0, 0x0000, 10},
    {46, "lajatang", 14, -3, 14, 200, 3, SKILL_STAVES, 3, 4, MI_NONE, 0, 0x2002, 2},
    {47, "lochaber axe", 18, -6, 20, 200, 8, SKILL_POLEARMS, 2, 4, MI_NONE, 0, 0x4002, 2},
});

// Columns: kind, name, damage, mass, throwable.
constexpr std::array<missile_property_row, NUM_MISSILES> missile_property_table =
    std::to_array<missile_property_row>({
    {7, "javelin", 10, 80, 1},
    {0, "stone", 4, 2, 1},
    {1, "arrow", 7, 5, 0},
    {2, "bolt", 9, 5, 0},
    {3, "dart", 5, 3, 1},
    {4, "needle", 0, 1, 0},
    {5, "large rock", 20, 600, 1},
    {6, "sling bullet", 6, 4, 0},
    {8, "throwing net", 0, 30, 1},
});

// Columns: kind, name, ac, evasion, mass, light, slot, min_size, max_size.
constexpr std::array<armour_property_row, NUM_ARMOURS> armour_property_table =
    std::to_array<armour_property_row>({
    {30, "animal skin", 2, 0, 100, 1, EQ_BODY_ARMOUR, 1, 6},
    {0, "robe", 2, 0, 60, 1, EQ_BODY_ARMOUR, 1, 5},
    {1, "leather armour", 3, -1, 150, 1, EQ_BODY_ARMOUR, 2, 3},
    {2, "ring mail", 4, -2, 250, 0, EQ_BODY_ARMOUR, 2, 3},
    {3, "scale mail", 5, -3, 350, 0, EQ_BODY_ARMOUR, 2, 3},
    {4, "chain mail", 6, -4, 400, 0, EQ_BODY_ARMOUR, 2, 3},
    {5, "splint mail", 8, -5, 550, 0, EQ_BODY_ARMOUR, 3, 3},
    {6, "banded mail", 7, -5, 500, 0, EQ_BODY_ARMOUR, 3, 3},
    {7, "plate mail", 10, -6, 650, 0, EQ_BODY_ARMOUR, 3, 3},
    {8, "shield", 5, -1, 150, 0, EQ_SHIELD, 2, 5},
    {9, "cloak", 1, 0, 40, 1, EQ_CLOAK, 1, 5},
    {10, "helmet", 1, 0, 80, 0, EQ_HELMET, 2, 3},
    {11, "gloves", 1, 0, 20, 1, EQ_GLOVES, 2, 3},
    {12, "boots", 1, 0, 30, 1, EQ_BOOTS, 2, 3},
    {13, "buckler", 3, 0, 90, 1, EQ_SHIELD, 1, 3},
    {14, "large shield", 7, -2, 230, 0, EQ_SHIELD, 3, 6},
    {15, "dragon hide", 3, -3, 350, 0, EQ_BODY_ARMOUR, 1, 6},
    {16, "troll hide", 2, -1, 220, 1, EQ_BODY_ARMOUR, 1, 6},
    {17, "crystal plate mail", 14, -8, 1200, 0, EQ_BODY_ARMOUR, 3, 3},
    {18, "dragon armour", 8, -3, 350, 0, EQ_BODY_ARMOUR, 1, 6},
    {19, "troll leather armour", 4, -1, 220, 1, EQ_BODY_ARMOUR, 1, 6},
    {20, "ice dragon hide", 4, -3, 350, 0, EQ_BODY_ARMOUR, 1, 6},
    {21, "ice dragon armour", 9, -3, 350, 0, EQ_BODY_ARMOUR, 1, 6},
    {22, "steam dragon hide", 2, 0, 120, 1, EQ_BODY_ARMOUR, 1, 6},
    {23, "steam dragon armour", 4, 0, 120, 1, EQ_BODY_ARMOUR, 1, 6},
    {24, "mottled dragon hide", 3, -1, 150, 1, EQ_BODY_ARMOUR, 1, 6},
    {25, "mottled dragon armour", 5, -1, 150, 1, EQ_BODY_ARMOUR, 1, 6},
    {26, "storm dragon hide", 4, -4, 600, 0, EQ_BODY_ARMOUR, 1, 6},
    {27, "storm dragon armour", 10, -5, 600, 0, EQ_BODY_ARMOUR, 1, 6},
    {28, "gold dragon hide", 5, -5, 1100, 0, EQ_BODY_ARMOUR, 1, 6},
    {29, "gold dragon armour", 13, -9, 1100, 0, EQ_BODY_ARMOUR, 1, 6},
    {31, "swamp dragon hide", 3, -2, 200, 0, EQ_BODY_ARMOUR, 1, 6},
    {32, "swamp dragon armour", 7, -2, 200, 0, EQ_BODY_ARMOUR, 1, 6},
    {33, "studded leather armour", 4, -1, 180, 1, EQ_BODY_ARMOUR, 2, 3},
    {34, "cap", 0, 0, 40, 1, EQ_HELMET, 1, 4},
    {35, "centaur barding", 4, -2, 100, 1, EQ_BOOTS, 3, 3},
    {36, "naga barding", 4, -2, 100, 1, EQ_BOOTS, 3, 3},
});

// Columns: kind, name, nutrition, carnivore_mod, herbivore_mod, mass, turns.
constexpr std::array<food_property_row, NUM_FOODS> food_property_table =
    std::to_array<food_property_row>({
    {21, "chunk", 1000, 100, -500, 100, 3},
    {0, "meat ration", 5000, 500, -1500, 80, 4},
    {1, "bread ration", 4400, -1500, 750, 80, 4},
    {2, "pear", 700, -250, 300, 20, 1},
    {3, "apple", 700, -250, 300, 20, 1},
    {4, "choko", 600, -200, 250, 30, 1},
    {5, "honeycomb", 2000, 0, 0, 40, 1},
    {6, "royal jelly", 4000, 0, 0, 55, 1},
    {7, "snozzcumber", 1500, -500, 500, 50, 1},
    {8, "pizza", 1500, 0, 0, 40, 1},
    {9, "apricot", 700, -250, 300, 15, 1},
    {10, "orange", 1000, -350, 400, 20, 1},
    {11, "banana", 1000, -350, 400, 20, 1},
    {12, "strawberry", 200, -80, 100, 5, 1},
    {13, "rambutan", 600, -200, 250, 10, 1},
    {14, "lemon", 1000, -350, 400, 20, 1},
    {15, "grape", 100, -40, 50, 2, 1},
    {16, "sultana", 70, -30, 30, 1, 1},
    {17, "lychee", 600, -200, 250, 10, 1},
    {18, "beef jerky", 800, 100, -250, 20, 1},
    {19, "cheese", 1200, 0, 0, 40, 1},
    {20, "sausage", 1500, 150, -400, 40, 1},
});

namespace {

// Writes one table's section of the shared index: the slot at base plus kind receives the row
// where that kind stands. Rows may therefore stand in any order. The whip, kind 30, is the first
// weapon row, so slot WEAPON_INDEX_BASE + 30 gets 0, while the club, kind 0, gets 1.
template <typename Table>
void index_table(std::array<int, PROPERTY_INDEX_SIZE>& index, const Table& table, int base) {
    // Kinds must be unique within a table: of two rows with the same kind the later would win and
    // the earlier could no longer be found. The subscript is unchecked, so base plus the highest
    // kind has to stay below PROPERTY_INDEX_SIZE.
    for (int row = 0; row < static_cast<int>(table.size()); ++row)
        index[base + table[row].kind] = row;
}

// Builds the whole index as a fresh value from the constant tables alone, so every call gives the
// same result. It serves both the initial value of property_row_index and each later rebuild.
std::array<int, PROPERTY_INDEX_SIZE> make_property_index() {
    // The braces zero every slot, including those that no table writes. Zero is also a valid row
    // number, so an unwritten slot can't be told from one that points at a table's first row;
    // row_of relies on its range check instead of a marker value.
    std::array<int, PROPERTY_INDEX_SIZE> index{};
    // The four sections must not overlap, since the same kind number occurs in several tables: 7
    // is plate mail, a great sword, a javelin and a snozzcumber. The bases keep these apart, and
    // while they do, the order of the four calls makes no difference.
    index_table(index, armour_property_table, ARMOUR_INDEX_BASE);
    index_table(index, weapon_property_table, WEAPON_INDEX_BASE);
    index_table(index, missile_property_table, MISSILE_INDEX_BASE);
    index_table(index, food_property_table, FOOD_INDEX_BASE);
    return index;
}

// Turns a kind into a pointer to its row, or null when the table has no such kind. The base must
// be the one index_table was given for the same table, otherwise the row number read belongs to
// another table. The pointer refers to a constant table with static lifetime, so it stays valid
// when the index is rebuilt and must not be freed.
template <typename Table>
const typename Table::value_type* row_of(const Table& table, int base, int kind) {
    // The row count doubles as the limit for kinds, which works because each table's kinds run
    // from 0 to its size minus 1 without a gap. The 9 missile rows hold kinds 0 to 8, so 8 is
    // found and 9 gives null. A new row should take the next free number: after a skipped one, the
    // highest kind would be refused and the skipped one would yield row 0. Without this test, a
    // bad kind could read a neighbouring table's section or run off the array.
    if (kind < 0 || kind >= static_cast<int>(table.size()))
        return nullptr;
    // Two steps: the index gives the row number, the table gives the row. For missile kind 6 the
    // slot holds 7, the eighth row, which is the sling bullet; using the kind directly as a
    // subscript would give the large rock.
    return &table[property_row_index[base + kind]];
}

}  // namespace

// Already right before the first game starts, so a lookup never meets an empty index.
std::array<int, PROPERTY_INDEX_SIZE> property_row_index = make_property_index();

// Replaces every slot at once, so whatever the index held before is discarded. Running it
// repeatedly is harmless, because the tables it reads are constant.
void build_property_indexes() { property_row_index = make_property_index(); }

// Constructed during static initialisation, after property_row_index, because objects in one
// source file are initialised in the order of their definitions. It hands over the rebuild
// function together with the name of the one variable that function writes; a rename of the
// variable has to be repeated in the string, which the compiler does not check.
static const global_reset_registration build_property_indexes_registration(
    160, build_property_indexes, {"property_row_index"});

// Valid kinds are 0 to 47; anything else, negative numbers included, gives null, so test the
// result before reading a column unless the kind is known to be good.
const weapon_property_row* weapon_property(int kind) {
    return row_of(weapon_property_table, WEAPON_INDEX_BASE, kind);
}

// Takes a missile kind, not an item class or a row number: kind 7 is the javelin in row 0, and
// kind 0 is the stone in row 1.
const missile_property_row* missile_property(int kind) {
    return row_of(missile_property_table, MISSILE_INDEX_BASE, kind);
}

// Kinds 0 to 36 have a row. The animal skin, kind 30, stands first and shifts the lower kinds down
// by one: the helmet, kind 10, is in row 11, while kinds 31 and above match their row numbers.
const armour_property_row* armour_property(int kind) {
    return row_of(armour_property_table, ARMOUR_INDEX_BASE, kind);
}

// Kinds 0 to 21 have a row. The chunk has the highest kind, 21, but stands in row 0, so the
// sausage, kind 20, is in the last row, 21; kind 22 gives null.
const food_property_row* food_property(int kind) { return row_of(food_property_table, FOOD_INDEX_BASE, kind); }
