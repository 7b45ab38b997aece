/*
 * Follows a monster's shout from the choice of its text to the message and the noise it makes.
 * Some cases call the text routine directly with a chosen kind, while others go through the outer
 * call, which may hold the shout back. Messages are compared as channel number, colon and text,
 * with a bar between entries. The text databases must be open while shouts are looked up, so the
 * fixture ties their lifetime to each test.
 */
#include "view/monster_shouts.h"

#include <optional>

#include <gtest/gtest.h>

#include "../support/text_databases.h"
#include "../support/view_level.h"
#include "world/level_state.h"
#include "monsters/monster_type_predicates.h"
#include "world/player.h"
#include "names/skill_names.h"

namespace {

class monster_shouts_test : public view_level {
protected:
    void SetUp() override {
        view_level::SetUp();
        // The view's sight window: everything round the player is in view.
        current_level.view_objects.init(feat_floor);
        databases.emplace();
    }
    void TearDown() override {
        // Closed before the level is torn down, the reverse of the order in SetUp.
        databases.reset();
        view_level::TearDown();
    }
    // Optional so that opening waits for SetUp, after the level is ready, instead of happening
    // when the fixture is constructed.
    std::optional<text_databases_opened> databases;
    // A type of the shout kind whose name and glyph have no entry of their own.
    static int plain_type_of_kind(int kind) {
        for (int type = 0; type < NUM_MONSTERS; ++type) {
            const monster_type_record* r = monster_record(type);
            // The null check has to come first because the later conditions read the record.
            if (!r || invalid_monster_type(type) || r->shout != kind || monster_type_is_unique(type) ||
                monster_type_is_true_demon(type))
                continue;
            const unsigned glyph = monster_type_glyph(type);
            if (glyph == 'J' || glyph == 'm' || type == MONS_ORC || r->name == std::string("kobold"))
                continue;
            return type;
        }
        // No type qualified. Callers assert a result of at least 0 before they build a monster
        // from it.
        return -1;
    }
};

// Kinds 19 and 20 share one key, and the rows include numbers on both sides of the known range,
// such as -1 and 21.
TEST(default_shout_key, kinds_and_their_keys) {
    const struct {
        int kind;
        const char* key;
    } rows[] = {{0, ""}, {1, "__SHOUT"}, {3, "__TWO_SHOUTS"}, {13, "__HISS"}, {14, ""},
                {18, ""}, {19, "__BUGGY"}, {20, "__BUGGY"}, {21, ""}, {-1, ""}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.kind);
        EXPECT_EQ(default_shout_key(row.kind), row.key);
    }
}

TEST_F(monster_shouts_test, a_name_entry_speaks_on_the_talk_channel_and_makes_its_noise) {
    const int kobold = monster_type_by_name("kobold", true);
    ASSERT_NE(kobold, 250);
    monsters& shouter = make(0, kobold, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    monsters& sleeper = make(1, MONS_ORC, (player_pos() - hex_dir_east * 4).cell);
    monster_shout_text(shouter, 1, true);
    EXPECT_EQ(message_log(), "10:The kobold yelps at you!");
    // The sleeper lies six cells from the shouter, beyond the player, and is roused by the noise
    // itself.
    EXPECT_EQ(sleeper.behaviour, BEH_WANDER);
}

TEST_F(monster_shouts_test, without_name_or_glyph_entries_the_default_key_is_used) {
    const int type = plain_type_of_kind(1);
    ASSERT_GE(type, 0);
    monsters& m = make(0, type, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    monster_shout_text(m, 1, false);
    EXPECT_EQ(message_log(), "9:You hear a shout!");
}

TEST_F(monster_shouts_test, buggy_and_missing_shouts) {
    const int type = plain_type_of_kind(1);
    ASSERT_GE(type, 0);
    monsters& m = make(0, type, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    // The kind passed in picks the default text, not the kind in the type's record, which is 1
    // here.
    monster_shout_text(m, 19, true);
    EXPECT_EQ(message_log(), "9:You hear something buggy!");
    // Emptied so that the next comparison sees just the second call's messages.
    messages.history.clear();
    // Kind 15 has no default key and the type no entry.
    monster_shout_text(m, 15, true);
    EXPECT_EQ(message_log(), "24:No shout entry for default shout type ''|9:You hear something buggy!");
}

TEST_F(monster_shouts_test, silence_and_unseen_silent_monsters_keep_quiet) {
    const int loud = plain_type_of_kind(1);
    ASSERT_GE(loud, 0);
    monsters& shouter = make(0, loud, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    monsters& sleeper = make(1, MONS_ORC, (player_pos() + hex_dir_east * 4).cell);
    you.duration[DURATION_SILENCE] = 5;
    monster_shouts(shouter, true);
    EXPECT_EQ(message_log(), "");
    // Two cells from the shouter and still asleep: silence stops the noise as well as the message.
    EXPECT_EQ(sleeper.behaviour, BEH_SLEEP);
    you.duration[DURATION_SILENCE] = 0;

    const int silent = plain_type_of_kind(0);
    ASSERT_GE(silent, 0);
    monsters& quiet = make(2, silent, (player_pos() + hex_dir_east * 3).cell, BEH_SEEK);
    // Undoes the floor window from SetUp, so the monster is no longer in view.
    current_level.view_objects.init(0);
    monster_shouts(quiet, true);
    EXPECT_EQ(message_log(), "");
}

TEST_F(monster_shouts_test, unforced_shouts_wait_for_the_turn_and_spare_friends) {
    const int loud = plain_type_of_kind(1);
    ASSERT_GE(loud, 0);
    monsters& m = make(0, loud, (player_pos() + hex_dir_east * 2).cell, BEH_SEEK);
    you.turn_is_over = false;
    monster_shouts(m, false);
    // With the turn over, friendliness alone is left to hold the next shout back.
    you.turn_is_over = true;
    m.attitude = ATT_FRIENDLY;
    monster_shouts(m, false);
    EXPECT_EQ(message_log(), "");
    m.attitude = ATT_HOSTILE;
    // No stealth skill, so that a single unforced call is enough to bring the shout.
    you.skills[SKILL_STEALTH] = 0;
    monster_shouts(m, false);
    EXPECT_NE(message_log(), "");
}

}  // namespace
