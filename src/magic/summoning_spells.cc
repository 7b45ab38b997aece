/*
 * Turns spell power or piety into rolls for the number, kind and attitude of creatures, then asks
 * summon_near_player for them one at a time. The small choosers at the top map a random number to
 * a monster type. Where the outcome matters, the returned slot goes through summon_placed before
 * an arrival is counted or announced, or the monster's record is touched. Only the berserker is
 * changed after it arrives, when its rage and its stay are lengthened.
 */
#include "magic/summoning_spells.h"

#include <algorithm>
#include <initializer_list>

#include "core/number_helpers.h"
#include "core/random.h"
#include "magic/stat_loss.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_placement.h"
#include "monsters/monster_setup.h"
#include "names/god_names.h"
#include "player/player_checks.h"
#include "player/player_rot.h"
#include "player/stat_modify.h"
#include "religion/god_queries.h"
#include "ui/message.h"
#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Draws 0 to 13. The values 7, 11, 12 and 13 have no case of their own, so giant ants come 4 times
// in 14, killer bees twice and each other kind once.
int swarm_type() {
    switch (random2(14)) {
    case 0: case 1: return MONS_KILLER_BEE;
    case 2: return MONS_SCORPION;
    case 3: return MONS_WORM;
    case 4: return MONS_GIANT_MOSQUITO;
    case 5: return MONS_GIANT_BEETLE;
    case 6: return MONS_GIANT_BLOWFLY;
    case 8: return MONS_WOLF_SPIDER;
    case 9: return MONS_BUTTERFLY;
    case 10: return MONS_YELLOW_WASP;
    default: return MONS_GIANT_ANT;
    }
}

// Null means the type has no message of its own, which cast_summon_creature takes as the sign of a
// demon that may turn hostile. Adding a case here therefore also removes that risk for the type.
const char* creature_message(int type) {
    switch (type) {
    case MONS_IMP: return "A beastly little devil appears in a puff of flame.";
    case MONS_ANGEL: return "You open a gate to the realm of Zin!";
    case MONS_ICE_BEAST: return "A chill wind blows around you.";
    case MONS_WHITE_IMP: return "A beastly little devil appears in a puff of frigid air.";
    case MONS_SHADOW_IMP: return "A shadowy apparition takes form in the air.";
    case MONS_DAEVA: return "You are momentarily dazzled by a brilliant golden light.";
    default: return nullptr;
    }
}

// Out of 25 draws, 4 give a freezing wraith, 5 a spectral warrior and 16 a plain wraith.
int wraith_type() {
    const int c = random2(25);
    if (c < 4)
        return MONS_FREEZING_WRAITH;
    if (c < 9)
        return MONS_SPECTRAL_WARRIOR;
    return MONS_WRAITH;
}

// A follower of the death god with enough favour may be spared the sickness.
bool spared_by_kikubaaqudgha() {
    // The die is rolled only when religion, penance and piety all pass. Piety 100 is spared on
    // rolls 0 to 100, so 101 times in 200; from 199 up it is certain.
    return you.religion == GOD_KIKUBAAQUDGHA && !player_under_penance() && you.piety >= piety_for_power(3) &&
           random2(200) <= you.piety;
}

bool among(int value, std::initializer_list<int> values) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

// c is both the choice and the price paid by cast_summon_small_mammals. A small budget reaches
// only the low numbers: below 9 there are just bats and rats, green rats begin at 24 and orange
// rats need 37, 73 or 74.
int small_mammal_type(int c) {
    if (among(c, {9, 11, 13, 15, 17, 19}) || (c >= 51 && c <= 56))
        return coinflip() ? MONS_QUOKKA : MONS_GREY_RAT;
    if ((c >= 24 && c <= 26) || (c >= 62 && c <= 64))
        return MONS_GREEN_RAT;
    if (among(c, {37, 73, 74}))
        return MONS_ORANGE_RAT;
    return coinflip() ? MONS_GIANT_BAT : MONS_RAT;
}

// Each band includes its upper limit: favour 120 still brings a bear, 121 an ogre, and giants
// start at 181.
int berserker_type(int favour) {
    if (favour <= 120)
        return coinflip() ? MONS_BLACK_BEAR : MONS_GRIZZLY_BEAR;
    if (favour <= 150)
        return one_chance_in(3) ? MONS_TWO_HEADED_OGRE : MONS_OGRE;
    if (favour <= 180) {
        const int c = random2(8);
        // Of the eight draws, one is a deep troll, two are iron, two are rock and three are plain
        // trolls.
        return c == 0 ? MONS_DEEP_TROLL : c <= 2 ? MONS_IRON_TROLL : c <= 4 ? MONS_ROCK_TROLL : MONS_TROLL;
    }
    return coinflip() ? MONS_HILL_GIANT : MONS_STONE_GIANT;
}

