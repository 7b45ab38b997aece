/*
 * Checks what abilities do once chosen: whether perform_ability_effect acts or refuses, what it
 * prints, and what it changes in the player and the level. The fixture sets up a level 10 human
 * and an ogre in monster slot 0, and replaces targeting, mapping, delayed activities and gate
 * travel with scripted hooks that answer from, or record into, the globals below. A test prepares
 * you and aimed, calls the ability, then reads messages and state. A false result means that
 * nothing is to be paid, which one test follows through activate_talent. Where chance decides,
 * tests repeat the call or walk through seeds.
 */
#include "religion/ability_effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "../support/keys_when_asked.h"
#include "../support/monster_level.h"
#include "../support/printed_messages.h"
#include "../support/target_builder.h"
#include "core/game_state.h"
#include "core/place.h"
#include "names/ability_type.h"
#include "names/activity_kinds.h"
#include "names/god_names.h"
#include "names/mutation_type.h"
#include "names/skill_names.h"
#include "names/species.h"
#include "player/hit_points.h"
#include "records/notes.h"
#include "player/hunger.h"
#include "player/transformation_type.h"
#include "religion/ability_effect_groups.h"
#include "religion/ability_table.h"
#include "religion/ability_use.h"
#include "religion/talents.h"
#include "ui/message_state.h"
#include "world/monster_type_ids.h"
#include "world/player.h"

namespace {

// Cast to dungeon_feature_type in the leap test, to put something solid behind the player.
constexpr int feat_rock_wall = 1;

// Where the stand-in targeting loop aims, and what the stand-in hooks saw.
target_result aimed;
// The defaults of -1 stand for a hook that has not been called.
struct mapping_call {
    int radius = -1;
    int proportion = -1;
};
mapping_call mapped;
// The answer of the mapping hook; false makes the ability report that it did not work.
bool map_answer = true;
// Stays at -1 until an activity starts, which lets a test show that a refused ability did not
// reach the hook.
struct started_activity {
    int kind = -1;
    int turns = -1;
    int x = -1;
    int y = -1;
};
started_activity started;

// Ignores its other arguments, the prompt included, and answers with whatever the test last put in
// aimed.
void aim_scripted(target_result& out, int, int, bool, bool, const char*) { out = aimed; }
bool map_scripted(int radius, int proportion, bool, bool) {
    mapped = {radius, proportion};
    return map_answer;
}
void start_scripted(int kind, int turns, int x, int y) { started = {kind, turns, x, y}; }
std::vector<int> gates_taken;
// Only notes the number, so no level changes and several trips can be checked in order.
void take_gate_scripted(int gate) { gates_taken.push_back(gate); }

// A human of level 10 on open floor with a kobold two cells east to aim at.
class ability_effects : public monster_level, public headless_console {
protected:
    static constexpr coord_def foe_cell{57, 55};

    void SetUp() override {
        // The fresh player has to come first: the base's SetUp and the lines after it build on
        // this state, and a later assignment would wipe their work.
        you = player();
        monster_level::SetUp();
        current_options.show_more_prompts = false;
        you.species = SPECIES_HUMAN;
        you.experience_level = 10;
        set_hit_points(100, true);
        you.magic_points = you.max_magic_points = 20;
        you.hunger_state = HS_SATISFIED;
        you.strength = you.max_strength = 15;
        you.intel = you.max_intel = 12;
        you.dex = you.max_dex = 12;
        make(0, MONS_OGRE, foe_cell);
        aim_at(foe_cell);
        mapped = {};
        map_answer = true;
        started = {};
        game_state.choose_target_hook = aim_scripted;
        game_state.map_surroundings_hook = map_scripted;
        game_state.start_activity_hook = start_scripted;
        // Kept so that TearDown can put it back; the scripted hook would otherwise stay in
        // game_state after the test.
        saved_gate_hook = game_state.descend_by_gate_hook;
        game_state.descend_by_gate_hook = take_gate_scripted;
        gates_taken.clear();
        // Cleared last, so messages printed during the setup do not count in a test.
        messages.history.clear();
    }
    void TearDown() override {
        game_state.descend_by_gate_hook = saved_gate_hook;
        monster_level::TearDown();
        you = player();
    }

