// Resting safety: harmful clouds, threats in view, the user's hook, automatic prayer, the
// danger estimate and the berserk rage.
#include "player/rest_safety.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lua/lua_state_manager.h"
#include "monsters/monster_enchantments.h"
#include "monsters/monster_stats.h"
#include "names/god_names.h"
#include "options/option_values.h"
#include "player/player_berserk.h"
#include "player/player_danger.h"
#include "world/cloud.h"
#include "world/terrain_features.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "../support/view_level.h"

namespace {

constexpr int god_trog = GOD_TROG;
constexpr int god_cards = GOD_NEMELEX_XOBEH;

// Gives a level where the whole sight window counts as seen, so a monster placed near the player
// is in view unless the test hides it.
class rest_safety_test : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        current_options.show_more_prompts = false;
        // Every cell of the sight window is seen.
        current_level.view_objects.init(1);
        // With 0 experience the danger estimate reports danger even with nobody in view, so a
        // higher value is the neutral start.
        you.experience = 1000;
    }

    static coord_def near(int dx, int dy) { return coord_def(you.grid_pos.x + dx, you.grid_pos.y + dy); }
    // The result refers to the live entry in the level, so a test can turn the monster friendly
    // after placing it.
    static monsters& hostile(int slot, int type, coord_def cell) { return make(slot, type, cell, BEH_SEEK); }
    static void cloud_underfoot(int type) { create_cloud(0, type, you.grid_pos.x, you.grid_pos.y, 100, 2); }
    // Code runs in the shared user_lua state, so a hook stays defined until a later call replaces
    // or removes it. A failed ASSERT leaves just this helper, and the calling test goes on.
    static void lua(const std::string& code) {
        ASSERT_EQ(user_lua.run_lua_string(code, "hooks"), 0) << user_lua.error;
    }
};

TEST_F(rest_safety_test, only_harmful_clouds_underfoot_refuse_rest) {
    struct row {
        int type;
        bool safe;
    };
    const row rows[] = {{CLOUD_FLAME, false},     {CLOUD_NOXIOUS_FUMES, false}, {CLOUD_FREEZING_VAPOUR, false},
                        {CLOUD_POISON_GASES, false}, {CLOUD_STEAM, false},      {CLOUD_FOUL_PESTILENCE, false},
                        {CLOUD_GREY_SMOKE, true},  {CLOUD_BLUE_SMOKE, true},    {CLOUD_PURPLE_SMOKE, true},
                        {CLOUD_BLACK_SMOKE, true}, {CLOUD_THIN_MIST, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.type);
        clear_all_clouds();
        cloud_underfoot(r.type);
        messages.history.clear();
        EXPECT_EQ(safe_to_rest(false), r.safe);
        // The quiet call must print nothing whatever its verdict; the verbose call that follows
        // must give the same verdict.
        EXPECT_EQ(message_log(), "");
        EXPECT_EQ(safe_to_rest(true), r.safe);
    }
    clear_all_clouds();
    cloud_underfoot(CLOUD_FLAME);
    messages.history.clear();
    // The verdict was checked in the loop, so just the text matters here.
    safe_to_rest(true);
    EXPECT_EQ(message_log(), "6:You're standing in a cloud of flame!");
}

TEST_F(rest_safety_test, one_threat_is_named_and_more_are_counted_only_when_verbose) {
    EXPECT_TRUE(safe_to_rest(true));
    hostile(0, MONS_GOBLIN, near(3, 0));
    EXPECT_FALSE(safe_to_rest(false));
    // The verdict needs no words: the first call refuses rest silently, and the message comes with
    // the verbose one.
    EXPECT_EQ(message_log(), "");
    EXPECT_FALSE(safe_to_rest(true));
    EXPECT_EQ(message_log(), "6:Not with a goblin in view!");
    // A second threat changes the wording from the monster's name to a general phrase.
    hostile(1, MONS_RAT, near(-2, 1));
    messages.history.clear();
    EXPECT_FALSE(safe_to_rest(true));
    EXPECT_EQ(message_log(), "6:Not with these monsters around!");
}

TEST_F(rest_safety_test, monsters_out_of_sight_or_out_of_reach_do_not_count) {
    hostile(0, MONS_GOBLIN, near(4, 4));
    // The window is centred on the player at [9][9], so this hides exactly the goblin's cell, four
    // steps away on both axes.
    current_level.view_objects[9 + 4][9 + 4] = 0;
    // Outside the scanned square, though within reach of the arrays.
    hostile(1, MONS_GOBLIN, near(9, 0));
    EXPECT_TRUE(safe_to_rest(true));
}

