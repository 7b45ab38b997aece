/*
 * Decides with one random roll whether a monster becomes aware of the player.
 * monster_notices_player settles the fixed cases first, then traces two rays into a noticing_lines
 * record, from which both the perception and the stealth score are worked out. Unless quiet is
 * set, a check may also exercise the player's stealth skill, so repeating one is not free of
 * effects.
 */
#include "view/monster_noticing.h"

#include <algorithm>
#include <array>

#include "world/cloud.h"
#include "world/level_state.h"
#include "core/random.h"
#include "game/turn_stealth.h"
#include "world/monster.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_senses.h"
#include "world/monster_species.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skills.h"
#include "names/species.h"
#include "world/terrain_features.h"
#include "view/line_of_sight.h"
#include "view/ray_set.h"

namespace {

struct bonus_row {
    int base, full, step, multiplier;
};
// Rows are indexed by kind of concealment and must stay in rising order of base, because
// stealth_against stops at the first row the skill does not reach.
constexpr std::array<bonus_row, 3> bonus_rows = {{{4, 8, 2, 4}, {6, 12, 3, 4}, {8, 10, 1, 5}}};

// Longer than any ray between two cells in sight.
constexpr int max_ray_steps = 40;
constexpr int holiness_natural = 1;
constexpr int holiness_undead = 2;
constexpr int holiness_demonic = 3;

bool cell_opaque(const hex_pos& p) {
    return inside_array_margin(p, 0) && feature_is_opaque(current_level.feature_grid(p));
}

void trace_line_one(noticing_lines& lines, const hex_pos& from, const hex_pos& player) {
    hex_ray ray;
    lines.line_one = find_hex_ray(from, player, false, ray, true, false);
    // Without a clear ray, background keeps its starting 1, which looks just like a wall right
    // behind the player. Readers therefore have to test line_one before trusting it.
    if (!lines.line_one)
        return;
    for (int i = 0; i < max_ray_steps && !(ray.pos == player); ++i) {
        if (inside_array_margin(ray.pos, 0) && cloud_is_opaque(current_level.cloud_grid(ray.pos)))
            lines.smoke = true;
        ray.advance();
    }
    // Continues the same ray past the player, starting from where the loop above stopped. Two
    // clear cells followed by a wall give a background of 3.
    while (true) {
        ray.advance();
        if (!inside_array_margin(ray.pos, 0) || cell_opaque(ray.pos))
            break;
        if (++lines.background > 5)
            break;
    }
}

void trace_line_two(noticing_lines& lines, const hex_pos& from, const hex_pos& player) {
    hex_ray ray;
    find_hex_ray(from, player, true, ray, true, true);
    for (int i = 0; i < max_ray_steps && !(ray.pos == player); ++i) {
        // cover is overwritten at each step, so it ends up describing the last cell before the
        // player, while wall_between remembers any opaque cell on the way.
        lines.cover = cell_opaque(ray.pos);
        lines.wall_between = lines.wall_between || lines.cover;
        ray.advance();
    }
}

// A factor in tenths that grows as the monster's wandering target nears the player: 13 adds 30
// percent when the target is the player's own cell.
int wander_factor(const monsters& monster) {
    const int d = hex_distance(monster.target_x, monster.target_y, you.grid_pos.x, you.grid_pos.y);
    return d == 0 ? 13 : d <= 2 ? 12 : d <= 5 ? 11 : 10;
}

int background_factor(int background) {
    if (background <= 1)
        return 9;
    if (background <= 3)
        return 10;
    return background == 4 ? 11 : 12;
}

int stealth_against(const monsters& monster, bool quiet, const noticing_lines& lines) {
    int s = current_stealth;
    const int k = you.skills[SKILL_STEALTH];
    const int a = species_stealth_factor(you.species);
    const bool may_practise = !quiet && !(monster.flags & MF_BATTY);
    const std::array<bool, 3> condition = {lines.cover, lines.background == 1, you.held_still};
    const std::array<int, 3> practice_chance = {12, 24, 24};
    for (int kind = 0; kind < 3; ++kind) {
        if (k < bonus_rows[static_cast<std::size_t>(kind)].base)
            break;
        s += stealth_bonus(k, a, kind, condition[static_cast<std::size_t>(kind)]);
        if (may_practise && condition[static_cast<std::size_t>(kind)] &&
            one_chance_in(practice_chance[static_cast<std::size_t>(kind)]))
            exercise_skill(SKILL_STEALTH, 1);
    }
    return s;
}

}  // namespace