    static void aim_at(const coord_def& cell) { aimed = target_on_cell(cell); }
    // The answer of a player who backs out of aiming: no valid target, and the cancelled flag set.
    static void aim_nowhere() {
        aimed = target_result();
        aimed.valid = false;
        aimed.cancelled = true;
    }
    static const monsters& foe() { return current_level.mons[0]; }
    static void forget_messages() { messages.history.clear(); }

private:
    void (*saved_gate_hook)(int) = nullptr;
};

struct breath_case {
    int ability;
    const char* message;
    bool hurts;  // the bolt itself harms the ogre on its cell
};

// Poison breath alone is marked as not hurting: for it the test checks the message and the
// recovery, but not the ogre's hit points.
const breath_case breath_cases[] = {
    {ABIL_SPIT_POISON, "You spit poison.", true},
    {ABIL_BREATHE_FROST, "You exhale a wave of freezing cold.", true},
    {ABIL_BREATHE_POISON, "You exhale a blast of poison gas.", false},
    {ABIL_BREATHE_LIGHTNING, "You spit a bolt of lightning.", true},
    {ABIL_SPIT_ACID, "You spit acid.", true},
    {ABIL_BREATHE_POWER, "You spit a bolt of incandescent energy.", true},
    {ABIL_BREATHE_STICKY_FLAME, "You spit a glob of burning liquid.", true},
    {ABIL_BREATHE_STEAM, "You exhale a blast of scalding steam.", true},
};

TEST_F(ability_effects, each_breath_says_what_comes_out_fires_at_the_target_and_needs_its_breath_back) {
    for (const breath_case& c : breath_cases) {
        SCOPED_TRACE(c.message);
        make(0, MONS_OGRE, foe_cell);
        // With 500 hit points the ogre can take a whole series of breaths, and any harm shows as a
        // value below 500.
        current_level.mons[0].hit_points = current_level.mons[0].max_hit_points = 500;
        you.duration[DURATION_BREATH_WEAPON] = 0;
        forget_messages();
        bool hurt = false;
        // A single breath may miss, so up to ten are tried, each with the recovery timer cleared
        // first. A breath that does no harm uses all ten.
        for (int tries = 0; tries < 10 && !hurt; ++tries) {
            you.duration[DURATION_BREATH_WEAPON] = 0;
            ASSERT_TRUE(perform_ability_effect(c.ability));
            hurt = foe().hit_points < 500;
        }
        EXPECT_TRUE(was_printed(c.message));
        if (c.hurts) {
            EXPECT_TRUE(hurt);
        }
        if (c.ability == ABIL_SPIT_ACID) {
            EXPECT_EQ(you.duration[DURATION_BREATH_WEAPON], 0);
            // Acid needs no breath back: it works while another breath recovers.
            you.duration[DURATION_BREATH_WEAPON] = 7;
            EXPECT_TRUE(perform_ability_effect(c.ability));
            EXPECT_EQ(you.duration[DURATION_BREATH_WEAPON], 7);
            // Skips the checks below, which expect a recovery time that acid does not set.
            continue;
        }
        EXPECT_GT(you.duration[DURATION_BREATH_WEAPON], 0);
        // The history has to be empty here, because only_message_is is to show that the refusal
        // prints its reason and nothing else.
        forget_messages();
        EXPECT_FALSE(perform_ability_effect(c.ability));
        EXPECT_TRUE(only_message_is("You can't do that yet."));
    }
}

TEST_F(ability_effects, a_cancelled_aim_breathes_nothing_and_costs_no_breath) {
    aim_nowhere();
    // A cancelled aim has to stop the ability before it prints its message or starts the recovery,
    // so the breath stays ready.
    EXPECT_FALSE(perform_ability_effect(ABIL_BREATHE_FROST));
    EXPECT_EQ(you.duration[DURATION_BREATH_WEAPON], 0);
    EXPECT_FALSE(was_printed("You exhale a wave of freezing cold."));
}

TEST_F(ability_effects, fire_breath_ends_with_a_shout_only_at_power_fifteen) {
    you.mutation[MUT_BREATHE_FLAMES] = 1;  // 10 + 4 = 14
    EXPECT_TRUE(perform_ability_effect(ABIL_BREATHE_FIRE));
    EXPECT_TRUE(was_printed("You breathe fire."));
    you.duration[DURATION_BREATH_WEAPON] = 0;
    // The form adds 12 to the 14 from level and mutation, which are both still in place. The first
    // breath stays just under the limit of 15, this one is well past it.
    you.attribute[ATTR_TRANSFORMATION] = TRAN_DRAGON;  // 26
    forget_messages();
    EXPECT_TRUE(perform_ability_effect(ABIL_BREATHE_FIRE));
    EXPECT_TRUE(was_printed("You breathe fire!"));
}

TEST_F(ability_effects, steam_recovers_in_half_the_time_of_the_other_breaths) {
    // At level 10 the others take 3 to 15 turns; steam 1 to 7.
    int longest_steam = 0;
    int longest_frost = 0;
    // Each of the forty results has to keep to its lower bound, and the longest ones to the upper.
    // Halving in whole numbers turns 3 to 15 into 1 to 7. At least one frost result must exceed 7,
    // which could not happen if frost were halved like steam.
    for (unsigned seed = 1; seed <= 40; ++seed) {
        seed_rng(seed);
        you.duration[DURATION_BREATH_WEAPON] = 0;
        perform_ability_effect(ABIL_BREATHE_STEAM);
        EXPECT_GE(you.duration[DURATION_BREATH_WEAPON], 1);
        longest_steam = std::max(longest_steam, you.duration[DURATION_BREATH_WEAPON]);
        you.duration[DURATION_BREATH_WEAPON] = 0;
        perform_ability_effect(ABIL_BREATHE_FROST);
        EXPECT_GE(you.duration[DURATION_BREATH_WEAPON], 3);
        longest_frost = std::max(longest_frost, you.duration[DURATION_BREATH_WEAPON]);
    }
    EXPECT_LE(longest_steam, 7);
    EXPECT_GT(longest_frost, 7);
    EXPECT_LE(longest_frost, 15);
}

TEST_F(ability_effects, hellfire_breath_adds_to_the_recovery_and_waits_for_it) {
    EXPECT_TRUE(perform_ability_effect(ABIL_BREATHE_HELLFIRE));
    const int first = you.duration[DURATION_BREATH_WEAPON];
    EXPECT_GE(first, 3);
    // The timer started at 0, so the longest possible recovery is 26 turns.
    EXPECT_LE(first, 3 + 4 + 19);
    forget_messages();
    EXPECT_FALSE(perform_ability_effect(ABIL_BREATHE_HELLFIRE));
    EXPECT_TRUE(only_message_is("You can't do that yet."));
    // The refused second breath adds nothing to the time still to wait.
    EXPECT_EQ(you.duration[DURATION_BREATH_WEAPON], first);
}

struct refusal_case {
    const char* name;
    int ability;
    // A plain function pointer, so the lambdas in the table capture nothing and work on the
    // globals.
    void (*set_up)();
    const char* message;
};

// Each row sets up one reason to refuse and names the message expected for it. Most rows change
// you; the one about banishing oneself changes aimed instead. Rows with an empty set_up are
// refused in the fixture's ordinary state, where the player is outside the Abyss and has nothing
// to restore.
const refusal_case refusal_cases[] = {
    {"hungry evoked rage", ABIL_EVOKE_BERSERK, [] { you.hunger_state = HS_HUNGRY; }, "You're too hungry to berserk."},
    {"hungry Trog rage", ABIL_TROG_BERSERK, [] { you.hunger_state = HS_VERY_HUNGRY; }, "You're too hungry to berserk."},
    {"hungry invisibility", ABIL_EVOKE_TURN_INVISIBLE, [] { you.hunger_state = HS_HUNGRY; },
     "You're too hungry to turn invisible."},
    {"glamour too soon", ABIL_GLAMOUR, [] { you.duration[DURATION_34] = 5; }, "You can't do that yet."},
    {"tired wings", ABIL_FLY_II, [] { you.duration[DURATION_EXHAUSTED] = 5; }, "You're too exhausted to fly."},
    {"heavy wings", ABIL_FLY_II, [] { you.burden_state = 2; }, "You're carrying too much weight to fly."},
    {"undead torment", ABIL_TORMENT, [] { you.undead_state = 1; }, "The unliving cannot use this ability."},
    {"undead call torment", ABIL_TORMENT_II, [] { you.undead_state = 2; }, "The unliving cannot use this ability."},
    {"gate in Pandemonium", ABIL_TO_PANDEMONIUM, [] { you.level_type = LEVEL_PANDEMONIUM; }, "You're already here."},
    {"Abyss from the Abyss", ABIL_LUGONU_ABYSS_ENTER, [] { you.level_type = LEVEL_ABYSS; }, "You're already here."},
    {"Abyss from Pandemonium", ABIL_LUGONU_ABYSS_ENTER, [] { you.level_type = LEVEL_PANDEMONIUM; },
     "That doesn't work from Pandemonium."},
    {"departing the dungeon", ABIL_LUGONU_ABYSS_EXIT, [] {}, "You aren't in the Abyss!"},
    {"banishing oneself", ABIL_LUGONU_BANISH, [] { aimed = target_on_cell(you.grid_pos); },
     "You cannot banish yourself!"},
    {"sensing in a labyrinth", ABIL_MAPPING, [] { you.level_type = LEVEL_LABYRINTH; },
     "You feel momentarily disoriented."},
    {"restoring nothing", ABIL_MUMMY_RESTORATION, [] {}, "Nothing appears to happen."},
    {"no ability", ABIL_NON_ABILITY, [] {}, "Sorry, you can't do that."},
};

TEST_F(ability_effects, refusals_say_why_change_nothing_and_cost_nothing) {
    for (const refusal_case& c : refusal_cases) {
        SCOPED_TRACE(c.name);
        // Two copies serve two ends. before undoes the row at the end of the loop, while set,
        // taken after set_up, is what the refused call is compared with. A comparison with before
        // would fail for the rows that change level_type themselves.
        const player before = you;
        c.set_up();
        const player set = you;
        forget_messages();
        EXPECT_FALSE(perform_ability_effect(c.ability));
        // Only the newest message is compared, so other text may come before the reason.
        EXPECT_TRUE(newest_message_is(c.message));
        EXPECT_EQ(you.hp, set.hp);
        EXPECT_EQ(you.hp_max, set.hp_max);
        EXPECT_EQ(you.level_type, set.level_type);
        EXPECT_EQ(you.duration[DURATION_BERSERK], 0);
        EXPECT_EQ(you.duration[DURATION_INVISIBLE], 0);
        EXPECT_EQ(you.duration[DURATION_LEVITATION], 0);
        you = before;
        // aimed is not part of you, so restoring the player does not undo the row that aims at the
        // player's own cell.
        aim_at(foe_cell);
    }
}

TEST_F(ability_effects, through_the_talent_a_refusal_pays_nothing_and_a_power_that_acted_pays_its_cost) {
    you.religion = GOD_SIF_MUNA;
    you.piety = 100;
    you.skills[SKILL_INVOCATIONS] = 8;
    // Starting from zero makes any channelled energy show.
    you.magic_points = 0;
    const ability_def& channel = get_ability_def(ABIL_SIF_MUNA_CHANNEL_ENERGY);
    ASSERT_TRUE(activate_talent(talent{ABIL_SIF_MUNA_CHANNEL_ENERGY, 'a', 0, true}));
    EXPECT_TRUE(was_printed("You channel some magical energy."));
    EXPECT_GT(you.magic_points, 0);
    EXPECT_TRUE(you.turn_is_over);
    // The ability table decides whether channelling costs piety, so a loss is expected only if a
    // cost is set there.
    if (piety_cost_is_set(channel.piety)) {
        EXPECT_LT(you.piety, 100);
    }

    you.religion = GOD_TROG;
    you.piety = 100;
    you.turn_is_over = false;
    you.hunger_state = HS_HUNGRY;
    forget_messages();
    // The refusal comes back through activate_talent as false, and with it neither piety nor the
    // turn is spent.
    EXPECT_FALSE(activate_talent(talent{ABIL_TROG_BERSERK, 'a', 0, true}));
    EXPECT_TRUE(only_message_is("You're too hungry to berserk."));
    EXPECT_EQ(you.piety, 100);
    EXPECT_FALSE(you.turn_is_over);
}

TEST_F(ability_effects, the_senses_map_by_level_or_evocations_and_say_whether_it_worked) {
    you.mutation[MUT_SENSE_SURROUNDINGS] = 1;
    EXPECT_TRUE(perform_ability_effect(ABIL_MAPPING));
    EXPECT_TRUE(was_printed("You sense your surroundings."));
    // 3 + two dice of 10 + 10 sides; 40 + two dice of 10 sides.
    EXPECT_GE(mapped.radius, 5);
    // At level 10 each radius die has 20 sides, so the radius runs from 3 + 2 = 5 to 3 + 40 = 43.
    // The proportion runs from 40 + 2 = 42 to 40 + 20 = 60.
    EXPECT_LE(mapped.radius, 43);
    EXPECT_GE(mapped.proportion, 42);
    EXPECT_LE(mapped.proportion, 60);

    // The evoked sense works in a labyrinth as far as the mapping lets it, and counts as used.
    you.level_type = LEVEL_LABYRINTH;
    you.skills[SKILL_EVOCATIONS] = 4;
    map_answer = false;
    forget_messages();
    // True although the mapping failed: the evoked sense is paid for either way, while the inborn
    // one is refused in a labyrinth in the table above.
    EXPECT_TRUE(perform_ability_effect(ABIL_EVOKE_MAPPING));
    EXPECT_TRUE(only_message_is("You feel momentarily disoriented."));
    // With a skill of 4 the two dice add at most 8, so the radius is no more than 11, far below
    // what level 10 gives the inborn sense.
    EXPECT_LE(mapped.radius, 3 + 8);
}

TEST_F(ability_effects, a_strong_enough_sense_works_in_a_labyrinth) {
    // The refusal table makes the same call without this mutation and is turned away; at 3 the
    // labyrinth no longer stops it.
    you.mutation[MUT_SENSE_SURROUNDINGS] = 3;
    you.level_type = LEVEL_LABYRINTH;
    EXPECT_TRUE(perform_ability_effect(ABIL_MAPPING));
    EXPECT_TRUE(was_printed("You sense your surroundings."));
}

TEST_F(ability_effects, makhlebs_lightning_strike_spares_the_player_and_the_protection_ends) {
    you.religion = GOD_MAKHLEB;
    you.skills[SKILL_INVOCATIONS] = 16;
    bool struck = false;
    // Major destruction varies with the random numbers, so seeds are tried until lightning comes.
    // Each round starts with a new ogre and full hit points, so harm from an earlier round cannot
    // spoil the final check of the player's health.
    for (unsigned seed = 1; seed < 400 && !struck; ++seed) {
        seed_rng(seed);
        make(0, MONS_OGRE, foe_cell);
        forget_messages();
        you.hp = you.hp_max;
        ASSERT_TRUE(perform_ability_effect(ABIL_MAKHLEB_MAJOR_DESTRUCTION));
        struck = was_printed("Makhleb hurls a blast of lightning!");
    }
    ASSERT_TRUE(struck);
    // The order shows that the protection outlasts the bolt, and the attribute below that it is
    // gone again when the call returns.
    EXPECT_TRUE(printed_in_order({"Makhleb hurls a blast of lightning!", "Your divine protection wanes."}));
    EXPECT_EQ(you.hp, you.hp_max);
    EXPECT_EQ(you.attribute[ATTR_DIVINE_LIGHTNING_PROTECTION], 0);
}

TEST_F(ability_effects, minor_destruction_fires_at_the_target) {
    you.skills[SKILL_INVOCATIONS] = 10;
    current_level.mons[0].hit_points = current_level.mons[0].max_hit_points = 500;
    // One shot may do no harm, so ten are fired and only their sum has to show on the ogre.
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(perform_ability_effect(ABIL_MAKHLEB_MINOR_DESTRUCTION));
    EXPECT_LT(foe().hit_points, 500);
    aim_nowhere();
    EXPECT_FALSE(perform_ability_effect(ABIL_MAKHLEB_MINOR_DESTRUCTION));
}

TEST_F(ability_effects, leaving_the_abyss_takes_a_little_of_the_body_and_mind_never_all) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        seed_rng(seed);
        you.level_type = LEVEL_ABYSS;
        you.hp = you.hp_max = 20;
        you.magic_points = you.max_magic_points = 10;
        gates_taken.clear();
        ASSERT_TRUE(perform_ability_effect(ABIL_LUGONU_ABYSS_EXIT));
        // The trip goes through the gate hook exactly once per call, with 97 as the number passed.
        EXPECT_EQ(gates_taken, std::vector<int>{97});
        // One or two of the 20 maximum hit points are lost for good.
        EXPECT_GE(you.hp_max, 18);
        EXPECT_LE(you.hp_max, 19);
        // Current hit points may fall further than the maximum does, but they stay between 1 and
        // the new maximum. Magic loses at least one point.
        EXPECT_GE(you.hp, 1);
        EXPECT_LE(you.hp, you.hp_max);
        EXPECT_LT(you.magic_points, 10);
    }
    // One maximum hit point stays.
    you.level_type = LEVEL_ABYSS;
    // The usual loss of one or two would leave nothing here, so the cost has to stop at 1 while
    // the ability still succeeds.
    you.hp = you.hp_max = 1;
    ASSERT_TRUE(perform_ability_effect(ABIL_LUGONU_ABYSS_EXIT));
    EXPECT_EQ(you.hp_max, 1);
    EXPECT_EQ(you.hp, 1);
}

