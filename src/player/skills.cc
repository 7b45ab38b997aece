// The skill-point model: exercising skills, level gains, the tie order, best skill and titles.
#include "player/skills.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/random.h"
#include "describe/tutorial.h"
#include "player/hit_points.h"
#include "player/magic_points.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "player/skill_table.h"
#include "names/species.h"
#include "records/notes.h"
#include "ui/message.h"
#include "player/player_title_line.h"
#include "player/stat_bonus.h"
#include "player/stat_modify.h"

namespace {

constexpr int spell_school_first = SKILL_CONJURATIONS;
constexpr int spell_school_last = SKILL_DIVINATIONS;

int level_of(int skill) { return you.skills[skill]; }

bool is_magic_skill(int skill) { return skill > 24; }
bool is_element(int skill) { return skill >= SKILL_FIRE_MAGIC && skill <= SKILL_EARTH_MAGIC; }

// Only a partner with a higher level helps, since a skill is never above itself. Each such pair
// rolls separately, so skill 6, which is in two pairs, can gain twice. Stealth gets its roll
// without any partner.
int cross_training_bonus(int sk) {
    static constexpr int pairs[5][2] = {{1, 2}, {4, 6}, {6, 7}, {4, 5}, {8, 12}};
    int bonus = 0;
    if (sk < 13)
        for (const auto& pair : pairs)
            if ((pair[0] == sk || pair[1] == sk) &&
                (level_of(pair[0]) > level_of(sk) || level_of(pair[1]) > level_of(sk)))
                bonus += random2(3);
    if (sk == SKILL_STEALTH)
        bonus += random2(3);
    return bonus;
}

// The rolls that may make a magic exercise fail, in their order; true when it goes on.
bool magic_exercise_goes_on(int sk) {
    if (is_element(sk)) {
        bool higher = false;
        for (int e = SKILL_FIRE_MAGIC; e <= SKILL_EARTH_MAGIC; ++e)
            higher = higher || level_of(e) > level_of(sk);
        if (higher && one_chance_in(3))
            return false;
        // The elements pair up as fire with ice and air with earth, which relies on each pair
        // having consecutive numbers. When the partner is higher, the exercise passes the roll
        // above 2 times in 3 and this one 1 time in 3, so 2 in 9 overall.
        const int pair_first = sk <= SKILL_ICE_MAGIC ? SKILL_FIRE_MAGIC : SKILL_AIR_MAGIC;
        if ((level_of(pair_first) > level_of(sk) || level_of(pair_first + 1) > level_of(sk)) &&
            !one_chance_in(3))
            return false;
    }
    // The count starts at 1 for the skill itself, so three higher schools are needed before this
    // roll applies: count 4 fails 1 time in 6, count 5 1 time in 5.
    int count = 1;
    for (int school = spell_school_first; school <= spell_school_last; ++school)
        if (level_of(school) > level_of(sk))
            ++count;
    return !(count >= 4 && one_chance_in(10 - count));
}

// The stat that scales the first points of a level-0 skill below Invocations.
int first_points_stat(int sk) {
    if (sk <= SKILL_STAVES || sk == SKILL_ARMOUR)
        return you.strength;
    if (sk <= SKILL_UNARMED_COMBAT)
        return you.dex;
    return you.intel;
}

void announce_skill_level(int sk, int level) {
    if (level == MAX_SKILL_LEVEL)
        mpr_fmt_channel(MSGCH_INTRINSIC_GAIN, "You have mastered %s!", skill_name(sk));
    else if (level == 1)
        mpr_fmt_channel(MSGCH_INTRINSIC_GAIN, "You have gained %s skill!", skill_name(sk));
    else
        mpr_fmt_channel(MSGCH_INTRINSIC_GAIN, "Your %s skill increases to level %d!",
                        skill_name(sk), level);
}

void announce_stealth_level(int level) {
    if (level == 4)
        mpr("You now peek stealthily around corners.", MSGCH_INTRINSIC_GAIN);
    else if (level == 6)
        mpr("You now try to blend in with adjacent walls.", MSGCH_INTRINSIC_GAIN);
    else if (level == 8)
        mpr("You are now very still and quiet when resting.", MSGCH_INTRINSIC_GAIN);
}

void recompute_after_skill_level(int sk) {
    if (sk == SKILL_FIGHTING)
        recalc_max_hit_points();
    if (sk == SKILL_SPELLCASTING || sk == SKILL_INVOCATIONS)
        recalc_max_magic_points();
    if (sk == SKILL_DODGING || sk == SKILL_ARMOUR)
        you.redraw_evasion = true;
    // While a transformation lasts, a level in any skill redraws the armour class.
    if (sk == SKILL_ARMOUR || sk == SKILL_SHIELDS || sk == SKILL_ICE_MAGIC ||
        sk == SKILL_EARTH_MAGIC || you.duration[DURATION_TRANSFORMATION] > 0)
        you.redraw_armour_class = true;
}

// old_best must be taken before the level rises. The level and then the tie order are stored
// before best_skill is asked below, because it reads both.
void gain_skill_level(int sk, int old_best) {
    const int level = ++you.skills[sk];
    record_note(note_record(nk_skill_level, sk, level));
    announce_skill_level(sk, level);
    tutorial_event(24);
    // Skills already at the new level count as ahead, so the newcomer sorts behind them: with
    // others at 5, 5 and 8, a skill reaching 5 gets order 3.
    int ahead = 0;
    for (int other = 0; other <= SKILL_EVOCATIONS; ++other)
        if (other != sk && skill_is_used(other) && level_of(other) >= level)
            ++ahead;
    you.skill_order[sk] = static_cast<unsigned char>(ahead);
    recompute_after_skill_level(sk);
    if (sk == SKILL_SPELLCASTING && level == 1 && best_skill(25, 37) == SKILL_SPELLCASTING)
        mpr("You're starting to get the hang of this magic thing.");
    if (sk == SKILL_STEALTH)
        announce_stealth_level(level);
    // The title can change when another skill becomes best or when the best one itself reaches a
    // new rank.
    if (best_skill(0, 39) != old_best || old_best == sk)
        player_title_line(you.name_text(), player_title());
}

// Aptitude scales the threshold: 250 points at aptitude 80 become 200.
unsigned int next_level_points(int sk) {
    const unsigned int aptitude =
        static_cast<unsigned int>(species_skill_aptitude(sk, you.species));
    return skill_points_needed(level_of(sk) + 2) * aptitude / 100;
}

}  // namespace

