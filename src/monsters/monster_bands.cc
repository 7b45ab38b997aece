/*
 * Decides whether a leader arrives with followers, how many there are, and what type each one is.
 * band_for_type tries the leaders with extra conditions first, falls back on the plain table, then
 * bounds the count. The band number it returns is the link to band_member_type, which is called
 * for one follower at a time and draws afresh, so one band can hold mixed types. A band number
 * must therefore mean the same in both halves. Results depend on the shared random generator, and
 * in one case on the player's branch.
 */
#include "monsters/monster_bands.h"

#include <algorithm>

#include "core/branch.h"
#include "core/random.h"
#include "monsters/monster_family_pickers.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

int r(int n) { return random2(n); }

// Leaders whose band needs more than their type.
monster_band conditional_band(int type, int power, int level_type) {
    // Two answers here look alike but differ: an empty band is final and means no followers, while
    // band -1 means the leader is not handled here and plain_band must be asked.
    switch (type) {
    case MONS_CENTAUR: case MONS_CENTAUR_WARRIOR:
        // Below power 10 the chance is not drawn at all. The count runs from 2 to 5.
        return power >= 10 && one_chance_in(3) ? monster_band{17, 2 + r(4)} : monster_band{};
    case MONS_ORC:
        return coinflip() ? monster_band{} : monster_band{2, 2 + r(3)};
    case MONS_CYCLOPS:
        // The draw comes first, so it is used up even in the Shoals, where the band is certain.
        return one_chance_in(5) || you.branch == BRANCH_SHOALS ? monster_band{36, 2 + r(3)} : monster_band{};
    case MONS_KOBOLD_DEMONOLOGIST:
        return coinflip() ? monster_band{30, 3 + r(6)} : monster_band{};
    case MONS_BIG_KOBOLD:
        return power >= 4 ? monster_band{1, 2 + r(6)} : monster_band{};
    case MONS_YAKTAUR: case MONS_YAKTAUR_CAPTAIN:
        return coinflip() ? monster_band{18, 2 + r(3)} : monster_band{};
    case MONS_HELLWING:
        return coinflip() ? monster_band{26, 1 + r(4)} : monster_band{};
    case MONS_EXECUTIONER:
        return coinflip() ? monster_band{25, 1 + r(3)} : monster_band{};
    case MONS_DEEP_ELF_FIGHTER:
        return coinflip() ? monster_band{27, 3 + r(4)} : monster_band{};
    case MONS_DEEP_ELF_KNIGHT:
        return coinflip() ? monster_band{28, 3 + r(4)} : monster_band{};
    case MONS_DEEP_ELF_HIGH_PRIEST:
        return coinflip() ? monster_band{29, 3 + r(4)} : monster_band{};
    default:
        break;
    }
    // The range test relies on these type ids being consecutive. The draw is made once power
    // reaches 19, even if the level type then rules the band out.
    if (type >= MONS_BLACK_DRACONIAN && type <= MONS_PALE_DRACONIAN)  // coloured draconians
        return power >= 19 && one_chance_in(3) && level_type == 0 ? monster_band{45, random_range(2, 4)}
                                                                  : monster_band{};
    if (type >= MONS_DRACONIAN_CALLER && type <= MONS_DRACONIAN_SCORCHER)  // draconian classes
        return power >= 21 && level_type == 0 ? monster_band{45, random_range(3, 6)} : monster_band{};
    // Sends band_for_type on to plain_band; it never leaves this file as a result.
    return {-1, 0};
}

