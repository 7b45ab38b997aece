// The skill numbers and the names the skill table gives them.
#pragma once

// Numbers 3 and 20 to 24 hold no skill.
enum skill_type : int {
    SKILL_FIGHTING = 0,
    SKILL_SHORT_BLADES = 1,
    SKILL_LONG_BLADES = 2,
    SKILL_AXES = 4,
    SKILL_MACES_FLAILS = 5,
    SKILL_POLEARMS = 6,
    SKILL_STAVES = 7,
    SKILL_SLINGS = 8,
    SKILL_BOWS = 9,
    SKILL_CROSSBOWS = 10,
    SKILL_DARTS = 11,
    SKILL_THROWING = 12,
    SKILL_ARMOUR = 13,
    SKILL_DODGING = 14,
    SKILL_STEALTH = 15,
    SKILL_STABBING = 16,
    SKILL_SHIELDS = 17,
    SKILL_TRAPS_DOORS = 18,
    SKILL_UNARMED_COMBAT = 19,
    SKILL_SPELLCASTING = 25,
    SKILL_CONJURATIONS = 26,
    SKILL_ENCHANTMENTS = 27,
    SKILL_SUMMONINGS = 28,
    SKILL_NECROMANCY = 29,
    SKILL_TRANSLOCATIONS = 30,
    SKILL_TRANSMIGRATION = 31,
    SKILL_DIVINATIONS = 32,
    SKILL_FIRE_MAGIC = 33,
    SKILL_ICE_MAGIC = 34,
    SKILL_AIR_MAGIC = 35,
    SKILL_EARTH_MAGIC = 36,
    SKILL_POISON_MAGIC = 37,
    SKILL_INVOCATIONS = 38,
    SKILL_EVOCATIONS = 39,
};

// The skill's name ("Fighting", "Short Blades", ...); empty for a number that holds no skill.
const char* skill_name(int skill);
