/*
 * Holds the fixed data of the abilities and answers questions about them by number. The menu takes
 * names and costs from here, and the code that uses an ability takes the same row to check and pay
 * for it, so what is shown and what is charged come from one place. Which god grants a power is
 * not stored in the rows; that is looked up in god_ability_table. The table is constant and lives
 * for the whole run, so references and name pointers handed out stay valid, and rolling a piety
 * cost is the one operation here that uses random numbers.
 */
#include "religion/ability_table.h"

#include <array>

#include "core/random.h"
#include "names/god_powers.h"

namespace {

// Base and range are both 0, so piety_cost_is_set is false, the cost text leaves out "Piety" and
// the roll gives 0. make_piety_cost treats 0 apart for this reason: its usual formula would give a
// range of (0 + 1) / 2 + 1 = 1 and the cost would count as set. A base of 3 gives a range of (3 +
// 1) / 2 + 1 = 3.
constexpr piety_cost no_piety = make_piety_cost(0);
// Carried by Elyvilon's healing, purification and restoration rows, but not by Destroy Weapons.
// The cost text has no word for this bit, so the player does not see it among the costs.
constexpr unsigned confusion_ok = ABFLAG_CONFUSION_OK;

// Row 0 is the fallback for numbers that are not in the table.
constexpr std::array<ability_def, ability_table_rows> ability_table = {{
    // id, name, MP, HP, food, piety, flags
    {ABIL_NON_ABILITY, "No ability", 0, 0, 0, no_piety, ABFLAG_NONE},
    // Species, mutations and forms.
    {ABIL_SPIT_POISON, "Spit Poison", 0, 0, 40, no_piety, ABFLAG_BREATH},
    {ABIL_GLAMOUR, "Glamour", 5, 0, 40, no_piety, ABFLAG_DELAY},
    {ABIL_MAPPING, "Sense Surroundings", 0, 0, 30, no_piety, ABFLAG_NONE},
    {ABIL_TELEPORTATION, "Teleportation", 3, 0, 200, no_piety, ABFLAG_NONE},
    {ABIL_BLINK, "Blink", 1, 0, 50, no_piety, ABFLAG_NONE},
    {ABIL_BREATHE_FIRE, "Breathe Fire", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_FROST, "Breathe Frost", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_POISON, "Breathe Poison Gas", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_LIGHTNING, "Breathe Lightning", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_POWER, "Breathe Power", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_STICKY_FLAME, "Breathe Sticky Flame", 0, 0, 125, no_piety, ABFLAG_BREATH},
    {ABIL_BREATHE_STEAM, "Breathe Steam", 0, 0, 75, no_piety, ABFLAG_BREATH},
    {ABIL_BAT_FORM, "Bat Form", 2, 0, 25, no_piety, ABFLAG_NONE},
    {ABIL_SPIT_ACID, "Spit Acid", 0, 0, 125, no_piety, ABFLAG_NONE},
    {ABIL_FLY, "Fly", 3, 0, 100, no_piety, ABFLAG_NONE},
    {ABIL_SUMMON_MINOR_DEMON, "Summon Minor Demon", 3, 3, 75, no_piety, ABFLAG_NONE},
    {ABIL_SUMMON_DEMONS, "Summon Demons", 5, 5, 150, no_piety, ABFLAG_NONE},
    {ABIL_HELLFIRE, "Hellfire", 8, 8, 200, no_piety, ABFLAG_NONE},
    {ABIL_TORMENT, "Torment", 9, 0, 250, no_piety, ABFLAG_PAIN},
    {ABIL_RAISE_DEAD, "Raise Dead", 5, 5, 150, no_piety, ABFLAG_NONE},
    {ABIL_CONTROL_DEMON, "Control Demon", 4, 4, 100, no_piety, ABFLAG_NONE},
    {ABIL_TO_PANDEMONIUM, "Gate Yourself to Pandemonium", 7, 0, 200, no_piety, ABFLAG_NONE},
    {ABIL_CHANNELING, "Channeling", 1, 0, 30, no_piety, ABFLAG_NONE},
    {ABIL_THROW_FLAME, "Throw Flame", 1, 1, 50, no_piety, ABFLAG_NONE},
    {ABIL_THROW_FROST, "Throw Frost", 1, 1, 50, no_piety, ABFLAG_NONE},
    {ABIL_BOLT_OF_DRAINING, "Bolt of Draining", 4, 4, 100, no_piety, ABFLAG_NONE},
    {ABIL_FLY_II, "Fly", 0, 0, 25, no_piety, ABFLAG_NONE},
    {ABIL_DELAYED_FIREBALL, "Release Delayed Fireball", 0, 0, 0, no_piety, ABFLAG_INSTANT},
    {ABIL_MUMMY_RESTORATION, "Restoration", 1, 0, 0, no_piety, ABFLAG_PERMANENT_MP},
    {ABIL_LEAP_FROM_SHADOWS, "Leap From Shadows", 0, 0, 0, no_piety, ABFLAG_NONE},
    // Equipment.
    {ABIL_EVOKE_MAPPING, "Evoke Sense Surroundings", 0, 0, 30, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_TELEPORTATION, "Evoke Teleportation", 3, 0, 200, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_BLINK, "Evoke Blink", 1, 0, 50, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_BERSERK, "Evoke Berserk Rage", 0, 0, 0, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_TURN_INVISIBLE, "Evoke Invisibility", 2, 0, 250, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_TURN_VISIBLE, "Turn Visible", 0, 0, 0, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_LEVITATE, "Evoke Levitation", 1, 0, 100, no_piety, ABFLAG_NONE},
    {ABIL_EVOKE_STOP_LEVITATING, "Stop Levitating", 0, 0, 0, no_piety, ABFLAG_NONE},
    {ABIL_END_TRANSFORMATION, "End Transformation", 0, 0, 0, no_piety, ABFLAG_NONE},
    // Zin.
    {ABIL_ZIN_REPEL_UNDEAD, "Repel Undead", 1, 0, 100, no_piety, ABFLAG_NONE},
    {ABIL_ZIN_HEALING, "Minor Healing", 2, 0, 50, make_piety_cost(1), ABFLAG_NONE},
    {ABIL_ZIN_PESTILENCE, "Pestilence", 3, 0, 100, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_ZIN_HOLY_WORD, "Holy Word", 6, 0, 150, make_piety_cost(3), ABFLAG_NONE},
    {ABIL_ZIN_SUMMON_GUARDIAN, "Summon Guardian", 7, 0, 150, make_piety_cost(4), ABFLAG_NONE},
    // The Shining One.
    {ABIL_TSO_REPEL_UNDEAD, "Repel Undead", 1, 0, 100, no_piety, ABFLAG_NONE},
    {ABIL_TSO_SMITING, "Smiting", 3, 0, 50, fixed_piety_cost(2), ABFLAG_NONE},
    {ABIL_TSO_ANNIHILATE_UNDEAD, "Annihilate Undead", 3, 0, 50, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_TSO_CLEANSING_FLAME, "Cleansing Flame", 5, 0, 100, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_TSO_SUMMON_DAEVA, "Summon Daeva", 8, 0, 150, make_piety_cost(4), ABFLAG_NONE},
    // Kikubaaqudgha.
    {ABIL_KIKU_RECALL_UNDEAD_SLAVES, "Recall Undead Slaves", 2, 0, 50, no_piety, ABFLAG_NONE},
    {ABIL_KIKU_ENSLAVE_UNDEAD, "Enslave Undead", 4, 0, 150, make_piety_cost(3), ABFLAG_NONE},
    {ABIL_KIKU_INVOKE_DEATH, "Invoke Death", 4, 0, 250, make_piety_cost(3), ABFLAG_NONE},
    // Yredelemnul.
    {ABIL_YRED_ANIMATE_CORPSE, "Animate Corpse", 1, 0, 50, no_piety, ABFLAG_NONE},
    {ABIL_YRED_RECALL_UNDEAD, "Recall Undead Slaves", 2, 0, 50, no_piety, ABFLAG_NONE},
    {ABIL_YRED_ANIMATE_DEAD, "Animate Dead", 3, 0, 100, make_piety_cost(1), ABFLAG_NONE},
    {ABIL_YRED_DRAIN_LIFE, "Drain Life", 6, 0, 200, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_YRED_CONTROL_UNDEAD, "Control Undead", 5, 0, 150, make_piety_cost(2), ABFLAG_NONE},
    // Okawaru.
    {ABIL_OKAWARU_MIGHT, "Might", 2, 0, 50, make_piety_cost(1), ABFLAG_NONE},
    {ABIL_OKAWARU_HASTE, "Haste", 5, 0, 100, fixed_piety_cost(5), ABFLAG_NONE},
    // Makhleb.
    {ABIL_MAKHLEB_MINOR_DESTRUCTION, "Minor Destruction", 1, 0, 20, no_piety, ABFLAG_NONE},
    {ABIL_MAKHLEB_LESSER_SERVANT, "Lesser Servant of Makhleb", 2, 0, 50, make_piety_cost(1), ABFLAG_NONE},
    {ABIL_MAKHLEB_MAJOR_DESTRUCTION, "Major Destruction", 4, 0, 100, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_MAKHLEB_GREATER_SERVANT, "Greater Servant of Makhleb", 6, 0, 100, make_piety_cost(3), ABFLAG_NONE},
    // Sif Muna.
    {ABIL_SIF_MUNA_CHANNEL_ENERGY, "Channel Energy", 0, 0, 100, no_piety, ABFLAG_NONE},
    {ABIL_SIF_MUNA_FORGET_SPELL, "Forget Spell", 5, 0, 0, make_piety_cost(8), ABFLAG_NONE},
    // Trog.
    {ABIL_TROG_BURN_BOOKS, "Burn Books", 0, 0, 10, no_piety, ABFLAG_NONE},
    {ABIL_TROG_BERSERK, "Berserk", 0, 0, 200, no_piety, ABFLAG_NONE},
    {ABIL_TROG_REGENERATION, "Trog's Hand", 0, 0, 50, make_piety_cost(1), ABFLAG_NONE},
    {ABIL_TROG_BROTHERS_IN_ARMS, "Brothers in Arms", 0, 0, 100, fixed_piety_cost(4), ABFLAG_NONE},
    // Elyvilon.
    {ABIL_ELYVILON_DESTROY_WEAPONS, "Destroy Weapons", 0, 0, 0, no_piety, ABFLAG_NONE},
    {ABIL_ELYVILON_LESSER_HEALING, "Lesser Healing", 1, 0, 100, no_piety, confusion_ok},
    {ABIL_ELYVILON_PURIFICATION, "Purification", 2, 0, 150, make_piety_cost(1), confusion_ok},
    {ABIL_ELYVILON_HEALING, "Healing", 2, 0, 250, make_piety_cost(2), confusion_ok},
    {ABIL_ELYVILON_RESTORATION, "Restoration", 3, 0, 400, make_piety_cost(3), confusion_ok},
    {ABIL_ELYVILON_GREATER_HEALING, "Greater Healing", 6, 0, 600, make_piety_cost(5), confusion_ok},
    // Lugonu.
    {ABIL_LUGONU_ABYSS_EXIT, "Depart the Abyss", 0, 0, 100, make_piety_cost(10), ABFLAG_PAIN},
    {ABIL_LUGONU_BEND_SPACE, "Bend Space", 1, 0, 50, no_piety, ABFLAG_PAIN},
    {ABIL_LUGONU_BANISH, "Banish", 4, 0, 200, ranged_piety_cost(3, 4, 1), ABFLAG_NONE},
    {ABIL_LUGONU_CORRUPT, "Corrupt", 7, 5, 500, ranged_piety_cost(10, 14, 1), ABFLAG_NONE},
    {ABIL_LUGONU_ABYSS_ENTER, "Enter the Abyss", 9, 0, 500, fixed_piety_cost(35), ABFLAG_NONE},
    // Nemelex Xobeh.
    {ABIL_NEMELEX_PEEK, "Deck Peek", 3, 0, 0, make_piety_cost(1), ABFLAG_INSTANT},
    {ABIL_NEMELEX_DRAW_CARD, "Draw Card", 2, 0, 0, no_piety, ABFLAG_NONE},
    {ABIL_NEMELEX_TRIPLE_DRAW, "Triple Draw", 2, 0, 100, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_NEMELEX_STACK_DECK, "Stack Deck", 5, 0, 250, make_piety_cost(10), ABFLAG_NONE},
    // Beogh.
    {ABIL_BEOGH_SMITING, "Smiting", 3, 0, 80, fixed_piety_cost(3), ABFLAG_NONE},
    {ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS, "Recall Orcish Followers", 2, 0, 50, no_piety, ABFLAG_NONE},
    // Charm Snake, the serpent form and its breath, Rotting and Call Torment.
    {ABIL_CHARM_SNAKE, "Charm Snake", 6, 0, 200, make_piety_cost(5), ABFLAG_NONE},
    {ABIL_TRAN_SERPENT_OF_HELL, "Turn into Demonic Serpent", 16, 0, 600, make_piety_cost(8), ABFLAG_NONE},
    {ABIL_BREATHE_HELLFIRE, "Breathe Hellfire", 0, 8, 200, no_piety, ABFLAG_BREATH},
    {ABIL_ROTTING, "Rotting", 4, 4, 0, make_piety_cost(2), ABFLAG_NONE},
    {ABIL_TORMENT_II, "Call Torment", 9, 0, 0, make_piety_cost(3), ABFLAG_PAIN},
    {ABIL_RENOUNCE_RELIGION, "Renounce Religion", 0, 0, 0, no_piety, ABFLAG_NONE},
}};
// Too many rows already fail to compile, but too few would leave zero-filled rows at the end, and
// then the last row would not be Renounce Religion. A new ability therefore needs
// ability_table_rows raised by one and a place before the last row. The check looks at the last
// row alone: swapping two rows in the middle passes it, and does no harm because lookups go by id
// and not by position.
static_assert(ability_table.back().id == ABIL_RENOUNCE_RELIGION, "the table keeps its 93 rows in order");

}  // namespace

