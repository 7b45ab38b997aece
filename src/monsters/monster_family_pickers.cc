#include "monsters/monster_family_pickers.h"

#include <span>

#include "core/random.h"
#include "world/monster_species.h"

namespace {

struct weighted_type {
    int weight;
    int type;
};

// The first type listed takes the highest values of r.
int pick_from_top(std::span<const weighted_type> rows, int r) {
    int bound = 0;
    for (const weighted_type& row : rows)
        bound += row.weight;
    for (const weighted_type& row : rows) {
        bound -= row.weight;
        if (r >= bound)
            return row.type;
    }
    return rows.back().type;
}

constexpr int total_weight(std::span<const weighted_type> rows) {
    int total = 0;
    for (const weighted_type& row : rows)
        total += row.weight;
    return total;
}

int pick(std::span<const weighted_type> rows) { return pick_from_top(rows, random2(total_weight(rows))); }

// imp, white imp, lemure, ufetubus, manes, midge, shadow imp
constexpr weighted_type lesser_demons[] = {{10, 8}, {9, 220}, {9, 221}, {9, 222}, {9, 223}, {9, 224}, {5, 237}};
constexpr weighted_type common_demons[] = {
    {580, 225}, {580, 226}, {580, 227}, {580, 228}, {580, 229},  // neqoxec .. ynoxinul
    {158, 3},                                                     // red devil
    {79, 80}, {79, 81}, {79, 82}, {79, 83}, {79, 84},             // hellion .. soul eater
    {79, 85}, {79, 86}, {79, 87}, {79, 88}, {79, 89},             // hairy devil .. iron devil
    {50, 236}, {50, 237},                                         // sun demon, shadow imp
};
constexpr weighted_type greater_demons[] = {
    {131, 234}, {131, 233}, {131, 232}, {131, 231}, {131, 230},  // Cacodemon .. Executioner
    {100, 31}, {90, 126}, {81, 127}, {74, 245},                 // Fiend, Ice, Shadow, Pit Fiend
};
static_assert(total_weight(lesser_demons) == 60);
static_assert(total_weight(common_demons) == 3948);
static_assert(total_weight(greater_demons) == 1000);

// swamp drake, komodo dragon, firedrake, death drake, dragon
constexpr weighted_type drakes[] = {{19, 172}, {21, 406}, {25, 164}, {23, 173}, {12, 29}};
// yellow, black, pale, green, purple, red, white
constexpr weighted_type draconians[] = {{9, 315}, {10, 313}, {10, 320}, {10, 316}, {10, 317}, {10, 318}, {11, 319}};
constexpr weighted_type dragons[] = {
    {9, 122}, {10, 148}, {10, 132}, {10, 122}, {10, 101},  // mottled, lindwurm, storm, mottled, steam
    {10, 29}, {10, 75}, {10, 171}, {11, 165},              // dragon, ice, swamp, shadow
};
static_assert(total_weight(drakes) == 100 && total_weight(draconians) == 70 && total_weight(dragons) == 90);


}  // namespace

int random_demon_type(int demon_class) {
    switch (demon_class) {
    case 0:
        return pick(lesser_demons);
    case 1:
        return pick(common_demons);
    case 2:
        return pick(greater_demons);
    default:
        return 0;
    }
}

int random_dragon_type(int dragon_class) {
    switch (dragon_class) {
    case 0:
        return pick(drakes);
    case 1:
        return pick(draconians);
    case 2:
        return pick(dragons);
    default:
        return MONS_PROGRAM_BUG;
    }
}

int random_ascent_monster_type() {
    if (one_chance_in(11))
        return MONS_PANDEMONIUM_LORD;
    const int r = random2(276);
    if (r >= 185)
        return 220 + random2(15);
    if (r >= 105)
        return 80 + random2(10);
    if (r >= 79)
        return 73;   // hell hound
    if (r >= 55)
        return 49;   // large abomination
    if (r >= 34)
        return 23;   // small abomination
    if (r >= 14)
        return 3;    // red devil
    return 245;      // Pit Fiend
}
