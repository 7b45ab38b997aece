/*
 * Draws a random monster type by rejection: uniform draws are filtered by a rarity test, then
 * accepted or refused by a weighted roll. The public function settles the power first, since both
 * the choice between the abyss and place searches and the level window depend on it. A failed
 * search comes back as MONS_PROGRAM_BUG, with the settled power still written to out_power.
 */
#include "monsters/monster_type_choice.h"

#include <algorithm>

#include "world/level_state.h"
#include "core/place.h"
#include "core/random.h"
#include "monsters/monster_rarity.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

constexpr int abyss_power = 51;
constexpr int dungeon_cap = 27;
constexpr int power_cap = 30;
constexpr int level_window = 5;

// Now and then a level holds something a little deeper.
int dungeon_level_bump(int power) {
    if (one_chance_in(10)) {
        const int bump = random2avg(9, 2);
        // A bump of 6 adds 2; one of 4 or less adds nothing.
        if (bump > 4)
            power += bump - 4;
    }
    return power;
}

// Lingering long on a level calls up deeper monsters.
bool deeper_monster_roll(int power, int turns_on_level) {
    // At power 5 more than 815 turns are needed before the roll is made; from power 12 the limit
    // is negative, so turns no longer hold it back.
    return 1400 - 117 * power < turns_on_level && one_chance_in(5000);
}

int adjust_dungeon_power(int power, int turns_on_level, int player_depth) {
    // Power 51 must come through unchanged because the caller compares it with abyss_power
    // afterwards; being above dungeon_cap, it skips the steps below too.
    if (power != abyss_power && one_chance_in(4))
        power = random2(power);
    if (power <= dungeon_cap) {
        if (player_depth != 0)
            power = dungeon_level_bump(power);
        if (deeper_monster_roll(power, turns_on_level))
            power += random2(12);
        power = std::min(power, dungeon_cap);
    }
    return power;
}

// The first type of one pass's draws that passes the test; -1 when the draws run out.
template <typename Test>
int draw_type(Test test) {
    for (int draw = 0; draw < type_draws_per_pass; ++draw) {
        const int type = random2(NUM_MONSTERS);
        if (test(type))
            return type;
    }
    return -1;
}

int choose_abyss_type() {
    for (int pass = 0; pass < type_choice_passes; ++pass) {
        const int type = draw_type(is_abyss_monster);
        // A pass without a single hit ends the search at once instead of being repeated up to
        // 10000 times.
        if (type < 0)
            return MONS_PROGRAM_BUG;
        if (abyss_rarity(type) >= random2avg(100, 2) || one_chance_in(100))
            return type;
    }
    return MONS_PROGRAM_BUG;
}

int choose_place_type(const level_id& place, int power) {
    for (int pass = 0; pass < type_choice_passes; ++pass) {
        const int type = draw_type([&](int t) { return monster_rarity_at(t, place) != 0; });
        if (type < 0)
            return MONS_PROGRAM_BUG;
        const int level = monster_level_at(type, place);
        if (power < level - level_window || power > level + level_window)
            continue;
        // Distance from the power costs its square: rarity 50 three levels off rolls as 41, and
        // rarity 10 four levels off as -6, which cannot pass.
        const int miss = level - power;
        if (monster_rarity_at(type, place) - miss * miss >= random2avg(100, 2))
            return type;
    }
    return MONS_PROGRAM_BUG;
}

}  // namespace

int choose_random_monster_type(const level_id& place, int power, int& out_power, int turns_on_level,
                               int player_depth) {
    // Set early so that the labyrinth return reports the power it was given.
    out_power = power;
    if (place.level_type == LEVEL_LABYRINTH)
        return MONS_PROGRAM_BUG;
    if (place.branch == BRANCH_DUNGEON)
        power = adjust_dungeon_power(power, turns_on_level, player_depth);
    int type;
    if (power == abyss_power || is_abyss_or_pandemonium_level(place.level_type)) {
        type = choose_abyss_type();
    } else {
        // Capped only after the abyss test, which a power of 51 would otherwise fail.
        power = std::min(power, power_cap);
        type = choose_place_type(place, power);
    }
    out_power = power;
    return type;
}

int choose_random_monster_type(const level_id& place, int power, int& out_power) {
    return choose_random_monster_type(place, power, out_power, current_level.turns_on_level, you.depth);
}