monster_band plain_band(int type) {
    switch (type) {
    case MONS_JACKAL: return {10, 1 + r(3)};
    case MONS_KILLER_BEE: return {4, 2 + r(4)};
    case MONS_ORC_WARRIOR: return {2, 2 + r(3)};
    case MONS_UGLY_THING: return {8, 2 + r(4)};
    case MONS_YAK: return {7, 2 + r(4)};
    case MONS_ORC_KNIGHT: return {3, 3 + r(4)};
    // The first draw is stored so that the two happen in a fixed order, which a single sum would
    // not guarantee. It gives 5 to 9, and the total is 8 to 15.
    case MONS_ORC_WARLORD: { const int first = 5 + r(5); return {3, first + 3 + r(4)}; }
    case MONS_FLYING_SKULL: return {5, 2 + r(4)};
    case MONS_HELL_HOUND: return {9, 2 + r(3)};
    case MONS_SLIME_CREATURE: return {6, 2 + r(4)};
    case MONS_HELL_KNIGHT: case MONS_MARGERY: return {11, 4 + r(4)};
    case MONS_NECROMANCER: case MONS_JOSEPHINE: case MONS_VAMPIRE_MAGE: return {22, 4 + r(4)};
    case MONS_ORC_HIGH_PRIEST: return {12, 4 + r(4)};
    case MONS_GNOLL: return {13, coinflip() ? 3 : 2};
    case MONS_DEATH_YAK: return {21, 2 + r(4)};
    case MONS_BUMBLEBEE: return {16, 2 + r(4)};
    case MONS_INSUBSTANTIAL_WISP: return {19, 4 + r(5)};
    case MONS_OGRE_MAGE: return {20, 4 + r(4)};
    case MONS_WAR_DOG: return {32, 2 + r(4)};
    case MONS_GREY_RAT: return {33, 4 + r(6)};
    case MONS_GREEN_RAT: return {34, 4 + r(6)};
    case MONS_ORANGE_RAT: return {35, 3 + r(4)};
    case MONS_SHEEP: return {36, 3 + r(5)};
    case MONS_GHOUL: return {37, 2 + r(3)};
    case MONS_HOG: return {39, 1 + r(3)};
    case MONS_GIANT_MOSQUITO: return {41, 1 + r(3)};
    case MONS_DEEP_TROLL: return {38, 3 + r(3)};
    case MONS_BLINK_FROG: return {43, 2 + r(3)};
    case MONS_BALRUG: return {23, 2 + r(3)};
    case MONS_CACODEMON: return {24, 1 + r(3)};
    case MONS_NAGA_MAGE: case MONS_NAGA_WARRIOR: return {31, 3 + r(4)};
    case MONS_POLYPHEMUS: return {21, 3 + r(3)};
    // Two separate draws again, kept in order by the local variable.
    case MONS_TIAMAT: { const int first = random_range(3, 6); return {45, first + random_range(3, 6) + 2}; }
    case MONS_HELL_HOG: return {40, 1 + r(3)};
    case MONS_BOGGART: return {42, 2 + r(3)};
    case MONS_SKELETAL_WARRIOR: return {44, 2 + r(3)};
    case MONS_PANDEMONIUM_LORD: return {46, random_range(1, 3)};
    default: return {};
    }
}

// r(n) mapped from the top down: the first entry takes the highest values.
struct band_row {
    // Rows must be sorted with this value falling and end at 0, or from_ranges picks the wrong
    // entry.
    int low;  // lowest r of this entry
    int type;
};

template <std::size_t N>
int from_ranges(const band_row (&rows)[N], int roll) {
    // The first row whose low the roll reaches wins. In orc_band a roll of 8 misses 18 and 9, then
    // meets 7 and gives type 186.
    for (const band_row& row : rows)
        if (roll >= row.low)
            return row.type;
    // Not reached by a roll of 0 or more while the last row's low is 0.
    return rows[N - 1].type;
}

// Rolled with r(30): type 14 takes 18 to 29, or 12 chances in 30, and type 103 only the roll of 0.
constexpr band_row orc_band[] = {{18, 14}, {9, 52}, {7, 186}, {5, 54}, {3, 112}, {2, 40}, {1, 45}, {0, 103}};
constexpr band_row undead_band[] = {{10, 25}, {7, 51}, {4, 107}, {1, 108}, {0, 13}};
constexpr band_row elf_fighter_band[] = {{5, 263}, {4, 264}, {3, 265}, {2, 268}, {1, 266}, {0, 269}};
// Rolled with r(208): the first two rows get 48 chances each, the last four just one each.
constexpr band_row elf_knight_band[] = {{160, 263}, {112, 264}, {80, 265}, {52, 266}, {36, 269}, {20, 268},
                                        {4, 267},   {3, 271},   {2, 272},  {1, 273},  {0, 274}};
