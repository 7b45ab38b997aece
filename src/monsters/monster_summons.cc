/*
 * Turns a monster's summoning spell into creatures placed near the caster. monster_summon_spell
 * finds the spell's row in a table, and cast_row combines that row's count, type chooser and
 * degree; drakes go by a path of their own, as one draw can change the whole batch. Both paths end
 * in summon_for, which gives each creature the caster's foe and a behaviour to match its side.
 * Where abjuration applies and abjure_if_useful reports true, the cast ends with nothing summoned.
 * The order of random draws is kept deliberately, so counts, types and the abjuration test should
 * not be reordered.
 */
#include "monsters/monster_summons.h"

#include <algorithm>
#include <vector>

#include "core/random.h"
#include "monsters/monster_family_pickers.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_effects.h"
#include "monsters/monster_spell_sets.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"

namespace {

constexpr int spell_summon_mushrooms = 222;
// Serves both as a chooser's answer for nothing to summon, which the loops skip, and as a plain
// argument to the placement call.
constexpr int no_type = MONS_PROGRAM_BUG;
constexpr int holiness_undead = 2;
constexpr int undead_draw_span = 241;
constexpr int longest_degree = 6;

// Whether a spell may give way to abjuration, and when: before the count is drawn, or (as the
// group loop does) after it.
enum class abjure_rule { never, before_count, after_count };

// What one spell summons. The functions take the caster's hit dice. For after_count rows
// monster_summon_group sets the degree itself, by degree_hd5.
struct summon_row {
    int spell;
    abjure_rule abjure;
    int (*count)(int hd);
    summon_type_chooser chooser;
    int (*degree)(int hd);
};

int capped_degree(int base) { return std::min(base, longest_degree); }
// Integer division: 12 hit dice give 12 / 5 + 2 = 4, and from 20 on the cap of 6 holds.
int degree_hd5(int hd) { return capped_degree(hd / 5 + 2); }
int degree_hd10(int hd) { return capped_degree(hd / 10 + 2); }
int degree_3(int) { return 3; }
int degree_4(int) { return 4; }
int degree_5(int) { return 5; }

// base (drawn by the caller first) + random2 (span): the sum's draws in their order.
int plus_random(int base, int span) { return base + random2(span); }

int count_one(int) { return 1; }
int count_mammals(int) { return random2(4) + 1; }
// With 10 hit dice, 0 to 2 plus 3 plus 2: 5 to 7 creatures.
int count_vampire_mammals(int hd) { return random2(3) + 3 + hd / 5; }
int count_horrible(int) { return random_range(3, 5); }
int count_wraiths(int) { return random_range(3, 6); }
// The first draw is an argument, so it is finished before plus_random makes the second; two draws
// in one sum would have no fixed order. With 10 hit dice, 1 to 3 plus 0 to 2.
int count_imps(int hd) { return plus_random(random2(3) + 1, hd / 5 + 1); }
int count_demons(int hd) { return plus_random(random2(2) + 1, hd / 10 + 1); }
// Below 10 hit dice the span is 1, so exactly one comes; 25 hit dice give 1 to 3.
int count_greater_demons(int hd) { return random2(hd / 10 + 1) + 1; }
int count_shadows(int hd) { return plus_random(random2(4) + 1, hd / 7 + 1); }
int count_rakshasas(int) { return coinflip() ? 2 : 3; }
int count_ufetubi(int hd) { return plus_random(random2(2) + 2, hd / 5 + 1); }
int count_undead(int hd) { return plus_random(random2(2) + 2, hd / 4 + 1); }
int count_mushrooms(int hd) { return plus_random(random2(2) + 1, hd / 4 + 1); }

// A bat one time in three, otherwise one of four rats, each one time in six overall. A rat costs a
// second draw.
int small_mammal() {
    constexpr int rats[] = {MONS_ORANGE_RAT, MONS_GREEN_RAT, MONS_GREY_RAT, MONS_RAT};
    if (one_chance_in(3))
        return MONS_GIANT_BAT;
    return rats[random2(4)];
}
int horrible_thing() { return one_chance_in(4) ? MONS_TENTACLED_MONSTROSITY : MONS_LARGE_ABOMINATION; }
int wraith() {
    constexpr int wraiths[] = {MONS_WRAITH, MONS_FREEZING_WRAITH, MONS_SHADOW_WRAITH};
    return wraiths[random2(3)];
}
// Undead types lie among the first 241, so the draws end.
int undead() {
    // Drawing again until the type is undead keeps the undead types equally likely, at a varying
    // number of draws.
    int type = random2(undead_draw_span);
    while (monster_type_holiness(type) != holiness_undead)
        type = random2(undead_draw_span);
    return type;
}
int lesser_demon() { return random_demon_type(0); }
int common_demon() { return random_demon_type(1); }
int greater_demon() { return random_demon_type(2); }
// Draws nothing here: it passes on a request in place of a chosen type.
int random_creature() { return random_monster_request; }
int ice_beast() { return MONS_ICE_BEAST; }
int rakshasa() { return MONS_ILLUSORY_RAKSHASA; }
int ufetubus() { return MONS_UFETUBUS; }
int beast() { return MONS_BEAST; }
int mushroom() { return MONS_WANDERING_MUSHROOM; }

// The count of a group row is drawn first: the group loop abjures only once it has it.
constexpr summon_row summon_rows[] = {
    // spell                           abjure                    count                  chooser          degree
    {SPELL_SUMMON_SMALL_MAMMALS,  abjure_rule::never,        count_mammals,         small_mammal,    degree_5},
    {SPELL_VAMPIRE_SUMMON,        abjure_rule::never,        count_vampire_mammals, small_mammal,    degree_5},
    {SPELL_SUMMON_HORRIBLE_THINGS, abjure_rule::after_count, count_horrible,        horrible_thing,  degree_hd5},
    {SPELL_SUMMON_WRAITHS,        abjure_rule::after_count,  count_wraiths,         wraith,          degree_hd5},
    {SPELL_SUMMON_UNDEAD,         abjure_rule::after_count,  count_undead,          undead,          degree_hd5},
    {SPELL_SUMMON_ICE_BEAST,      abjure_rule::never,        count_one,             ice_beast,       degree_5},
    {SPELL_CALL_IMP,              abjure_rule::never,        count_imps,            lesser_demon,    degree_hd5},
    {SPELL_SUMMON_DEMON,          abjure_rule::before_count, count_demons,          common_demon,    degree_hd10},
    {SPELL_SUMMON_GREATER_DEMON,  abjure_rule::before_count, count_greater_demons,  greater_demon,   degree_hd10},
    {SPELL_SHADOW_CREATURES,      abjure_rule::before_count, count_shadows,         random_creature, degree_5},
    {SPELL_RAKSHASA_SUMMON,       abjure_rule::never,        count_rakshasas,       rakshasa,        degree_3},
    {SPELL_SUMMON_UFETUBUS,       abjure_rule::never,        count_ufetubi,         ufetubus,        degree_hd5},
    {SPELL_SUMMON_BEAST,          abjure_rule::never,        count_one,             beast,           degree_4},
    {spell_summon_mushrooms,      abjure_rule::before_count, count_mushrooms,       mushroom,        degree_hd5},
};

// One creature near the caster with the caster's foe; what the placement reports decides
// (the slot, or -1 with nothing placed).
int summon_for(const monsters& caster, int type, int degree) {
    return summon_monster_near(type, degree, summon_behaviour(caster), caster.x, caster.y, caster.foe, no_type,
                               false, false, false);
}

// Null when no row has the spell, which monster_summon_spell reports as false.
const summon_row* find_row(int spell) {
    for (const summon_row& row : summon_rows)
        if (row.spell == spell)
            return &row;
    return nullptr;
}

// Each creature is placed before the next type is drawn, so the draws of choosing and placing
// alternate. A no_type answer still uses up one of the count.
void summon_each(const monsters& caster, summon_type_chooser chooser, int count, int degree) {
    for (int i = 0; i < count; ++i) {
        const int type = chooser();
        if (type != no_type)
            summon_for(caster, type, degree);
    }
}

// Drakes, unless a dragon turns up among the draws: then one beast of the dragon class alone.
std::vector<int> drake_types(int count) {
    std::vector<int> types;
    for (int i = 0; i < count; ++i) {
        const int type = random_dragon_type(0);
        // A dragon discards the drakes drawn so far and ends the drawing: with a count of 4 and a
        // dragon second, the last two draws are never made.
        if (type == MONS_DRAGON)
            return {random_dragon_type(2)};
        types.push_back(type);
    }
    return types;
}

void summon_drakes(monsters& caster, bool near_player) {
    if (abjure_if_useful(caster, near_player))
        return;
    const int hd = caster.hit_dice;
    const int count = plus_random(random2(3) + 1, hd / 5 + 1);
    // The whole list is drawn before the first placement, since a late dragon replaces everything
    // before it.
    for (int type : drake_types(count))
        if (type != no_type)
            summon_for(caster, type, degree_hd10(hd));
}

void cast_row(monsters& caster, const summon_row& row, bool near_player) {
    const int hd = caster.hit_dice;
    if (row.abjure == abjure_rule::after_count) {
        // The count is an argument, so it is drawn even when the group call then abjures instead.
        monster_summon_group(caster, near_player, row.chooser, row.count(hd));
        return;
    }
    // Abjuring here leaves the count undrawn.
    if (row.abjure == abjure_rule::before_count && abjure_if_useful(caster, near_player))
        return;
    const int count = row.count(hd);
    summon_each(caster, row.chooser, count, row.degree(hd));
}

}  // namespace

int summon_behaviour(const monsters& caster) {
    if (monster_is_friendly(caster))
        return beh_friendly;
    return monster_is_indifferent(caster) ? beh_indifferent : beh_hostile;
}

// The caller has already drawn the count; near_player matters only to the abjuration test.
void monster_summon_group(monsters& caster, bool near_player, summon_type_chooser chooser, int count) {
    if (abjure_if_useful(caster, near_player))
        return;
    summon_each(caster, chooser, count, degree_hd5(caster.hit_dice));
}

// True means the spell was handled here, even if the caster abjured instead or nothing was placed.
bool monster_summon_spell(monsters& caster, int spell, bool near_player) {
    if (spell == SPELL_SUMMON_DRAKES) {
        summon_drakes(caster, near_player);
        return true;
    }
    const summon_row* row = find_row(spell);
    if (!row)
        return false;
    cast_row(caster, *row, near_player);
    return true;
}