// Searches by id, so the number asked for is not a position in the table, and with a repeated id
// the first row would win. The result is a valid row in every case. A caller that must tell an
// unknown number apart can look at the id of the row, which is then ABIL_NON_ABILITY and not the
// number it passed.
const ability_def& get_ability_def(int id) {
    for (const ability_def& row : ability_table)
        if (row.id == id)
            return row;
    return ability_table[0];
}

// Names are not unique, so a name cannot be turned back into a number: "Fly", "Smiting",
// "Restoration", "Repel Undead" and "Recall Undead Slaves" each stand in two rows. The pointer is
// to a string literal and must not be freed.
const char* ability_name(int id) { return get_ability_def(id).name; }

// The god headings inside the table above are for the reader; moving a row under another heading
// does not change the answer here.
int god_of_ability(int id) {
    // Unused places in god_ability_table hold this same value, as the skip in
    // refresh_god_ability_slots shows. Without the early return an empty letter slot would match
    // the first such place and be taken for a power of that god.
    if (id == ABIL_NON_ABILITY)
        return 0;
    for (int god = 0; god < god_ability_table_gods; ++god)
        for (int power : god_ability_table[god])
            if (power == id)
                return god;
    return 0;
}

// Each call with a range is a new roll, so a caller that needs the amount twice has to keep the
// result.
int roll_piety_cost(const piety_cost& cost) {
    // Fixed costs and no_piety have a range of 0 and end here: Haste, made with
    // fixed_piety_cost(5), costs 5 each time.
    if (cost.range < 1)
        return cost.base;
    // Corrupt is made with ranged_piety_cost(10, 14, 1), which stores base 10 and range 14 - 10 +
    // 1 = 5; a roll of 0 to 4 on top gives 10 to 14.
    return cost.base + random2avg(cost.range, cost.rolls);
}
