// Element colours (32-65): colour values that shimmer between console colours each time a cell is drawn.
#pragma once

enum element_colour_type : int {
    ETC_FIRE = 32,
    ETC_ICE = 33,
    ETC_EARTH = 34,
    ETC_ELECTRICITY = 35,
    ETC_AIR = 36,
    ETC_POISON = 37,
    ETC_WATER = 38,
    ETC_MAGIC = 39,
    ETC_MUTAGENIC = 40,
    ETC_WARP = 41,
    ETC_ENCHANT = 42,
    ETC_HEAL = 43,
    ETC_HOLY = 44,
    ETC_DARK = 45,
    ETC_DEATH = 46,
    ETC_NECRO = 47,
    ETC_UNHOLY = 48,
    ETC_VEHUMET = 49,
    ETC_BEOGH = 50,
    ETC_CRYSTAL = 51,
    ETC_BLOOD = 52,
    ETC_SMOKE = 53,
    ETC_SLIME = 54,
    ETC_JEWEL = 55,
    ETC_ELVEN = 56,
    ETC_DWARVEN = 57,
    ETC_ORCISH = 58,
    ETC_GILA = 59,
    ETC_FLOOR = 60,
    ETC_ROCK = 61,
    ETC_STONE = 62,
    ETC_MIST = 63,
    ETC_SHIMMER_BLUE = 64,
    ETC_RANDOM = 65,
};

// Only the low seven bits count; highlight bits above them are ignored.
constexpr bool is_element_colour(int colour) {
    return (colour & 0x7F) > 31;
}

// A console colour for colour: floor and rock first become the current level's
// colours; a non-element colour comes back unchanged. One roll of random2 (120)
// is drawn for every element (0 when no_random), whether the element uses it or not.
int resolve_element_colour(int colour, bool no_random = false);

// The console colour an element gives for a roll of 0 to 119 (before 0 becomes 2).
// Stone, shimmer blue and random look elsewhere; stone_colour is used for stone.
int element_colour_for_roll(int element, int roll, int stone_colour);
