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
    SPELL_FIREBALL = 6,
    SPELL_BOLT_OF_FIRE = 15,
    SPELL_BOLT_OF_COLD = 16,
    SPELL_LIGHTNING_BOLT = 17,
    SPELL_POLYMORPH_OTHER = 20,
    SPELL_SLOW = 21,
    SPELL_HASTE = 22,
    SPELL_PARALYSE = 23,
    SPELL_CONFUSE = 24,
    SPELL_INVISIBILITY = 25,
    SPELL_THROW_FLAME = 26,
    SPELL_THROW_FROST = 27,
    SPELL_FREEZING_CLOUD = 29,
    SPELL_MEPHITIC_CLOUD = 30,
    SPELL_VENOM_BOLT = 35,
    SPELL_TELEPORT_OTHER = 37,
    SPELL_LESSER_HEALING = 38,
    SPELL_SMITING = 45,
    SPELL_SUMMON_SMALL_MAMMALS = 49,
    SPELL_BOLT_OF_DRAINING = 53,
    SPELL_LEHUDIBS_CRYSTAL_SPEAR = 54,
    SPELL_POISONOUS_CLOUD = 56,
    SPELL_BLINK = 59,
    SPELL_ISKENDERUNS_MYSTIC_BLAST = 60,
    SPELL_SUMMON_HORRIBLE_THINGS = 62,
    SPELL_ANIMATE_DEAD = 66,
    SPELL_PAIN = 67,
    SPELL_SUMMON_WRAITHS = 72,
    SPELL_STICKY_FLAME = 79,
    SPELL_SUMMON_ICE_BEAST = 80,
    SPELL_CALL_IMP = 82,
    SPELL_POISON_ARROW = 94,
    SPELL_BANISHMENT = 113,
    SPELL_HELLFIRE = 118,
    SPELL_SUMMON_DEMON = 119,
    SPELL_SUMMON_GREATER_DEMON = 121,
    SPELL_BOLT_OF_IRON = 128,
    SPELL_STONE_ARROW = 129,
    SPELL_SHOCK = 132,
    SPELL_DISINTEGRATE = 151,
    SPELL_SYMBOL_OF_TORMENT = 158,
    SPELL_ICE_BOLT = 161,
    SPELL_SHADOW_CREATURES = 165,
    SPELL_CORONA = 188,
    SPELL_HELLFIRE_BURST = 206,
    SPELL_VAMPIRE_SUMMON = 207,
    SPELL_BRAIN_FEED = 208,
    SPELL_RAKSHASA_SUMMON = 209,
    SPELL_STEAM_BALL = 210,
    SPELL_SUMMON_UFETUBUS = 211,
    SPELL_SUMMON_BEAST = 212,
    SPELL_ENERGY_BOLT = 213,
    SPELL_POISON_SPLASH = 214,
    SPELL_SUMMON_UNDEAD = 215,
    SPELL_CANTRIP = 216,
    SPELL_QUICKSILVER_BOLT = 217,
    SPELL_METAL_SPLINTERS = 218,
    SPELL_MIASMA = 219,
    SPELL_SUMMON_DRAKES = 220,
    SPELL_BLINK_OTHER = 221,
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