TEST_F(rest_safety_test, friends_submerged_monsters_and_mimics_never_stop_rest) {
    monsters& ally = hostile(0, MONS_GOBLIN, near(1, 0));
    ally.attitude = ATT_FRIENDLY;
    monsters& diver = hostile(1, MONS_GOBLIN, near(2, 0));
    monster_enchantment submerged;
    submerged.kind = ench_submerged;
    submerged.duration = 100;
    // If the enchantment didn't take, the diver would be an ordinary goblin and the test would
    // fail for the wrong reason.
    ASSERT_TRUE(monster_add_enchantment(diver, submerged));
    hostile(2, MONS_WEAPON_MIMIC, near(0, 2));
    EXPECT_TRUE(safe_to_rest(true));
    EXPECT_EQ(message_log(), "");
}

TEST_F(rest_safety_test, a_fungus_is_safe_only_while_safe_zero_exp_is_on) {
    hostile(0, MONS_FUNGUS, near(2, 0));
    // The same fungus is judged twice, and the option alone changes the answer.
    current_options.safe_zero_exp = true;
    EXPECT_TRUE(safe_to_rest(true));
    current_options.safe_zero_exp = false;
    EXPECT_FALSE(safe_to_rest(true));
}

TEST_F(rest_safety_test, the_users_hook_overrules_the_verdict_and_a_failing_one_leaves_it) {
    const monsters& goblin = hostile(0, MONS_GOBLIN, near(2, 0));
    // The goblin stands at distance 2, so this hook says safe exactly when the player is moving.
    // It ignores the verdict it is handed in safe.
    lua("function ch_mon_is_safe(m, safe, moving, dist) return dist == 2 and moving end");
    EXPECT_FALSE(mon_is_safe(goblin, false));
    EXPECT_TRUE(mon_is_safe(goblin, true));
    // The second argument of safe_to_rest is passed on to the hook as moving.
    EXPECT_TRUE(safe_to_rest(true, true));
    EXPECT_FALSE(safe_to_rest(true, false));

    lua("function ch_mon_is_safe(m, safe, moving, dist) error('broken hook') end");
    // The error is not taken as an answer: the built-in verdict, unsafe, stands. It also stands
    // below, once the hook is removed.
    EXPECT_FALSE(mon_is_safe(goblin, true));
    lua("ch_mon_is_safe = nil");
    EXPECT_FALSE(mon_is_safe(goblin, true));
    // The goblin reference names this same entry, so the next call sees it as friendly and the
    // built-in verdict turns to safe.
    current_level.mons[0].attitude = ATT_FRIENDLY;
    EXPECT_TRUE(mon_is_safe(goblin, true));
}

// Starts from a state in which autoprayer agrees to pray: the option is on, there is a god who
// takes prayers, and no monster is near.
class autoprayer_test : public rest_safety_test {
protected:
    void SetUp() override {
        rest_safety_test::SetUp();
        current_options.autoprayer_on = true;
        you.religion = god_trog;
    }
};

TEST_F(autoprayer_test, each_condition_keeps_it_silent) {
    // This confirms the starting state, so a refusal below must come from the one condition a row
    // changes.
    EXPECT_TRUE(autoprayer());
    struct row {
        const char* what;
        void (*set)();
    };
    const row rows[] = {
        {"option off", [] { current_options.autoprayer_on = false; }},
        {"no god", [] { you.religion = 0; }},
        {"card god", [] { you.religion = god_cards; }},
        {"praying", [] { you.duration[DURATION_PRAYER] = 5; }},
        {"altar", [] { current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(altar_for_god(god_trog)); }},
        {"monster in view", [] { place_test_monster(0, MONS_GOBLIN, near(1, 1), BEH_SEEK); }},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.what);
        const player saved = you;
        // A pending prayer would normally print the failure message and switch the option off.
        // Setting it shows that the row's condition is noticed first, since neither of these
        // happens.
        you.autoprayed = true;
        r.set();
        EXPECT_FALSE(autoprayer());
        // The option may be off just in the row that turns it off itself.
        EXPECT_TRUE(current_options.autoprayer_on || std::string(r.what) == "option off");
        EXPECT_EQ(message_log(), "");
        // The copy brings back the player's fields, but the option, the altar and the monster grid
        // lie outside it and are put back one by one.
        you = saved;
        current_options.autoprayer_on = true;
        current_level.feature_grid(you.grid_pos) = static_cast<dungeon_feature_type>(feat_floor);
        current_level.monster_grid.init(NO_MONSTER);
    }
}

