// The monster set of a Pandemonium region (or a new Abyss area) and single monsters drawn from it.
#include "levelgen/pandemonium_monsters.h"

#include <array>

#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_rarity.h"

namespace {

constexpr int set_size = 10;
using monster_set = std::array<int, set_size>;

// A repeated type in a row weighs more, as entries are drawn uniformly: 23 fills three of the ten
// places for lord 251, so it comes up 3 times in 10.
struct lord_set {
    int lord;
    monster_set entries;
};

constexpr std::array<lord_set, 4> lord_sets = {{
    {251, {23, 23, 23, 49, 225, 224, 225, 232, 233, 221}},     // Mnoleg
    {252, {227, 228, 228, 229, 231, 232, 228, 227, 220, 227}},  // Lom Lobon
    {253, {68, 23, 226, 226, 225, 221, 226, 229, 233, 233}},    // Cerebov
    {254, {107, 107, 108, 220, 234, 227, 228, 230, 230, 230}},  // Gloorx Vloq
}};

constexpr int hostile_placement = 11;
constexpr int no_god = 250;
// Most draws for a type outside the set; past it the set's own draw stands.
constexpr int any_type_draw_limit = 10000;

// Looks at the monsters now on the level, so a lord must be placed before the set is chosen.
const lord_set* lord_on_level() {
    for (const monsters& m : current_level.mons)
        for (const lord_set& row : lord_sets)
            if (m.type == row.lord)
                return &row;
    return nullptr;
}

int random_set_entry() {
    const int r = random2(17);
    // Of 17 values, 0 to 9 give 220 to 229 and 10 to 14 give 220 to 224 again, so those five are
    // twice as likely; 12 gives 222. 15 and 16 give 23 and 49.
    int type = r <= 9 ? 220 + r : r <= 14 ? 220 + (r - 10) : r == 15 ? 23 : 49;
    // Each roll from here on replaces the type before it, so the last one to succeed wins and
    // their order sets the odds.
    if (one_chance_in(10))
        type = 80 + random2(10);
    if (one_chance_in(30))
        type = 3;
    if (one_chance_in(30))
        type = 8;
    if (one_chance_in(20))
        type = 235 + random2(5);
    return type;
}

monster_set random_set() {
    monster_set set;
    for (int& entry : set)
        entry = random_set_entry();
    // Only entries 7 to 9 can be replaced by the stronger rolls; 0 to 6 stay as drawn.
    if (one_chance_in(8))
        set[7] = 230 + random2(5);
    if (one_chance_in(5))
        set[8] = 230 + random2(5);
    if (one_chance_in(3))
        set[9] = 230 + random2(5);
    // Each of the four has its own chance in 10 and picks one of entries 7 to 9, so a later one
    // may overwrite an earlier one.
    for (int fiend : {31, 126, 127, 245})
        if (one_chance_in(10))
            set[7 + random2(3)] = fiend;
    return set;
}

// Draws from 0 to 438 until a type qualifies, which keeps the qualifying types equally likely. The
// limit guarantees an end.
int draw_any_pandemonium_type(int fallback) {
    for (int draw = 0; draw < any_type_draw_limit; ++draw) {
        const int type = random2(439);
        if (populates_pandemonium(type))
            return type;
    }
    return fallback;
}

}  // namespace

void choose_pandemonium_monster_set() {
    const lord_set* lord = lord_on_level();
    const monster_set set = lord != nullptr ? lord->entries : random_set();
    for (int j = 0; j < set_size; ++j)
        current_level.pandemonium_monsters[j] = set[j];
}

int create_pandemonium_monster() {
    // Reads the level's stored set, so choose_pandemonium_monster_set must have filled it first.
    int type = current_level.pandemonium_monsters[random2(set_size)];
    if (one_chance_in(40))
        type = draw_any_pandemonium_type(type);
    return place_monster_at(type, hostile_placement, NO_MONSTER, false, 50, 50, LEVEL_PANDEMONIUM, PROX_ANYWHERE,
                            no_god, 0, false);
}