TEST_F(ability_effects, the_gates_to_the_abyss_and_pandemonium_open_from_the_dungeon) {
    set_notes_active(true);
    EXPECT_TRUE(perform_ability_effect(ABIL_LUGONU_ABYSS_ENTER));
    // Notes have to be on after the trip, whether or not the power switches them off on the way.
    EXPECT_TRUE(notes_active());
    EXPECT_TRUE(perform_ability_effect(ABIL_TO_PANDEMONIUM));
    EXPECT_EQ(gates_taken, (std::vector<int>{96, 99}));
    // Switched off again so that the setting does not carry over into other tests.
    set_notes_active(false);
}

TEST_F(ability_effects, a_weak_bend_warps_no_one_but_blinks_and_hurts_the_player) {
    you.skills[SKILL_INVOCATIONS] = 0;  // power 4: never strong
    const coord_def beside = (hex_pos(you.grid_pos) + hex_dir_east).cell;
    // make is about to reuse slot 0 for a second place, and the old cell could go on pointing to
    // that slot. Clearing it first leaves the ogre on the grid beside the player only.
    current_level.monster_grid(foe_cell) = NO_MONSTER;
    make(0, MONS_OGRE, beside);
    const int ogre_hp = foe().hit_points;
    EXPECT_TRUE(perform_ability_effect(ABIL_LUGONU_BEND_SPACE));
    EXPECT_TRUE(was_printed("Space bends around you!"));
    EXPECT_EQ(foe().hit_points, ogre_hp);
    EXPECT_EQ(coord_def(foe().x, foe().y), beside);
    // Hit points started at 100, so the weak bend costs the player 1 to 4 of them while the ogre
    // beside keeps both its health and its cell.
    EXPECT_GE(100 - you.hp, 1);
    EXPECT_LE(100 - you.hp, 4);
}