// a is the cost level and b the skill level. For a 12 and b 10: c is 11, stays 11 after * 3 / 3,
// gains 8 + 5 + 2 to reach 26, becomes 26 * 7 / 5 = 36, then gains 1 + 2 for 39. Each division
// truncates, so the order of the steps matters.
int skill_exercise_cost(int a, int b) {
    int c = b + 1;
    if (b > 9)
        c = c * (b - 7) / 3;
    for (const int step : {4, 7, 10, 13, 16})
        if (a > step)
            c += a - step;
    if (a > 10)
        c = c * (a - 5) / 5;
    for (const int step : {7, 9, 11, 13, 15})
        if (b > step)
            c += (step - 5) / 2;
    return std::min(c, 250);
}

int exercise_skill_once(int sk) {
    const int old_best = best_skill(0, 39);
    int cost = skill_exercise_cost(you.skill_cost_level, level_of(sk));
    int base = 1;
    int bonus = cross_training_bonus(sk);
    int fraction = 0;

    if (is_magic_skill(sk)) {
        // The discount on magic fades without a jump: half below cost level 5, 10/20 at 5, 15/20
        // at 10 and the full cost from 15 on.
        if (you.skill_cost_level < 5)
            cost /= 2;
        else if (you.skill_cost_level < 15)
            cost = cost * (you.skill_cost_level + 5) / 20;
        // Nothing has been changed yet, so a failed roll costs no experience.
        if (!magic_exercise_goes_on(sk))
            return 0;
    }

    // Too little experience buys a part of the exercise in tenths: with 30 left and a cost of 40,
    // fraction is 7, cost 28, base 0 and a bonus of 2 becomes 1, for a gain of 17 instead of 30.
    // fraction stays below 10 here.
    if (cost > you.exp_available) {
        // cost is at least 1 here, as the experience is never below 0.
        fraction = you.exp_available * 10 / cost;
        cost = cost * fraction / 10;
        base = base * fraction / 10;
        if (base == 0)
            bonus = bonus * fraction / 10;
    }
    cost -= random2(5);
    // The random discount never makes a real gain free; the cost is 0 only when nothing is gained.
    if (cost <= 0)
        cost = base > 0 || fraction > 0 || bonus > 0 ? 1 : 0;

    int gain = (base + bonus) * 10 + fraction;
    // With a gain of 10, a stat of 14 gives 14 and a stat of 3 counts as 5 and gives 5. A gain of
    // 1 can truncate to 0, which the next test turns into no exercise at all.
    if (level_of(sk) == 0 && sk <= SKILL_POISON_MAGIC)
        gain = gain * std::max(first_points_stat(sk), 5) / 10;
    if (gain <= 0)
        return 0;

    you.skill_points[sk] += static_cast<unsigned int>(gain);
    you.total_skill_points += gain;
    you.exp_available = std::max(you.exp_available - cost, 0);
    // The cost level rises by at most one step per exercise, and the total must be updated before
    // the test.
    if (you.skill_cost_level < MAX_SKILL_LEVEL &&
        you.total_skill_points >= skill_cost_level_threshold(you.skill_cost_level + 1))
        ++you.skill_cost_level;
    you.redraw_experience = true;

    // Points equal to the threshold are not enough, and one exercise raises the skill by one level
    // at most.
    if (you.skill_points[sk] > next_level_points(sk))
        gain_skill_level(sk, old_best);
    return gain;
}

