/*
 * Exercises the player record as a value: what reset puts back, how copying treats the separately
 * held kill records, and how play statistics are stored and summed. Each test builds its own
 * players, so no player state passes between tests. Turn counting and the place lookups work on
 * the same records, the branch_info and non_branch_info arrays, with global_info as the running
 * total. The last test reduces a player to a sortable summary.
 */
#include "world/player.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "player/player_save_info.h"
#include "names/skill_names.h"

TEST(player, reset_gives_the_new_game_defaults) {
    auto p = std::make_unique<player>();
    // A few fields are dirtied first so that a reset which skipped them would show: the weapon
    // slot, set to 3, must come back as -1.
    p->gold = 99;
    p->equipment[EQ_WEAPON] = 3;
    p->inventory[4].quantity = 2;
    p->duration[DURATION_SILENCE] = 7;
    p->reset();

    EXPECT_EQ(p->species, 100);
    EXPECT_EQ(p->char_class, 100);
    EXPECT_EQ(p->gold, 0);
    EXPECT_EQ(p->nutrition, 6000);
    EXPECT_EQ(p->hunger_state, 5);
    EXPECT_EQ(p->experience_level, 1);
    EXPECT_EQ(p->previous_target, 201);
    EXPECT_EQ(p->quiver, -1);
    EXPECT_EQ(p->exp_available, 25);
    for (int slot = 0; slot < NUM_EQUIP; ++slot)
        EXPECT_EQ(p->equipment[slot], -1);
    for (int i = 0; i < ENDOFPACK; ++i) {
        SCOPED_TRACE(i);
        const item_record& item = p->inventory[i];
        EXPECT_EQ(item.quantity, 0);
        EXPECT_EQ(item.item_class, 0);
        EXPECT_EQ(item.flags, IFLAG_FULLY_KNOWN);
        EXPECT_EQ(item.x, -1);
        EXPECT_EQ(item.y, -1);
        // An empty slot links to its own index, so slot 4 must hold 4 rather than a shared filler
        // value.
        EXPECT_EQ(item.link, i);
    }
    EXPECT_EQ(p->spells[0], SPELL_NONE);
    EXPECT_EQ(p->spells[MAX_KNOWN_SPELLS - 1], SPELL_NONE);
    EXPECT_EQ(p->duration[DURATION_SILENCE], 0);
    EXPECT_TRUE(p->practise_skill[NUM_SKILLS - 1]);
    EXPECT_EQ(p->skill_order[0], 100);
    EXPECT_EQ(p->ability_letter_table[ENDOFPACK - 1], -1);
}

TEST(player, copies_are_exact_and_keep_their_own_kill_records) {
    auto a = std::make_unique<player>();
    auto b = std::make_unique<player>();
    std::snprintf(a->player_name, sizeof a->player_name, "%s", "Ada");
    a->gold = 77;
    a->skills[SKILL_AXES] = 4;
    a->uniq_map_names.insert("vault");
    a->branch_info[3].arrivals = 2;
    a->kills->categories[0].kinds[{12, 0}].kills = 5;

    // The address is taken before the assignment because only the contents behind it may change; a
    // pointer obtained earlier has to stay valid.
    kill_records* own = b->kills.get();
    *b = *a;
    EXPECT_EQ(b->kills.get(), own) << "assignment keeps the target's own kill records";
    // The extra parentheses keep the comma in {12, 0} from splitting the macro's arguments.
    EXPECT_EQ((b->kills->categories[0].kinds[{12, 0}].kills), 5);
    EXPECT_STREQ(b->player_name, "Ada");
    EXPECT_EQ(b->gold, 77);
    EXPECT_EQ(b->skills[SKILL_AXES], 4);
    EXPECT_EQ(b->uniq_map_names.count("vault"), 1u);
    EXPECT_EQ(b->branch_info[3].arrivals, 2);

    player copy(*a);
    EXPECT_NE(copy.kills.get(), a->kills.get()) << "a copy gets kill records of its own";
    EXPECT_EQ((copy.kills->categories[0].kinds[{12, 0}].kills), 5);
    // Raising the source to 6 must leave the copy at 5, which fails if both share one set of
    // records.
    a->kills->categories[0].kinds[{12, 0}].kills = 6;
    EXPECT_EQ((copy.kills->categories[0].kinds[{12, 0}].kills), 5);

    // Self-assignment must not clear the records before reading them: the count stays 6.
    player& same = *a;
    *a = same;
    EXPECT_EQ(a->gold, 77);
    EXPECT_EQ((a->kills->categories[0].kinds[{12, 0}].kills), 6);
}