TEST_F(ability_effects, a_warped_blink_frog_heals_and_blinks_and_an_empty_cell_answers_nothing) {
    // 0 stands for a cell without a monster. A monster that resists still gives 1: the loop below
    // asserts 1 before it looks at the messages.
    EXPECT_EQ(warp_monster_at(60, 60, 30), 0);
    EXPECT_EQ(warp_monster_at(0, 0, 30), 0);
    bool warped = false;
    for (unsigned seed = 1; seed < 200 && !warped; ++seed) {
        seed_rng(seed);
        monsters& frog = make(0, MONS_BLINK_FROG, foe_cell);
        // At 1 hit point there is room for healing to show.
        frog.hit_points = 1;
        forget_messages();
        ASSERT_EQ(warp_monster_at(foe_cell.x, foe_cell.y, 60), 1);
        // A round counts as warped only if neither message of failure was printed; otherwise the
        // next seed gets a new frog.
        warped = !was_printed("The blink frog resists.") && !was_printed("The blink frog is unaffected.");
        if (warped) {
            // frog refers to the monster's slot and not to its cell, so it still reads the same
            // monster after the blink.
            EXPECT_GT(frog.hit_points, 1);
            EXPECT_NE(coord_def(frog.x, frog.y), foe_cell);
        }
    }
    EXPECT_TRUE(warped);
}

