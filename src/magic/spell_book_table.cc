// The spell-book table: the spells of every book kind and rod, and how rare each book kind is.
#include "magic/spell_books.h"

#include <array>

#include "magic/book_rarity.h"

namespace {

constexpr int none = 250;
constexpr int num_book_rows = 48;

struct spell_book_row {
    int rarity;  // books only; 1 common to 100 never made at random
    std::array<int, SPELLBOOK_SLOTS> spells;
};

constexpr auto spellbook_table = std::to_array<spell_book_row>({
    // ---- books, by kind: rarity, then the spells in the order of their letters
    {1, {5, 49, 26, 59, 21, 30, 13, none}},          // 0 Minor Magic
    {1, {5, 27, 59, 171, 21, 30, 81, none}},         // 1 Minor Magic
    {1, {5, 49, 59, 83, 21, 172, 30, none}},         // 2 Minor Magic
    {3, {5, 26, 129, 13, 18, 6, none, none}},        // 3 Conjurations
    {3, {5, 27, 30, 186, 16, 29, none, none}},       // 4 Conjurations
    {4, {168, 26, 13, 79, 15, 6, none, none}},       // 5 Flames
    {4, {76, 27, 81, 161, 80, 29, none, none}},      // 6 Frost
    {18, {50, 146, 172, 165, 72, 62, none, none}},   // 7 Summonings
    {10, {191, 124, 77, 18, 11, 170, 31, none}},     // 8 Fire
    {10, {125, 175, 198, 16, 78, 201, 176, none}},   // 9 Ice
    {1, {178, 58, 73, 64, none, none, none, none}},  // 10 Surveyances
    {10, {8, 205, 59, 146, 37, 139, 1, none}},       // 11 Spatial Translocations
    {7, {52, 43, 4, 2, 68, 159, 22, none}},          // 12 Enchantments
    {5, {115, 138, 30, 141, 35, none, none, none}},  // 13 Young Poisoner's Handbook
    {11, {186, 17, 6, 184, none, none, none, none}}, // 14 the Tempests
    {11, {122, 126, 112, 148, 53, none, none, none}},// 15 Death
    {1, {166, 21, 24, 23, none, none, none, none}},  // 16 Hinderance
    {2, {93, 171, 191, 149, 154, 14, 152, none}},    // 17 Changes
    {8, {195, 20, 153, 144, 155, none, none, none}}, // 18 Transfigurations
    {3, {143, 48, 43, 14, 4, none, none, none}},     // 19 Practical Magic
    {5, {124, 125, 83, 84, 111, 22, none, none}},    // 20 War Chants
    {6, {191, 30, 13, 56, 29, none, none, none}},    // 21 Clouds
    {100, {40, 38, 39, 41, none, none, none, none}}, // 22 Healing
    {3, {67, 70, 71, 111, 85, 66, none, none}},      // 23 Necromancy
    {20, {158, 69, 72, 42, 156, 157, none, none}},   // 24 Necronomicon
    {3, {49, 171, 82, 77, 51, 80, none, none}},      // 25 Callings
    {2, {188, 83, 175, 24, 63, 183, 25, none}},      // 26 Charms
    {20, {50, 146, 82, 119, 120, 121, none, none}},  // 27 Demonology
    {4, {132, 133, 83, 52, 30, 186, none, none}},    // 28 Air
    {10, {77, 135, 164, 134, 183, 159, 17, 202}},    // 29 the Sky
    {8, {178, 137, 73, 48, 179, 180, 0, none}},      // 30 Divinations
    {15, {113, 182, 185, 147, 28, none, none, none}},// 31 the Warp
    {15, {149, 140, 51, 142, 36, 56, none, none}},   // 32 Envenomations
    {20, {60, 94, 203, 54, 162, 57, none, none}},    // 33 Annihilations
    {10, {116, 66, 110, 74, 204, 201, none, none}},  // 34 Unlife
    {30, {none, none, none, none, none, none, none, none}},  // 35 tome of Destruction
    {10, {139, 63, 174, 44, 69, 176, none, none}},   // 36 Control
    {12, {193, 20, 114, 144, 184, none, none, none}},// 37 Morphology
    {16, {167, 123, 117, none, none, none, none, none}},     // 38 Tukima
    {4, {195, 200, 169, 129, 77, 193, none, none}},  // 39 Geomancy
    {10, {197, 64, 14, 153, 128, 184, none, none}},  // 40 the Earth
    {20, {none, none, none, none, none, none, none, none}},  // 41 manuals
    {3, {137, 77, 64, 1, 6, 0, 22, none}},           // 42 Wizardry
    {6, {66, 37, 35, 128, 25, 44, 56, none}},        // 43 Power
    {1, {166, 70, 49, 178, 8, none, none, none}},    // 44 Cantrips
    {7, {181, 8, 143, 59, 52, 189, none, none}},     // 45 Party Tricks
    {12, {49, 171, 137, 172, 174, 155, none, none}}, // 46 Monster Manual
    {5, {115, 167, 143, 30, 141, 23, 25, none}},     // 47 Stalking
    // ---- staves without spells (kinds 11 and 12)
    {0, {none, none, none, none, none, none, none, none}},  // 48
    {0, {none, none, none, none, none, none, none, none}},  // 49
    // ---- rods, by staff kind from smiting (13) on
    {0, {45, none, none, none, none, none, none, none}},    // 50 smiting
    {0, {50, 146, 77, 61, none, none, none, none}},         // 51 summoning
    {0, {26, 15, 6, none, none, none, none, none}},         // 52 destruction (fire)
    {0, {27, 161, 29, none, none, none, none, none}},       // 53 destruction (ice)
    {0, {128, 6, 17, none, none, none, none, none}},        // 54 destruction (iron)
    {0, {55, 18, 16, none, none, none, none, none}},        // 55 destruction (inaccuracy)
    {0, {50, 198, 2, 159, none, none, none, none}},         // 56 warding
    {0, {178, 58, 73, 64, none, none, none, none}},         // 57 discovery
    {0, {50, 146, 82, 119, none, none, none, none}},        // 58 demonology
    {0, {12, none, none, none, none, none, none, none}},    // 59 striking
    {0, {138, 35, 94, 56, none, none, none, none}},         // 60 venom
});
static_assert(spellbook_table.size() == SPELLBOOK_ROWS);

}  // namespace

int spell_in_book(int row, int slot) {
    if (row < 0 || row >= SPELLBOOK_ROWS || slot < 0 || slot >= SPELLBOOK_SLOTS)
        return none;
    return spellbook_table[row].spells[slot];
}

bool book_slot_has_spell(int row, int slot) { return spell_in_book(row, slot) != none; }

int book_rarity(int kind) {
    if (kind < 0 || kind >= num_book_rows)
        return 1;
    return spellbook_table[kind].rarity;
}