TEST_F(autoprayer_test, a_prayer_that_did_not_take_switches_the_option_off) {
    // The flag marks a prayer already tried. Finding it still set with no prayer running is taken
    // as a failure.
    you.autoprayed = true;
    EXPECT_FALSE(autoprayer());
    EXPECT_FALSE(current_options.autoprayer_on);
    EXPECT_EQ(message_log(), "6:Autoprayer failed, deactivating.");
}

TEST_F(autoprayer_test, the_turn_check_does_nothing_once_the_turn_is_over) {
    you.turn_is_over = true;
    you.autoprayed = true;
    EXPECT_FALSE(autoprayer_turn());
    // The flag is left untouched, so the failure is not lost and is found by the next call after
    // the turn is open again.
    EXPECT_TRUE(you.autoprayed);
    EXPECT_TRUE(current_options.autoprayer_on);
    you.turn_is_over = false;
    // The pending failed prayer is noticed; without a pray command nothing prays.
    EXPECT_FALSE(autoprayer_turn());
    EXPECT_FALSE(you.autoprayed);
    EXPECT_FALSE(current_options.autoprayer_on);
}

TEST_F(rest_safety_test, the_danger_estimate_holds_at_no_experience_without_any_monster) {
    you.experience = 0;
    // No experience at all counts as danger although nobody is in view.
    EXPECT_TRUE(player_in_danger());
    you.experience = 1000;
    EXPECT_FALSE(player_in_danger());
}

TEST_F(rest_safety_test, the_danger_estimate_weighs_the_monsters_in_view) {
    double sum = 0.0;
    double largest = 0.0;
    sum_monster_threat(sum, largest);
    EXPECT_EQ(sum, 0.0);
    monsters& troll = hostile(0, MONS_TROLL, near(2, 0));
    hostile(1, MONS_GOBLIN, near(-2, 0));
    const int troll_value = monster_kill_value(troll);
    const int goblin_value = monster_kill_value(current_level.mons[1]);
    // The check on the largest threat below needs the troll to be the stronger of the two.
    ASSERT_GT(troll_value, goblin_value);
    sum_monster_threat(sum, largest);
    EXPECT_DOUBLE_EQ(sum, std::log(troll_value) + std::log(goblin_value));
    EXPECT_DOUBLE_EQ(largest, std::log(troll_value));
    // The largest alone is in danger above half the logarithm of the experience.
    you.experience = troll_value * troll_value - 1;
    // With a kill value of 10 the experience would be 99. Half its logarithm is about 2.298, just
    // below log 10 = 2.303, so the monster is barely over the line.
    EXPECT_TRUE(player_in_danger());
    you.experience = 100000000;
    // Half the logarithm of 100,000,000 is log 10,000, so a single monster would need a kill value
    // above 10,000.
    EXPECT_FALSE(player_in_danger());
    troll.attitude = ATT_FRIENDLY;
    you.experience = goblin_value * goblin_value - 1;
    // With the troll now friendly, the goblin is enough at its own limit. Once it is friendly too,
    // the same experience gives no danger.
    EXPECT_TRUE(player_in_danger());
    current_level.mons[1].attitude = ATT_FRIENDLY;
    EXPECT_FALSE(player_in_danger());
}

TEST_F(rest_safety_test, berserk_while_mighty_gives_no_second_strength_bonus) {
    you.strength = you.max_strength = 12;
    you.hp = you.hp_max = 20;
    // Might is already running, so its strength bonus must not be given again; the strength stays
    // at 12 below.
    you.duration[DURATION_MIGHT] = 7;
    ASSERT_TRUE(start_berserk(true));
    const int rage = you.duration[DURATION_BERSERK];
    EXPECT_GE(rage, 20);
    EXPECT_EQ(you.strength, 12);
    // The rage is added to the might that was left instead of replacing it: a rage of 20 would
    // give 27.
    EXPECT_EQ(you.duration[DURATION_MIGHT], 7 + rage);
    EXPECT_NE(message_log().find("0:A red film seems to cover your vision as you go berserk!"), std::string::npos);
    messages.history.clear();
    // A second rage is refused either way, and the argument decides whether the refusal is
    // announced.
    EXPECT_FALSE(start_berserk(false));
    EXPECT_EQ(message_log(), "");
    EXPECT_FALSE(start_berserk(true));
    EXPECT_EQ(message_log(), "0:You're already berserk!");
}

}  // namespace