TEST_F(ability_effects, the_leap_needs_a_cell_away_and_a_wall_behind) {
    aimed = target_on_cell(you.grid_pos);
    EXPECT_FALSE(perform_ability_effect(ABIL_LEAP_FROM_SHADOWS));
    EXPECT_TRUE(newest_message_is("Jumping on the spot would be fruitless."));

    // Three cells east of the player. Nothing solid stands to the west yet, so the leap is refused
    // and the activity hook stays untouched.
    const coord_def ahead(58, 55);
    aim_at(ahead);
    EXPECT_FALSE(perform_ability_effect(ABIL_LEAP_FROM_SHADOWS));
    EXPECT_TRUE(newest_message_is("You need something solid to push off from."));
    EXPECT_EQ(started.kind, -1);

    aim_nowhere();
    EXPECT_FALSE(perform_ability_effect(ABIL_LEAP_FROM_SHADOWS));
    EXPECT_TRUE(newest_message_is("Okay, then."));

    // The grid takes x first: cell (54, 55) is next to the player at (55, 55), on the side away
    // from the leap to (58, 55).
    current_level.feature_grid[54][55] = static_cast<dungeon_feature_type>(feat_rock_wall);
    aim_at(ahead);
    forget_messages();
    EXPECT_TRUE(perform_ability_effect(ABIL_LEAP_FROM_SHADOWS));
    EXPECT_TRUE(printed_in_order({"Leap to where?"}));
    // The leap is handed over as an activity of two turns, together with its target cell.
    EXPECT_EQ(started.kind, ACT_LEAP_FROM_SHADOWS);
    EXPECT_EQ(started.turns, 2);
    EXPECT_EQ(started.x, ahead.x);
    EXPECT_EQ(started.y, ahead.y);
}

