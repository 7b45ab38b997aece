// The zap table: the bolt of every zap type that wands, spells, cards and abilities fire, and
// the player's zap that fills and fires it.
#pragma once

struct bolt;

enum zap_type : int {
    zap_puff_of_flame = 0,
    zap_puff_of_frost = 1,
    zap_slow = 2,
    zap_haste = 3,
    zap_magic_dart = 4,
    zap_heal = 5,
    zap_paralyse = 6,
    zap_bolt_of_fire = 7,
    zap_bolt_of_cold = 8,
    zap_confuse = 9,
    zap_invisibility = 10,
    zap_dig = 11,
    zap_fireball = 12,
    zap_teleport = 13,
    zap_bolt_of_lightning = 14,
    zap_polymorph = 15,
    zap_bolt_of_poison = 16,
    zap_bolt_of_negative_energy = 17,
    zap_crystal_spear = 18,
    zap_narrow_beam_of_energy = 19,
    zap_orb_of_energy = 20,
    zap_charm = 21,
    zap_pain = 22,
    zap_sticky_flame = 23,
    zap_dispel_undead = 24,
    zap_golden_flame = 25,
    zap_bone_shards = 26,
    zap_banish = 27,
    zap_degenerate = 28,
    zap_sting = 29,
    zap_hellfire = 30,
    zap_iron_bolt = 31,
    zap_force_bolt = 32,
    zap_stone_arrow = 33,
    zap_electric_zap = 34,
    zap_orb_of_electricity = 35,
    zap_splash_of_poison = 36,
    zap_debugging_ray = 37,
    zap_fiery_breath = 38,
    zap_freezing_breath = 39,
    zap_acid = 40,
    zap_poison_gas = 41,
    zap_bolt_of_energy = 42,
    zap_enslave_undead = 43,
    zap_agony = 44,
    zap_lesser_disintegration = 45,
    zap_disintegration = 46,
    zap_ball_of_steam = 48,
    zap_enslave_demon = 49,
    zap_metal_orb = 50,
    zap_bolt_of_ice = 51,
    zap_great_blast_of_cold = 52,
    zap_backlight = 53,
    zap_sleep = 54,
    zap_flame = 55,
    zap_blast_of_rock = 56,
    zap_blast_of_dirt = 57,
    zap_bolt_of_magma = 58,
    zap_poison_arrow = 59,
};

// The power used by the formulas of the zap type: capped at 25, 50 or 100, or not at all.
int zap_power_cap(int zap, int power);
// Writes the zap type's row into the bolt; 47 and types above 59 give the buggy beam. Draws.
void fill_zap_bolt(int zap, int power, bolt& beam);
// The player's zap: a fresh player bolt from the source and target the caller set, filled
// and fired; lightning thunders.
void zap_bolt(int zap, int power, bolt& beam);