// The berserk rage and the summoning both last half again as long as the rage would.
void stretch_to_berserk_duration(monsters& monster) {
    monster_enchantment rage = monster_get_enchantment(monster, ench_berserk, 0);
    // A record of another kind means the monster has no such enchantment, so there is nothing to
    // stretch.
    if (rage.kind != ench_berserk)
        return;
    // A rage of 20 becomes 30. The multiplication comes first so that odd durations lose only the
    // last half.
    const int duration = rage.duration * 3 / 2;
    rage.duration = rage.maximum_duration = duration;
    monster_update_enchantment(monster, rage);
    monster_enchantment summoning = monster_get_enchantment(monster, ench_abjuration, 0);
    if (summoning.kind != ench_abjuration)
        return;
    // The summoning takes the rage's new length outright, whatever its own was before.
    summoning.duration = summoning.maximum_duration = duration;
    monster_update_enchantment(monster, summoning);
}

constexpr int beast_table[] = {
    MONS_BUMBLEBEE, MONS_WAR_DOG,     MONS_SHEEP,        MONS_YAK,          MONS_HOG,          MONS_SOLDIER_ANT,
    MONS_WOLF,      MONS_GRIZZLY_BEAR, MONS_POLAR_BEAR,  MONS_BLACK_BEAR,   MONS_GIANT_SNAIL,  MONS_BORING_BEETLE,
    MONS_GILA_MONSTER, MONS_KOMODO_DRAGON, MONS_SPINY_FROG, MONS_HOUND,
};

// The range comes from the table's size, so a new entry needs no other change; each entry is
// equally likely.
int random_beast() { return beast_table[random2(static_cast<int>(std::size(beast_table)))]; }

}  // namespace

bool cast_summon_swarm(int power, bool force_hostile, bool god_gift) {
    // At power 100 the raw sum runs from 2 to 14 before diminishing_value brings it down.
    const int count = diminishing_value(random2(power) / 10 + random2(power) / 25 + 2, 2, 2, 6, 8);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        const int type = swarm_type();
        int behaviour = beh_hostile;
        // A god's gift outranks force_hostile. Otherwise each insect rolls for itself: at power 20
        // it is friendly 12 times in 20, and at power 8 or less it can't be, since the roll stops
        // at 7.
        if (god_gift)
            behaviour = beh_god_gift;
        else if (!force_hostile && random2(power) >= 8)
            behaviour = beh_friendly;
        const int slot = summon_near_player(type, 3, behaviour, FOE_PLAYER);
        any |= summon_placed(slot);
    }
    return any;
}

int cast_summon_creature(int power, int type, bool god_gift) {
    // Reaches the cap of 6 when the roll is 16 or more, so power 16 and below always stays under
    // it.
    const int degree = std::min(6, random2(power) / 4 + 2);
    int behaviour = god_gift ? beh_god_gift : beh_friendly;
    if (const char* message = creature_message(type)) {
        mpr(message);
    } else {
        mpr("A demon appears!");
        // This roll can turn even a god's gift hostile. Power 4 or less always fails it; at power
        // 40 it fails one time in 10. The messages come before the placement, so they are heard
        // even if no cell is found.
        if (random2(power) <= 3) {
            mpr("It doesn't look very happy.");
            behaviour = beh_hostile;
        }
    }
    const int slot = summon_near_player(type, degree, behaviour, FOE_PLAYER);
    return summon_placed(slot) ? slot : -1;
}

void cast_summon_scorpions(int power) {
    const int count = diminishing_value(random2(power) / 10 + random2(power) / 10 + 1, 2, 2, 6, 8);
    for (int i = 0; i < count; ++i) {
        const bool friendly = random2(power) > 3;
        // The attitude is rolled before placement, but only a scorpion that arrives is announced.
        if (summon_placed(summon_near_player(MONS_SCORPION, 3, friendly ? beh_friendly : beh_hostile)))
            mpr(friendly ? "A scorpion appears." : "A scorpion appears. It doesn't look very happy.");
    }
}