TEST(player, place_statistics_have_their_identities_and_names) {
    auto p = std::make_unique<player>();
    EXPECT_TRUE(p->global_info.is_whole_game());
    EXPECT_TRUE(p->place_stats_list(true, false).empty());
    const std::vector<place_stats> all = p->place_stats_list(false, false);
    // The 23 branches come first and 4 special places follow, so index 23 is level type 1. The
    // first flag keeps only visited places, the second only branches.
    ASSERT_EQ(all.size(), 27u);
    EXPECT_EQ(all[5].level_type, 0);
    EXPECT_EQ(all[5].branch, 5);
    EXPECT_EQ(all[23].level_type, 1);
    EXPECT_EQ(all[23].branch, -1);
    EXPECT_EQ(p->place_stats_list(false, true).size(), 23u);

    EXPECT_EQ(place_stats_name(all[0]), "Dungeon");
    EXPECT_EQ(place_stats_name(all[1]), "Temple");
    EXPECT_EQ(place_stats_name(all[24]), "Abyss");
    EXPECT_EQ(place_stats_name(place_stats(9, -1)), "Bug");

    // Level type 0 selects by branch. Otherwise the branch is ignored and the slot is the type
    // less one: type 3 gives index 2.
    EXPECT_EQ(&p->place_stats_for(4, 0), &p->branch_info[4]);
    EXPECT_EQ(&p->place_stats_for(4, 3), &p->non_branch_info[2]);
    // The record is edited as a copy, so the 3 arrivals reach the player only through
    // store_place_stats, which finds slot 1 from the record's own identity.
    place_stats abyss = p->special_place_stats(2);
    abyss.arrivals = 3;
    p->store_place_stats(abyss);
    EXPECT_EQ(p->non_branch_info[1].arrivals, 3);
    EXPECT_EQ(p->place_stats_list(true, false).size(), 1u);
}

TEST(player, a_turn_counts_in_the_whole_game_and_the_current_place_by_run_mode) {
    auto p = std::make_unique<player>();
    p->branch = 2;
    p->time_taken = 15;
    p->auto_move.set_run_mode(-2);
    p->count_turn_in_place_stats(false);
    p->auto_move.set_run_mode(0);
    p->count_turn_in_place_stats(true);
    p->count_turn_in_place_stats(false);
    // One turn is charged to both records. Three calls at 15 each give 45 in all, of which the
    // single rest turn accounts for 15.
    for (const place_stats* stats : {&p->global_info, &p->branch_info[2]}) {
        EXPECT_EQ(stats->turns, 3);
        EXPECT_EQ(stats->explore_turns, 1);
        EXPECT_EQ(stats->rest_turns, 1);
        EXPECT_EQ(stats->other_turns, 1);
        EXPECT_DOUBLE_EQ(stats->times[PT_ALL], 45);
        EXPECT_DOUBLE_EQ(stats->times[PT_REST], 15);
    }
    EXPECT_TRUE(p->global_info.is_whole_game());
    EXPECT_EQ(p->branch_info[0].turns, 0);
}

TEST(player, save_summaries_order_by_experience_then_name) {
    auto p = std::make_unique<player>();
    std::snprintf(p->player_name, sizeof p->player_name, "%s", "Zed");
    std::snprintf(p->class_name_text, sizeof p->class_name_text, "%s", "Wizard");
    p->experience = 40;
    p->species = 7;
    const player_save_info zed = make_player_save_info(*p);
    EXPECT_EQ(zed.name, "Zed");
    EXPECT_EQ(zed.class_name, "Wizard");
    EXPECT_EQ(zed.species, 7);
    player_save_info amy = zed;
    amy.name = "Amy";
    // Experience ties at 40, so the name decides; one more point then puts Amy after Zed despite
    // the name.
    EXPECT_TRUE(amy < zed);
    amy.experience = 41;
    EXPECT_TRUE(zed < amy);
}