int exercise_skill(int skill, int times) {
    if (!skill_is_used(skill))
        return 0;
    int gained = 0;
    for (int i = 0; i < times; ++i) {
        // Tested on every pass, since each exercise may spend the last experience or reach the top
        // level.
        if (you.exp_available < 1 || level_of(skill) > MAX_SKILL_LEVEL - 1)
            break;
        if (you.practise_skill[skill] || one_chance_in(4))
            gained += exercise_skill_once(skill);
    }
    return gained;
}

// Rebuilds both values from the skill points alone. The sum is taken in a wider type and capped at
// 2000000000 so that it fits an int.
void recalc_skill_cost_level() {
    long long total = 0;
    for (int skill = 0; skill <= SKILL_EVOCATIONS; ++skill)
        total += you.skill_points[skill];
    you.total_skill_points = static_cast<int>(std::min<long long>(total, 2000000000));
    you.skill_cost_level = 1;
    for (int n = 2; n <= MAX_SKILL_LEVEL; ++n)
        if (you.total_skill_points >= skill_cost_level_threshold(n))
            you.skill_cost_level = n;
}

// Among skills of equal level the one with more points for its aptitude comes first: 200 points at
// aptitude 50 rate 400, ahead of 300 at aptitude 100. Equal ratios go to the higher number, so no
// two skills of one level share an order.
void init_skill_order() {
    // An aptitude of 0 (no character is made of such a species) counts as 100.
    auto ratio = [](int skill) {
        const int aptitude = species_skill_aptitude(skill, you.species);
        return you.skill_points[skill] * 100u / static_cast<unsigned int>(aptitude > 0 ? aptitude : 100);
    };
    for (int i = 0; i < NUM_SKILLS; ++i) {
        if (!skill_is_used(i)) {
            // Above every real rank, as at most 39 others can be ahead.
            you.skill_order[i] = 100;
            continue;
        }
        int ahead = 0;
        for (int j = 0; j <= SKILL_EVOCATIONS; ++j)
            if (j != i && skill_is_used(j) && level_of(j) == level_of(i) &&
                (ratio(j) > ratio(i) || (ratio(j) == ratio(i) && j > i)))
                ++ahead;
        you.skill_order[i] = static_cast<unsigned char>(ahead);
    }
}

int best_skill(int first, int last, int excluded) {
    int best = 0;
    int best_level = 0;
    // Larger than an unsigned char can hold, so a level-0 skill can still be chosen.
    int best_order = 1000;
    for (int skill = std::max(first, 0); skill <= std::min(last, 39); ++skill) {
        if (skill == excluded || !skill_is_used(skill))
            continue;
        if (level_of(skill) > best_level ||
            (level_of(skill) == best_level && you.skill_order[skill] < best_order)) {
            best = skill;
            best_level = level_of(skill);
            best_order = you.skill_order[skill];
        }
    }
    return best;
}

namespace {

int title_rank(int level) {
    if (level < 8)
        return 1;
    if (level < 15)
        return 2;
    if (level < 21)
        return 3;
    if (level < 27)
        return 4;
    return 5;
}

// The "%s" of a title filled with the species name, at most 79 characters as the buffer holds.
std::string fill_title(const std::string& title, int sk, int species) {
    const std::string::size_type at = title.find("%s");
    if (at == std::string::npos)
        return title;
    // A title that begins with the species takes the adjective form, except for Necromancy.
    const bool adjective = at == 0 && sk != SKILL_NECROMANCY;
    std::string filled = title.substr(0, at) + species_name(species, 1, true, adjective) +
                         title.substr(at + 2);
    return filled.substr(0, 79);
}

}  // namespace

std::string skill_title(int sk, int level, int species, int strength, int dexterity, int god) {
    if (!skill_is_used(sk))
        return "Adventurer";
    if (species == -1)
        species = you.species;
    if (strength == -1)
        strength = base_stat(STAT_STRENGTH);
    if (dexterity == -1)
        dexterity = base_stat(STAT_DEXTERITY);
    if (god == -1)
        god = you.religion;

    // Only the table row switches to the second title set, at equal stats too; sk itself is kept
    // for fill_title.
    int row = sk;
    if (sk == SKILL_UNARMED_COMBAT && dexterity >= strength)
        row = SKILL_UNARMED_SECOND_TITLES;
    else if (sk == SKILL_INVOCATIONS && god == 0)
        return "Godless";
    const char* title = skill_title_text(row, title_rank(level));
    if (!title)
        return "Invalid Title";
    return fill_title(title, sk, species);
}

std::string player_title() {
    const int best = best_skill(0, 39);
    return skill_title(best, level_of(best));
}

// A tie gives false, so when two skills share the top level neither is highest. best_skill would
// settle that by the tie order.
bool is_highest_skill(int skill) {
    if (skill < 0 || skill >= NUM_SKILLS)
        return false;
    for (int other = 0; other <= SKILL_EVOCATIONS; ++other)
        if (other != skill && you.skills[other] >= you.skills[skill])
            return false;
    return true;
}