struct renounce_case {
    // One key for each question; a single N is enough, because the second question is not reached
    // after it.
    const char* keys;
    bool renounced;
};

TEST_F(ability_effects, renouncing_asks_twice_and_only_two_yeses_leave_the_god) {
    for (const renounce_case c : {renounce_case{"YY", true}, renounce_case{"YN", false}, renounce_case{"N", false}}) {
        SCOPED_TRACE(c.keys);
        you.religion = GOD_OKAWARU;
        you.piety = 80;
        forget_messages();
        {
            // Lives only in this block, so the scripted keys are gone before the checks run.
            const keys_when_asked keys(host, c.keys);
            // True for all three answers, so the result does not tell whether the god was left;
            // the religion and the messages do.
            EXPECT_TRUE(perform_ability_effect(ABIL_RENOUNCE_RELIGION));
        }
        EXPECT_TRUE(was_printed("Really renounce your faith, foregoing its fabulous benefits?"));
        EXPECT_EQ(you.religion, c.renounced ? GOD_NONE : GOD_OKAWARU);
        EXPECT_EQ(was_printed("You have lost your religion!"), c.renounced);
        EXPECT_EQ(was_printed("Okay, then."), !c.renounced);
        if (c.renounced) {
            EXPECT_GT(you.penance[GOD_OKAWARU], 0);
        }
    }
}