// With skill 10, factor 15 and kind 0, the skill is 6 above the base. Without cover the result is
// -6 * 2 = -12; with cover, 6 * 2 * 4 + 8 = 56 is added, giving 44. The species factor then scales
// by fifteenths, so 15 changes nothing.
int stealth_bonus(int k, int a, int kind, bool condition) {
    if (kind < 0 || kind > 2)
        return 0;
    const bonus_row& row = bonus_rows[static_cast<std::size_t>(kind)];
    if (k < row.base)
        return 0;
    int r = -(k - row.base) * row.step;
    if (condition)
        r += (k - row.base) * row.step * row.multiplier + row.full;
    return r * a / 15;
}

noticing_lines trace_noticing_lines(const monsters& monster) {
    precompute_rays();
    noticing_lines lines;
    const hex_pos from(monster.pos());
    const hex_pos player(you.grid_pos);
    trace_line_one(lines, from, player);
    trace_line_two(lines, from, player);
    return lines;
}

int monster_perception(const monsters& monster, int strength, const noticing_lines& lines) {
    int p = 4 * monster_type_intelligence(monster.type) + monster.hit_dice + 10;
    if (monster_has_keen_senses(monster))
        p += 5;
    if (monster.behaviour == BEH_WANDER) {
        if (monster.foe == FOE_PLAYER)
            p = p * 14 / 10;
        p = p * wander_factor(monster) / 10;
    }
    if (monster.behaviour == BEH_SLEEP && monster_holiness(monster) == holiness_natural &&
        monster_has_enchantment(monster, ench_wary))
        p = p * 7 / 10;
    // Distance is neutral at 5 and stops counting at 9: a score of 30 becomes 38 at distance 1,
    // stays 30 at 5 and falls to 22 at 9 or more.
    const int d = std::min(9, hex_distance(monster.pos(), you.grid_pos));
    p = p * (20 - d) / 15;
    if (strength != 10)
        p = p * strength / 10;
    // A monster that cannot see the player keeps a fifth of its score, and glow, walls, smoke and
    // background no longer matter.
    if (!monster_sees_invisible_player(monster) || !lines.line_one) {
        p /= 5;
    } else {
        if (you.is_glowing())
            p *= 2;
        if (lines.wall_between)
            p = p * 17 / 20;
        if (lines.smoke)
            p /= 2;
        p = p * background_factor(lines.background) / 10;
    }
    return std::max(p, 0);
}

bool monster_notices_player(monsters& monster, int strength, bool quiet) {
    // The order of these exits matters: enchanted sleep wins even over a berserk player.
    if (monster_has_enchantment(monster, ench_sleep))
        return false;
    if (you.duration[DURATION_BERSERK] > 0)
        return true;
    const int holiness = monster_holiness(monster);
    if (you.duration[DURATION_REPEL_UNDEAD] > 0 && (holiness == holiness_undead || holiness == holiness_demonic))
        return true;
    const noticing_lines lines = trace_noticing_lines(monster);
    const int p = monster_perception(monster, strength, lines);
    int s = current_stealth;
    if (lines.line_one && monster_sees_invisible_player(monster))
        s = stealth_against(monster, quiet, lines);
    // The comparison includes equality, so a perception of 0 can still succeed. With stealth 50
    // and perception 9, rolls 0 to 9 notice, which is 10 in 50.
    return random2(s) <= p;
}
