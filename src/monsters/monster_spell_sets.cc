/*
 * Holds the table that maps a set number to six spells and copies one set into a monster's spell
 * slots. The slots are emptied first and then filled from the monster's ghost record or from the
 * first matching table row, so whatever the monster knew before is gone after the call. Slot order
 * is kept from the source.
 */
#include "monsters/monster_spell_sets.h"

#include "monsters/monster.h"

namespace {

// Short name that keeps the rows readable. The value is 250, not 0, so a slot left at 0 would not
// count as empty.
constexpr int none = SPELL_NO_SPELL;

// TODO: the spells of the sets written here empty come with the monster content.
constexpr monster_spell_set empty_set(int number) { return {number, {none, none, none, none, none, none}}; }

}  // namespace

// The first row with a set's number is the one taken; no row has 119.
const monster_spell_set monster_spell_sets[NUM_MONSTER_SPELL_SETS] = {
    {0, {SPELL_MAGIC_DART, SPELL_SLOW, SPELL_HASTE, SPELL_MAGIC_DART, SPELL_BLINK, SPELL_BLINK}},
    {1, {SPELL_THROW_FLAME, SPELL_CONFUSE, SPELL_INVISIBILITY, SPELL_MAGIC_DART, none, SPELL_CONFUSE}},
    {2, {SPELL_THROW_FROST, SPELL_CANTRIP, SPELL_HASTE, SPELL_THROW_FLAME, SPELL_MAGIC_DART, SPELL_INVISIBILITY}},
    empty_set(10),
    {20, {SPELL_BOLT_OF_COLD, SPELL_PARALYSE, SPELL_SUMMON_GREATER_DEMON, SPELL_ANIMATE_DEAD, SPELL_BOLT_OF_IRON, SPELL_TELEPORT_SELF}},
    empty_set(21),
    empty_set(22),
    empty_set(23),
    {30, {SPELL_HELLFIRE_BURST, SPELL_HELLFIRE_BURST, none, SPELL_HELLFIRE_BURST, SPELL_HELLFIRE_BURST, SPELL_HELLFIRE_BURST}},
    {40, {SPELL_VAMPIRE_SUMMON, SPELL_CONFUSE, SPELL_INVISIBILITY, none, SPELL_VAMPIRE_SUMMON, SPELL_VAMPIRE_SUMMON}},
    empty_set(41),
    empty_set(42),
    empty_set(50),
    empty_set(52),
    empty_set(53),
    empty_set(54),
    empty_set(55),
    empty_set(56),
    empty_set(57),
    empty_set(58),
    empty_set(59),
    empty_set(60),
    empty_set(61),
    empty_set(62),
    empty_set(63),
    empty_set(64),
    empty_set(65),
    empty_set(66),
    empty_set(67),
    empty_set(68),
    empty_set(69),
    empty_set(70),
    empty_set(71),
    empty_set(72),
    empty_set(73),
    empty_set(74),
    empty_set(75),
    empty_set(76),
    empty_set(77),
    empty_set(78),
    empty_set(79),
    empty_set(80),
    empty_set(81),
    empty_set(82),
    empty_set(83),
    empty_set(84),
    empty_set(85),
    empty_set(86),
    empty_set(87),
    empty_set(90),
    empty_set(91),
    empty_set(92),
    empty_set(93),
    empty_set(94),
    empty_set(95),
    empty_set(96),
    empty_set(97),
    empty_set(98),
    empty_set(99),
    empty_set(100),
    empty_set(101),
    empty_set(102),
    empty_set(103),
    empty_set(104),
    empty_set(105),
    empty_set(106),
    empty_set(107),
    empty_set(108),
    empty_set(109),
    empty_set(110),
    empty_set(111),
    empty_set(112),
    empty_set(113),
    empty_set(114),
    empty_set(115),
    empty_set(116),
    empty_set(117),
    empty_set(118),
    empty_set(120),
    empty_set(121),
    empty_set(122),
    empty_set(123),
    empty_set(124),
    empty_set(125),
    empty_set(126),
    empty_set(127),
    empty_set(128),
    empty_set(129),
    empty_set(130),
    empty_set(131),
    empty_set(132),
    empty_set(133),
    empty_set(134),
    empty_set(135),
    empty_set(136),
};

// A ghost record has to be attached before this is called with MST_GHOST, because the spells are
// copied once and later changes to the record do not reach the slots.
void set_monster_spells(monsters& monster, int set) {
    // Clearing comes before the early returns, so a monster without spells, without a ghost record
    // or with an unlisted set number ends with six empty slots and no leftovers.
    monster.spells.init(SPELL_NO_SPELL);
    // MST_NO_SPELLS and SPELL_NO_SPELL are both 250, but the first is a set number and the second
    // a spell in a slot.
    if (set == MST_NO_SPELLS)
        return;
    if (set == MST_GHOST) {
        if (!monster.ghost)
            return;
        // Relies on the six spell entries of the ghost record being consecutive from GVAL_SPELL_1.
        for (int i = 0; i < NUM_MONSTER_SPELL_SLOTS; ++i)
            monster.spells[i] = monster.ghost->values[GVAL_SPELL_1 + i];
        return;
    }
    // Set 20 passes the rows 0, 1, 2 and 10 before it matches, and slot 0 becomes 16, Bolt of
    // Cold. Set 3 matches no row, so the loop runs out and the slots stay empty.
    for (const monster_spell_set& row : monster_spell_sets) {
        if (row.number != set)
            continue;
        for (int i = 0; i < NUM_MONSTER_SPELL_SLOTS; ++i)
            monster.spells[i] = row.spells[i];
        return;
    }
}