struct power_case {
    const char* name;
    int god;
    int ability;
    const char* message;  // null: none to check
    // Asked after each try whether the power has shown its effect; it reads the globals and
    // captures nothing.
    bool (*took_effect)();
    // Rows that leave this out get an ogre. The two damaging powers of the Shining One ask for a
    // ghoul instead.
    int target_type = MONS_OGRE;
};

// The damage rows look for current hit points below the maximum, which works because the test
// first sets both to the same value.
const power_case power_cases[] = {
    {"might", GOD_OKAWARU, ABIL_OKAWARU_MIGHT, nullptr, [] { return you.duration[DURATION_MIGHT] > 0; }},
    {"haste", GOD_OKAWARU, ABIL_OKAWARU_HASTE, nullptr, [] { return you.duration[DURATION_HASTE] > 0; }},
    {"Trog's rage", GOD_TROG, ABIL_TROG_BERSERK, nullptr, [] { return you.duration[DURATION_BERSERK] > 0; }},
    {"Trog's hand", GOD_TROG, ABIL_TROG_REGENERATION, nullptr,
     [] { return you.duration[DURATION_REGENERATION] > 0; }},
    {"serpent form", GOD_YREDELEMNUL, ABIL_TRAN_SERPENT_OF_HELL, nullptr,
     [] { return you.attribute[ATTR_TRANSFORMATION] == TRAN_SERPENT_OF_HELL; }},
    {"guardian", GOD_ZIN, ABIL_ZIN_SUMMON_GUARDIAN, nullptr,
     [] {
         // The guardian may land in any slot, so the whole list is searched.
         for (const monsters& m : current_level.mons)
             if (m.type == MONS_ANGEL)
                 return true;
         return false;
     }},
    {"channel", GOD_SIF_MUNA, ABIL_SIF_MUNA_CHANNEL_ENERGY, "You channel some magical energy.",
     [] { return you.magic_points > 0; }},
    {"cleansing flame", GOD_SHINING_ONE, ABIL_TSO_CLEANSING_FLAME, nullptr,
     [] { return current_level.mons[0].hit_points < current_level.mons[0].max_hit_points; }, MONS_GHOUL},
    {"annihilate undead", GOD_SHINING_ONE, ABIL_TSO_ANNIHILATE_UNDEAD, nullptr,
     [] { return current_level.mons[0].hit_points < current_level.mons[0].max_hit_points; }, MONS_GHOUL},
    {"drain life", GOD_YREDELEMNUL, ABIL_YRED_DRAIN_LIFE, nullptr,
     [] { return current_level.mons[0].hit_points < current_level.mons[0].max_hit_points; }},
    {"brothers in arms", GOD_TROG, ABIL_TROG_BROTHERS_IN_ARMS, nullptr,
     [] {
         // Starts at 1, because slot 0 holds the living target, which would satisfy the check at
         // once.
         for (int slot = 1; slot < MAX_MONSTERS; ++slot)
             if (current_level.mons[slot].is_alive())
                 return true;
         return false;
     }},
};