void cast_summon_horrible_things(int power) {
    const int first = random2(power) / 10;
    const int second = random2(power) / 10;
    int things = first + second + 2;
    // One casting in three costs a point of intelligence, forced so that sustain abilities gives
    // no help. If the stat is already 0, lose_stat returns false and the call ends before anything
    // is summoned.
    if (one_chance_in(3) && !lose_stat(STAT_INTELLIGENCE, 1, true)) {
        mpr("Your call goes unanswered.");
        return;
    }
    things = diminishing_value(things, 2, 2, 6, -1);
    int monstrosities = 0;
    // Each monstrosity replaces two abominations, at most twice. Requiring more than two leaves at
    // least one abomination: 5 things can become two monstrosities and one abomination.
    while (things > 2 && monstrosities <= 1 && one_chance_in(3)) {
        things -= 2;
        ++monstrosities;
    }
    things = std::min(things, 8);
    monstrosities = std::min(monstrosities, 8);
    for (int i = 0; i < monstrosities; ++i)
        summon_near_player(MONS_TENTACLED_MONSTROSITY, 6, beh_friendly);
    for (int i = 0; i < things; ++i)
        summon_near_player(MONS_LARGE_ABOMINATION, 6, beh_friendly);
    mpr(monstrosities + things > 1 ? "Some Things answered your call!" : "Some Thing answered your call!");
}

void cast_summon_wraiths(int power) {
    const int count = diminishing_value(random2(power) / 30 + random2(power) / 30 + 1, 2, 2, 6, 8);
    mpr("You call on the undead to aid you!");
    for (int i = 0; i < count; ++i) {
        const int type = wraith_type();
        // Rolled for each arrival on its own, so one casting can bring both friends and enemies.
        const bool friendly = random2(power) > 5;
        if (summon_placed(summon_near_player(type, 5, friendly ? beh_friendly : beh_hostile)))
            mpr(friendly ? "An insubstantial figure forms in the air." : "You sense a hostile presence.");
    }
    // The sickness, 25 to 74, doesn't depend on how many wraiths came, or whether any did. The
    // god's roll is made only for a living player.
    if (you.undead_state == 0 && !spared_by_kikubaaqudgha())
        sicken_player(25 + random2(50));
}

void cast_summon_small_mammals(int power) {
    // Power 50 allows 3 animals, and 80 or more the full 5; even the weakest casting tries for
    // one.
    const int count = std::max(1, std::min(power / 16, 5));
    int budget = power + 1;
    // The budget falls by at least one a draw, so cells that hold no more end the loop too.
    for (int made = 0; budget > 0 && made < count;) {
        const int c = random2(budget);
        made += summon_placed(summon_near_player(small_mammal_type(c), 3, beh_friendly));
        // c is below the budget, so the cost never takes it under 0. At power 50 the budget is 51;
        // a draw of 24 brings a green rat and leaves 26, while a draw of 50 spends everything at
        // once. A failed placement still pays but isn't counted as made.
        budget -= c + 1;
    }
}

void summon_berserker() {
    // Piety shifts by up to 29 either way, so piety 100 can reach 129 and draw an ogre.
    const int favour = you.piety + random2(30) - random2(30);
    const int degree = std::min(6, random2(favour) / 4 + 2);
    const int slot = summon_near_player(berserker_type(favour), degree, beh_god_gift, FOE_PLAYER);
    // The slot may index the monster array only once it is known to hold a creature.
    if (!summon_placed(slot))
        return;
    monsters& monster = current_level.mons[slot];
    // The rage must exist before it can be stretched, so this call has to come first.
    monster.become_berserk(false);
    stretch_to_berserk_duration(monster);
}

void summon_beasts(int power) {
    int budget = power + 1;
    const bool all_alike = coinflip();
    const int first = random_beast();
    // Counted by tries, not arrivals, so that a level with no room left still ends the loop.
    for (int made = 0; budget >= 0 && made < 8; ++made) {
        const int type = made == 0 || all_alike ? first : random_beast();
        const int cost = 3 * monster_type_hit_dice_or_zero(type);
        // The first two tries skip this price check. Later, with 10 left, a beast of 7 hit dice
        // costs 21 and ends the summoning, while one of 6 costs 18, still comes and overdraws the
        // budget, which stops the loop.
        if (made >= 2 && cost >= 2 * budget)
            break;
        budget -= cost;
        // Five of the possible rolls are hostile: one in 10 at power 50, and certain at power 5 or
        // less.
        const bool hostile = random2(power) <= 4;
        summon_near_player(type, 4, hostile ? beh_hostile : beh_friendly);
    }
}
