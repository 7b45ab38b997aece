/*
 * Turns a shimmering element colour into one console colour, picked by a random roll.
 * resolve_element_colour replaces floor and rock with the level's colours, returns plain colours
 * at once, and otherwise draws a roll for element_colour_for_roll. There the roll is looked up in
 * the element's bands, whose widths set how often each colour appears; a few elements ignore it.
 */
#include "world/element_colour.h"

#include "core/branch.h"
#include "world/level_state.h"
#include "core/random.h"
#include "world/player_whereabouts.h"

namespace {

// Bands of a roll: each entry is the last roll of its band and the colour it gives.
struct roll_band {
    int last_roll;
    int colour;
};

// Bands must stand in rising order of last_roll, since the first one that reaches the roll wins:
// for fire, roll 39 gives 4 and roll 40 gives 14. N is deduced from the braced list, and a roll
// past the end takes the last colour.
template <std::size_t N>
int by_roll(const roll_band (&bands)[N], int roll) {
    for (const roll_band& band : bands)
        if (roll <= band.last_roll)
            return band.colour;
    return bands[N - 1].colour;
}

}  // namespace

int element_colour_for_roll(int element, int roll, int stone_colour) {
    switch (element) {
    case ETC_FIRE: return by_roll({{39, 4}, {79, 14}, {119, 12}}, roll);
    case ETC_ICE: return by_roll({{39, 9}, {79, 1}, {119, 15}}, roll);
    case ETC_EARTH: return by_roll({{59, 6}, {119, 12}}, roll);
    case ETC_ELECTRICITY: return by_roll({{39, 11}, {79, 9}, {119, 3}}, roll);
    case ETC_AIR: return by_roll({{59, 7}, {119, 15}}, roll);
    case ETC_POISON: return by_roll({{59, 10}, {119, 2}}, roll);
    case ETC_WATER: return by_roll({{59, 1}, {119, 3}}, roll);
    case ETC_MAGIC: return by_roll({{29, 13}, {59, 9}, {89, 5}, {119, 1}}, roll);
    case ETC_MUTAGENIC:
    case ETC_WARP: return by_roll({{59, 13}, {119, 5}}, roll);
    case ETC_ENCHANT: return by_roll({{59, 9}, {119, 1}}, roll);
    case ETC_HEAL: return by_roll({{59, 9}, {119, 14}}, roll);
    case ETC_HOLY: return by_roll({{59, 14}, {119, 15}}, roll);
    case ETC_DARK: return 8;
    case ETC_DEATH:
    case ETC_NECRO: return by_roll({{79, 8}, {119, 5}}, roll);
    case ETC_UNHOLY: return by_roll({{79, 8}, {119, 4}}, roll);
    case ETC_VEHUMET: return by_roll({{39, 12}, {79, 13}, {119, 9}}, roll);
    case ETC_BEOGH: return by_roll({{59, 12}, {119, 6}}, roll);
    case ETC_CRYSTAL: return by_roll({{39, 7}, {79, 2}, {119, 12}}, roll);
    case ETC_BLOOD: return by_roll({{59, 4}, {119, 8}}, roll);
    case ETC_SMOKE: return by_roll({{29, 7}, {59, 8}, {89, 9}, {119, 5}}, roll);
    case ETC_SLIME: return by_roll({{39, 2}, {79, 6}, {119, 10}}, roll);
    case ETC_JEWEL:
        return by_roll({{11, 15}, {23, 14}, {35, 13}, {47, 12}, {59, 10}, {71, 9}, {83, 5}, {95, 4},
                        {107, 2}, {119, 1}},
                       roll);
    case ETC_ELVEN: return by_roll({{39, 10}, {79, 2}, {99, 9}, {119, 1}}, roll);
    case ETC_DWARVEN: return by_roll({{39, 6}, {79, 12}, {99, 7}, {119, 3}}, roll);
    case ETC_ORCISH: return by_roll({{39, 8}, {79, 4}, {99, 6}, {119, 5}}, roll);
    case ETC_GILA: return by_roll({{29, 13}, {59, 5}, {89, 14}, {104, 12}, {119, 4}}, roll);
    case ETC_STONE: return stone_colour;
    case ETC_MIST: return by_roll({{99, 3}, {119, 1}}, roll);
    case ETC_SHIMMER_BLUE: return pick_weighted_of_list(80, 1, 20, 9, 5, 3);
    case ETC_RANDOM: return 1 + random2(15);
    // An element without a case gives 0, which resolve_element_colour turns into 2.
    default: return 0;
    }
}

int resolve_element_colour(int colour, bool no_random) {
    // Done before the element test because a level's floor or rock colour that is itself an
    // element must still be rolled.
    if (colour == ETC_FLOOR)
        colour = current_level.floor_colour;
    else if (colour == ETC_ROCK)
        colour = current_level.rock_colour;
    if (!is_element_colour(colour))
        return colour;
    // With no_random the roll is 0, so a banded element shows its first colour, such as 4 for
    // fire.
    const int roll = no_random ? 0 : random2(120);
    const int stone = current_player_whereabouts().branch == BRANCH_VAV ? current_level.rock_colour : 7;
    const int result = element_colour_for_roll(colour, roll, stone);
    return result == 0 ? 2 : result;
}