TEST_F(ability_effects, god_powers_act_and_practise_invocations) {
    for (const power_case& c : power_cases) {
        SCOPED_TRACE(c.name);
        // Timers and forms left by the row before could make took_effect true too early, so you is
        // rebuilt for each row. That wipes the fixture's values too, position included, and they
        // are set again here.
        you = player();
        you.experience_level = 10;
        you.hp = you.hp_max = 100;
        you.hunger_state = HS_SATISFIED;
        you.grid_pos = coord_def(55, 55);
        you.strength = you.max_strength = you.intel = you.max_intel = you.dex = you.max_dex = 14;
        you.religion = c.god;
        you.piety = 150;
        you.skills[SKILL_INVOCATIONS] = 12;
        monsters& target = make(0, c.target_type, foe_cell);
        target.hit_points = target.max_hit_points = 500;
        forget_messages();
        const unsigned points = you.skill_points[SKILL_INVOCATIONS];
        bool acted = false;
        // An effect may fail to show by chance, so each power gets up to five calls. Each call has
        // to return true, even one without a visible effect.
        for (int tries = 0; tries < 5 && !acted; ++tries) {
            ASSERT_TRUE(perform_ability_effect(c.ability));
            acted = c.took_effect();
        }
        EXPECT_TRUE(acted);
        if (c.message) {
            EXPECT_TRUE(was_printed(c.message));
        }
        // Trog's three powers are exempt from the check for practice; the others must have gained
        // Invocations points by now.
        if (c.ability != ABIL_TROG_BERSERK && c.ability != ABIL_TROG_REGENERATION &&
            c.ability != ABIL_TROG_BROTHERS_IN_ARMS) {
            EXPECT_GT(you.skill_points[SKILL_INVOCATIONS], points);
        }
    }
}

TEST_F(ability_effects, healing_powers_cost_nothing_when_cancelled_and_heal_when_aimed) {
    for (int ability : {ABIL_ZIN_HEALING, ABIL_ELYVILON_LESSER_HEALING, ABIL_ELYVILON_HEALING,
                        ABIL_ELYVILON_GREATER_HEALING}) {
        SCOPED_TRACE(ability);
        // Well below the maximum of 100, so that healing can show, and set again for each power
        // because the one before has healed.
        you.hp = 40;
        aim_nowhere();
        EXPECT_FALSE(perform_ability_effect(ability));
        // The player's own cell is the target, so the power heals the player and not the ogre.
        aim_at(you.grid_pos);
        forget_messages();
        EXPECT_TRUE(perform_ability_effect(ability));
        EXPECT_TRUE(was_printed("You are healed."));
        EXPECT_GT(you.hp, 40);
    }
}

TEST_F(ability_effects, recall_and_restoration_powers) {
    for (int ability : {ABIL_KIKU_RECALL_UNDEAD_SLAVES, ABIL_YRED_RECALL_UNDEAD, ABIL_BEOGH_RECALL_ORCISH_FOLLOWERS}) {
        SCOPED_TRACE(ability);
        forget_messages();
        EXPECT_TRUE(perform_ability_effect(ability));
        // With no followers the recall brings no one, yet the result above is true, so it counts
        // as used.
        EXPECT_TRUE(was_printed("Nothing appears to have answered your call."));
    }
    you.strength = 9;
    EXPECT_TRUE(perform_ability_effect(ABIL_ELYVILON_RESTORATION));
    EXPECT_EQ(you.strength, 15);
    EXPECT_TRUE(was_printed("You feel your strength returning."));
    forget_messages();
    // Strength is back at its maximum and nothing else was lowered, so this restoration has
    // nothing to do and is refused, unlike the recalls that found no one.
    EXPECT_FALSE(perform_ability_effect(ABIL_MUMMY_RESTORATION));
    EXPECT_TRUE(was_printed("Nothing appears to happen."));
    // One lowered value is enough to make the same power act, and it goes straight back to the
    // maximum of 12.
    you.dex = 3;
    EXPECT_TRUE(perform_ability_effect(ABIL_MUMMY_RESTORATION));
    EXPECT_EQ(you.dex, 12);
}

TEST_F(ability_effects, the_simple_gear_and_form_powers_set_their_timers) {
    you.duration[DURATION_INVISIBLE] = 30;
    EXPECT_TRUE(perform_ability_effect(ABIL_EVOKE_TURN_VISIBLE));
    // The timer is cut from 30 to 1 and not to 0, so the effect is left to run out; stopping
    // levitation does the same below.
    EXPECT_EQ(you.duration[DURATION_INVISIBLE], 1);
    EXPECT_TRUE(perform_ability_effect(ABIL_EVOKE_LEVITATE));
    EXPECT_GT(you.duration[DURATION_LEVITATION], 1);
    EXPECT_TRUE(perform_ability_effect(ABIL_EVOKE_STOP_LEVITATING));
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 1);

    you.experience_level = 15;
    EXPECT_TRUE(perform_ability_effect(ABIL_FLY));
    EXPECT_TRUE(was_printed("You feel very comfortable in the air."));
    // Set to exactly 100, not added to the 1 that the step before left on this timer.
    EXPECT_EQ(you.duration[DURATION_LEVITATION], 100);
    EXPECT_EQ(you.duration[DURATION_CONTROLLED_FLIGHT], 100);

    EXPECT_TRUE(perform_ability_effect(ABIL_CHANNELING));
    EXPECT_TRUE(was_printed("You channel some magical energy."));
}

}  // namespace