constexpr band_row elf_priest_band[] = {{13, 263}, {10, 264}, {7, 269}, {6, 266}, {5, 267},
                                        {4, 268},  {3, 271},  {2, 272}, {1, 273}, {0, 274}};
constexpr band_row kobold_band[] = {{5, 36}, {1, 58}, {0, 53}};
// A roll below 24 cannot reach the first seven rows; the remaining eight then share it evenly,
// three chances each.
constexpr band_row draconian_band[] = {{36, 321}, {34, 326}, {32, 322}, {30, 324}, {28, 325},
                                       {26, 327}, {24, 323}, {21, 315}, {18, 316}, {15, 313},
                                       {12, 319}, {9, 320},  {6, 317},  {3, 314},  {0, 318}};

// Both draws are always made and the later one overrides the earlier. Type 112 comes up 5 times in
// 35, type 54 6 times and type 14 24 times.
int orc_follower() {
    int type = 14;
    if (one_chance_in(5))
        type = 54;
    if (one_chance_in(7))
        type = 112;
    return type;
}

int pandemonium_lord_follower() {
    if (one_chance_in(7))
        return pick_weighted_of_list(50, 37, 10, 356);
    // Drawn only after the first chance fails, so it comes to 6/7 of 1/6, again one in seven.
    if (one_chance_in(6))
        return pick_weighted_of_list(50, 23, 40, 49, 10, 370);
    const int demon_class = pick_weighted_of_list(50, 1, 20, 2, 10, 3);
    // There is no fourth class of demon: a greater demon serves.
    return random_demon_type(std::min(demon_class, 2));
}

}  // namespace

monster_band band_for_type(int leader_type, int power, int level_type) {
    monster_band band = conditional_band(leader_type, power, level_type);
    if (band.band < 0)
        band = plain_band(leader_type);
    // Keeps the count within what the header promises, whichever table it came from.
    band.count = std::clamp(band.count, 0, max_band_followers);
    // Clears the number along with the count, so testing either one tells a caller there is no
    // band.
    if (band.count == 0)
        band.band = 0;
    return band;
}

int band_member_type(int band, int power) {
    switch (band) {
    case 1: return 36;
    case 2: return orc_follower();
    case 3: case 12: return from_ranges(orc_band, r(30));
    case 4: return 10;
    case 5: return 72;
    case 6: return 76;
    case 7: return 50;
    // Power is tested first, so at 21 or less nothing is drawn and the follower is type 20.
    case 8: return power > 21 && one_chance_in(4) ? 102 : 20;
    case 9: return 73;
    case 10: return 9;
    case 11: return one_chance_in(4) ? 110 : 109;
    case 13: return 115;
    case 16: return 138;
    case 17: return 2;
    case 18: return 133;
    case 19: return 140;
    case 20: return one_chance_in(3) ? 30 : 40;
    case 21: return 134;
    // The roll size belongs to the table: changing the rows of undead_band shifts the odds unless
    // this 13 changes too. The same holds for the other from_ranges calls.
    case 22: return from_ranges(undead_band, r(13));
    case 23: return coinflip() ? 225 : 226;
    case 24: return 221;
    case 25: return coinflip() ? 23 : 49;
    case 26: return coinflip() ? 227 : 228;
    case 27: return from_ranges(elf_fighter_band, r(11));
    case 28: return from_ranges(elf_knight_band, r(208));
    case 29: return from_ranges(elf_priest_band, r(16));
    case 30: return from_ranges(kobold_band, r(13));
    case 31: return 161;
    case 32: return 150;
    case 33: return 151;
    case 34: return 152;
    case 35: return 153;
    case 36: return 155;
    case 37: return coinflip() ? 156 : 13;
    case 38: return 168;
    case 39: return 157;
    case 40: return 394;
    case 41: return 158;
    case 42: return 396;
    case 43: return 181;
    case 44: return 399;
    // From power 24 the roll reaches 36 and opens the whole table; below that it stops at 23.
    case 45: return from_ranges(draconian_band, r(power >= 24 ? 37 : 24));
    case 46: return pandemonium_lord_follower();
    // -1 is not a monster type, so the caller must test for it before using the result.
    default: return -1;
    }
}
