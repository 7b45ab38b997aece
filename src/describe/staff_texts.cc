/*
 * Supplies the second half of the description sentence for staves and rods in one constant table,
 * where the row number alone tells which item a text belongs to. The rows hold pointers to string
 * literals, so nothing is copied or freed. Both ranges share the table, so a staff added at row 13
 * would move the rods up by one.
 */
#include "describe/item_text_tables.h"

namespace {
// Shared by five rod rows, 15 to 18 and 21, so a change of wording here changes them all. The verb
// comes first because the row follows "This rod ".
constexpr const char* mayhem = "contains spells of mayhem and destruction. ";
}

// Staves are rows 0 to 12 and rods rows 13 to 23; each row completes "This staff " or "This rod ".
const std::array<const char*, NUM_STAFF_TEXTS> staff_kind_texts = {
    "significantly increases the ability of its wielder to use magical spells. ",
    "increases the store of magic its wielder can draw upon to cast spells. ",
    "increases the power of its wielder's fire spells and protects them from heat. ",
    "increases the power of its wielder's ice spells and protects them from cold. ",
    "increases the power of its wielder's poison spells and protects them from poison. ",
    "allows its wielder to cast magical spells without hungering as a result. ",
    "increases the power of its wielder's necromantic spells. ",
    "increases the power of its wielder's conjurations. ",
    "increases the power of its wielder's enchantments. ",
    "increases the power of its wielder's summonings. ",
    "increases the power of its wielder's air spells and protects them from electricity. ",
    "increases the power of its wielder's earth spells. ",
    "lets its wielder draw magical energy from the surroundings to restore their own. ",
    "allows its wielder to smite foes from afar. The wielder must be at least level four to safely use "
    "this ability, which drains four charges. ",
    "contains spells that call creatures to its wielder's aid. ",
    mayhem,
    mayhem,
    mayhem,
    mayhem,
    "contains spells that ward its wielder against harm. ",
    "contains spells that reveal the surroundings and what lies in them. ",
    mayhem,
    "allows its wielder to strike foes from afar with force bolts. ",
    "contains spells of poison and venom. ",
};
