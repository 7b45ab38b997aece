#include "monsters/monster_bands.h"

#include <algorithm>

#include "core/branch.h"
#include "core/random.h"
#include "monsters/monster_family_pickers.h"
#include "player/player.h"

namespace {

int r(int n) { return random2(n); }

// Leaders whose band needs more than their type.
monster_band conditional_band(int type, int power, int level_type) {
    switch (type) {
    case 2: case 376:  // centaur, centaur warrior
        return power >= 10 && one_chance_in(3) ? monster_band{17, 2 + r(4)} : monster_band{};
    case 14:  // orc
        return coinflip() ? monster_band{} : monster_band{2, 2 + r(3)};
    case 28:  // cyclops
        return one_chance_in(5) || you.branch == BRANCH_SHOALS ? monster_band{36, 2 + r(3)} : monster_band{};
    case 53:  // kobold demonologist
        return coinflip() ? monster_band{30, 3 + r(6)} : monster_band{};
    case 58:  // big kobold
        return power >= 4 ? monster_band{1, 2 + r(6)} : monster_band{};
    case 133: case 377:  // yaktaur, yaktaur captain
        return coinflip() ? monster_band{18, 2 + r(3)} : monster_band{};
    case 227:  // hellwing
        return coinflip() ? monster_band{26, 1 + r(4)} : monster_band{};
    case 230:  // Executioner
        return coinflip() ? monster_band{25, 1 + r(3)} : monster_band{};
    case 264:
        return coinflip() ? monster_band{27, 3 + r(4)} : monster_band{};
    case 265:
        return coinflip() ? monster_band{28, 3 + r(4)} : monster_band{};
    case 270:
        return coinflip() ? monster_band{29, 3 + r(4)} : monster_band{};
    default:
        break;
    }
    if (type >= 313 && type <= 320)  // coloured draconians
        return power >= 19 && one_chance_in(3) && level_type == 0 ? monster_band{45, random_range(2, 4)}
                                                                  : monster_band{};
    if (type >= 321 && type <= 327)  // draconian classes
        return power >= 21 && level_type == 0 ? monster_band{45, random_range(3, 6)} : monster_band{};
    return {-1, 0};
}

monster_band plain_band(int type) {
    switch (type) {
    case 9: return {10, 1 + r(3)};
    case 10: return {4, 2 + r(4)};
    case 52: return {2, 2 + r(3)};
    case 20: return {8, 2 + r(4)};
    case 50: return {7, 2 + r(4)};
    case 55: return {3, 3 + r(4)};
    case 262: { const int first = 5 + r(5); return {3, first + 3 + r(4)}; }
    case 72: return {5, 2 + r(4)};
    case 73: return {9, 2 + r(3)};
    case 76: return {6, 2 + r(4)};
    case 109: case 309: return {11, 4 + r(4)};
    case 110: case 294: case 363: return {22, 4 + r(4)};
    case 113: return {12, 4 + r(4)};
    case 115: return {13, coinflip() ? 3 : 2};
    case 134: return {21, 2 + r(4)};
    case 138: return {16, 2 + r(4)};
    case 140: return {19, 4 + r(5)};
    case 142: return {20, 4 + r(4)};
    case 150: return {32, 2 + r(4)};
    case 151: return {33, 4 + r(6)};
    case 152: return {34, 4 + r(6)};
    case 153: return {35, 3 + r(4)};
    case 155: return {36, 3 + r(5)};
    case 156: return {37, 2 + r(3)};
    case 157: return {39, 1 + r(3)};
    case 158: return {41, 1 + r(3)};
    case 168: return {38, 3 + r(3)};
    case 181: return {43, 2 + r(3)};
    case 233: return {23, 2 + r(3)};
    case 234: return {24, 1 + r(3)};
    case 260: case 261: return {31, 3 + r(4)};
    case 310: return {21, 3 + r(3)};
    case 329: { const int first = random_range(3, 6); return {45, first + random_range(3, 6) + 2}; }
    case 394: return {40, 1 + r(3)};
    case 396: return {42, 2 + r(3)};
    case 399: return {44, 2 + r(3)};
    case 401: return {46, random_range(1, 3)};
    default: return {};
    }
}

// r(n) mapped from the top down: the first entry takes the highest values.
struct band_row {
    int low;  // lowest r of this entry
    int type;
};

template <std::size_t N>
int from_ranges(const band_row (&rows)[N], int roll) {
    for (const band_row& row : rows)
        if (roll >= row.low)
            return row.type;
    return rows[N - 1].type;
}

constexpr band_row orc_band[] = {{18, 14}, {9, 52}, {7, 186}, {5, 54}, {3, 112}, {2, 40}, {1, 45}, {0, 103}};
constexpr band_row undead_band[] = {{10, 25}, {7, 51}, {4, 107}, {1, 108}, {0, 13}};
constexpr band_row elf_fighter_band[] = {{5, 263}, {4, 264}, {3, 265}, {2, 268}, {1, 266}, {0, 269}};
constexpr band_row elf_knight_band[] = {{160, 263}, {112, 264}, {80, 265}, {52, 266}, {36, 269}, {20, 268},
                                        {4, 267},   {3, 271},   {2, 272},  {1, 273},  {0, 274}};
constexpr band_row elf_priest_band[] = {{13, 263}, {10, 264}, {7, 269}, {6, 266}, {5, 267},
                                        {4, 268},  {3, 271},  {2, 272}, {1, 273}, {0, 274}};
constexpr band_row kobold_band[] = {{5, 36}, {1, 58}, {0, 53}};
constexpr band_row draconian_band[] = {{36, 321}, {34, 326}, {32, 322}, {30, 324}, {28, 325},
                                       {26, 327}, {24, 323}, {21, 315}, {18, 316}, {15, 313},
                                       {12, 319}, {9, 320},  {6, 317},  {3, 314},  {0, 318}};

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
    band.count = std::clamp(band.count, 0, max_band_followers);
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
    case 45: return from_ranges(draconian_band, r(power >= 24 ? 37 : 24));
    case 46: return pandemonium_lord_follower();
    default: return -1;
    }
}
