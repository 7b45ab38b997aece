// The monsters' spell sets: six spells per set number, and a monster taking a set.
#pragma once

class monsters;

constexpr int NUM_MONSTER_SPELL_SETS = 95;
constexpr int MST_NO_SPELLS = 250;
// Player ghosts and Pandemonium lords: the spells come from their ghost record.
constexpr int MST_GHOST = 119;

// Spell numbers the monster model names.
enum monster_model_spell : int {
    SPELL_TELEPORT_SELF = 1,
    SPELL_MAGIC_DART = 5,
    SPELL_BOLT_OF_COLD = 16,
    SPELL_LIGHTNING_BOLT = 17,
    SPELL_SLOW = 21,
    SPELL_HASTE = 22,
    SPELL_PARALYSE = 23,
    SPELL_CONFUSE = 24,
    SPELL_INVISIBILITY = 25,
    SPELL_THROW_FLAME = 26,
    SPELL_THROW_FROST = 27,
    SPELL_VENOM_BOLT = 35,
    SPELL_TELEPORT_OTHER = 37,
    SPELL_SMITING = 45,
    SPELL_BOLT_OF_DRAINING = 53,
    SPELL_LEHUDIBS_CRYSTAL_SPEAR = 54,
    SPELL_BLINK = 59,
    SPELL_ANIMATE_DEAD = 66,
    SPELL_STICKY_FLAME = 79,
    SPELL_BANISHMENT = 113,
    SPELL_HELLFIRE = 118,
    SPELL_SUMMON_GREATER_DEMON = 121,
    SPELL_BOLT_OF_IRON = 128,
    SPELL_DISINTEGRATE = 151,
    SPELL_SYMBOL_OF_TORMENT = 158,
    SPELL_HELLFIRE_BURST = 206,
    SPELL_VAMPIRE_SUMMON = 207,
    SPELL_CANTRIP = 216,
    SPELL_NO_SPELL = 250,
};

struct monster_spell_set {
    int number;
    int spells[6];
};

extern const monster_spell_set monster_spell_sets[NUM_MONSTER_SPELL_SETS];

// The six slots become 250, then: set 250 stops; set 119 copies ghost record values 14-19
// (nothing without a record); any other set the first row with its number (none: empty).
void set_monster_spells(monsters& monster, int set);
