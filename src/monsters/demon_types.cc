/*
 * Picks a demon by weight within a class: one random number is matched against the rows from the
 * top of the range down, and the name found is turned into a monster type.
 */
#include "monsters/demon_types.h"

#include <span>

#include "core/random.h"
#include "monsters/monster_species.h"

namespace {

struct weighted_name {
    const char* name;
    int weight;
};

// The first row takes the highest values of the draw.
constexpr weighted_name lesser_demons[] = {
    {"imp", 10}, {"white imp", 9}, {"lemure", 9}, {"ufetubus", 9},
    {"manes", 9}, {"midge", 9}, {"shadow imp", 5},
};
constexpr weighted_name common_demons[] = {
    {"neqoxec", 580}, {"orange demon", 580}, {"hellwing", 580}, {"smoke demon", 580},
    {"ynoxinul", 580}, {"red devil", 158}, {"hellion", 79}, {"rotting devil", 79},
    {"tormentor", 79}, {"reaper", 79}, {"soul eater", 79}, {"hairy devil", 79},
    {"ice devil", 79}, {"blue devil", 79}, {"beast", 79}, {"iron devil", 79},
    {"sun demon", 50}, {"shadow imp", 50},
};
constexpr weighted_name greater_demons[] = {
    {"Cacodemon", 131}, {"Balrug", 131}, {"Blue Death", 131}, {"Green Death", 131},
    {"Executioner", 131}, {"Fiend", 100}, {"Ice Fiend", 90}, {"Shadow Fiend", 81},
    {"Pit Fiend", 74},
};

// The total must equal the sum of the weights, or some rows get the wrong share. With 60 for the
// lesser demons, a roll of 50 to 59 is an imp, 41 to 49 a white imp, and 0 to 4 the last row, the
// shadow imp.
int pick(std::span<const weighted_name> rows, int total) {
    int r = random2(total);
    for (const weighted_name& row : rows) {
        const int floor = total - row.weight;
        if (r >= floor)
            return monster_type_by_name(row.name, true);
        total = floor;
    }
    return 0;
}

}  // namespace

int random_demon_type(int demon_class) {
    switch (demon_class) {
    case 0: return pick(lesser_demons, 60);
    case 1: return pick(common_demons, 3948);
    case 2: return pick(greater_demons, 1000);
    default: return 0;
    }
}
