/*
 * Turns experience into hit dice, hit points and, for some types, a change into a stronger type.
 * monster_gain_experience adds the amount and calls monster_level_up while the table's next
 * threshold is met; that raises the hit dice first and then lets monster_upgrade_type look for a
 * row matching the new number. Experience 0 means not yet set, so it is filled in from the hit
 * dice before anything is added.
 */
#include "monsters/monster_experience.h"

#include <algorithm>
#include <limits>

#include "core/random.h"
#include "world/monster.h"
#include "monsters/monster_messages.h"
#include "monsters/monster_queries.h"
#include "world/monster_species.h"
#include "monsters/monster_speed.h"
#include "monsters/monster_stats.h"

namespace {

// Each step is 60% of the previous total plus 9, held between 22 and 2000. From 15 the step would
// be 18, so 22 applies and entry 2 is 37; entry 3 adds 31 and is 68.
constexpr std::array<unsigned, MAX_MONSTER_HIT_DICE + 1> build_exp_table() {
    std::array<unsigned, MAX_MONSTER_HIT_DICE + 1> table{};
    table[1] = 15;
    for (int i = 2; i <= MAX_MONSTER_HIT_DICE; ++i)
        table[i] = table[i - 1] + std::min(std::max((table[i - 1] * 300 + 4500) / 500, 22u), 2000u);
    return table;
}

// hit dice 27 is the top: never an index past the table.
bool next_level_reached(const monsters& monster) {
    return monster.hit_dice < MAX_MONSTER_HIT_DICE &&
           monster.experience >= monster_exp_table[std::max(0, monster.hit_dice) + 1];
}

}  // namespace

constexpr std::array<unsigned, MAX_MONSTER_HIT_DICE + 1> monster_exp_table = build_exp_table();
// The cap of 2000 applies from entry 12 on, so entry 27 is 5514 + 15 * 2000 = 35514.
static_assert(monster_exp_table[12] == 5514 && monster_exp_table[27] == 35514);

// Row order matters where a type repeats: 266 tries 267 at 500 in 1000 first, and 268 gets its
// turn if that fails and its hit dice match too.
constexpr std::array<monster_upgrade, NUM_MONSTER_UPGRADES> monster_upgrades = {{
    {14, 52, 1000, true},   {52, 55, 1000, true},   {55, 262, 1000, true},  {112, 113, 1000, true},
    {54, 103, 1000, true},  {36, 58, 1000, true},   {20, 102, 1000, true},  {177, 0, 1000, true},
    {11, 10, 1000, true},   {2, 376, 1000, true},   {133, 377, 1000, true}, {161, 261, 1000, true},
    {260, 368, 1000, true}, {263, 264, 1000, true}, {264, 265, 1000, true}, {266, 267, 500, true},
    {266, 268, 1000, true}, {269, 270, 1000, true},
}};

void init_monster_experience(monsters& monster) {
    if (!monster.is_alive() || monster.experience != 0)
        return;
    monster.hit_dice = std::max(1, monster.hit_dice);
    monster.experience = monster_exp_table[std::min(monster.hit_dice, MAX_MONSTER_HIT_DICE)];
}

void monster_gain_experience(monsters& monster, unsigned amount) {
    if (!monster.is_alive())
        return;
    init_monster_experience(monster);
    // An amount that would overflow the unsigned total is dropped whole, not capped.
    if (monster.hit_dice >= MAX_MONSTER_HIT_DICE || monster_holiness(monster) != MH_NATURAL ||
        amount > std::numeric_limits<unsigned>::max() - monster.experience)
        return;
    monster.experience += amount;
    // Copied before levelling so that the message is about the monster as the player knew it, even
    // if its type changes.
    const monsters before = monster;
    int levels = 0;
    while (levels < 2 && next_level_reached(monster) && monster_level_up(monster))
        ++levels;
    if (levels > 0)
        monster_text_message(before, monster_type_intelligence(monster.type) > 2 ? " looks more experienced."
                                                                                : " looks stronger.");
    // Excess left after two levels is cut to halfway to the next one. At 5 hit dice that is (196 +
    // 322) / 2 = 259, so the next level still has to be earned.
    if (next_level_reached(monster))
        monster.experience = (monster_exp_table[monster.hit_dice] + monster_exp_table[monster.hit_dice + 1]) / 2;
}

bool monster_level_up(monsters& monster) {
    if (monster.hit_dice >= MAX_MONSTER_HIT_DICE)
        return false;
    ++monster.hit_dice;
    if (monster.max_hit_points <= 999) {
        // The hit dice are already the new number here. Going from 3 to 4 with 40 maximum hit
        // points gives 40 / 8 plus 0 to 4, so 5 to 9.
        const int share = monster.hit_dice <= 3 ? monster.max_hit_points / 4 : monster.max_hit_points / 8;
        const int gain = std::clamp(share + random2(5), 3, 25);
        monster.max_hit_points += gain;
        monster.hit_points = std::min(monster.hit_points + gain, monster.max_hit_points);
    }
    monster_upgrade_type(monster);
    return true;
}

const monster_upgrade* find_upgrade(int type, int hit_dice) {
    for (const monster_upgrade& upgrade : monster_upgrades)
        if (upgrade.from == type && monster_type_hit_dice(upgrade.to) == hit_dice && random2(1000) < upgrade.chance)
            return &upgrade;
    return nullptr;
}

bool monster_upgrade_type(monsters& monster) {
    const monster_upgrade* upgrade = find_upgrade(monster.type, monster.hit_dice);
    if (!upgrade)
        return false;
    const monster_type_record& old_record = monster_record_or_fallback(monster.type);
    monster.type = upgrade->to;
    const monster_type_record& new_record = monster_record_or_fallback(monster.type);
    // A scratch monster of the new type, rolled to supply its typical values; it is not placed on
    // the level.
    monsters grown;
    grown.type = monster.type;
    grown.number = MONS_PROGRAM_BUG;
    init_monster_stats(grown);
    monster.colour = grown.colour;
    monster.speed = grown.speed;
    monster.spells = grown.spells;
    monster_recompute_speed(monster);
    // Adding the difference between the two type records keeps whatever this monster had above or
    // below its old type.
    monster.armour_class += new_record.armour_class - old_record.armour_class;
    monster.evasion += new_record.evasion - old_record.evasion;
    // Hit points are raised to the new type's roll but not lowered. With 20 of 30 and a roll of 42
    // the monster ends at 32 of 42, so its wounds of 10 remain.
    if (upgrade->adjust_hit_points && monster.max_hit_points < grown.max_hit_points) {
        monster.hit_points += grown.max_hit_points - monster.max_hit_points;
        monster.max_hit_points = grown.max_hit_points;
        monster.hit_points = std::min(monster.hit_points, monster.max_hit_points);
    }
    return true;
}
