/*
 * Kills monsters standing in slots of the current level and checks what the death leaves behind:
 * the kill tallies, a cursed pack, the god's answer, dropped items, corpses and clouds. The tests
 * fill a slot, call kill_monster with a killer code and the killer's slot or NO_MONSTER, then read
 * the globals you and current_level and the printed messages. A kill sets the slot's type to -1,
 * so a victim has to be set up again before the next kill. The two fixtures written out below save
 * the player and put it back, because the globals outlive a test.
 */
#include "monsters/monster_death.h"

#include <gtest/gtest.h>

#include "world/level_state.h"
#include "world/monster.h"
#include "world/monster_type_ids.h"
#include "world/player.h"
#include "../support/global_reset.h"
#include "../support/monster_level.h"
#include "items/item_origin.h"
#include "names/god_names.h"
#include "../support/headless_console.h"
#include "../support/item_builder.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "../support/printed_messages.h"

namespace {

class monster_death : public clean_globals {};

}  // namespace

TEST_F(monster_death, a_death_is_recorded_for_its_killer_and_a_vanishing_is_not) {
    struct row {
        int killer;
        int killer_index;  // slot 1 holds a friendly monster, slot 2 a hostile one
        int category;      // -1 nothing recorded
    };
    const row rows[] = {
        {kill_you, 1, kc_you},        {kill_mon, 1, kc_friend},      {kill_mon_missile, 2, kc_other},
        {kill_misc, NO_MONSTER, kc_other}, {kill_vanish, 1, -1},     {kill_dismissed, 1, -1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.killer);
        // Without this the orc recorded for one row would still be counted in the next: the first
        // row's kc_you entry would make the second row fail.
        you.kills->clear();
        current_level.mons[1].type = MONS_ORC;
        current_level.mons[1].attitude = ATT_FRIENDLY;
        current_level.mons[2].type = MONS_ORC;
        current_level.mons[0].type = MONS_ORC;
        kill_monster(current_level.mons[0], r.killer, r.killer_index);
        EXPECT_EQ(current_level.mons[0].type, -1);
        // The loop looks at all categories, so a kill filed under two of them fails as well. For a
        // row with category -1 no c matches and each count must be 0.
        for (int c = 0; c < num_kill_categories; ++c)
            EXPECT_EQ(you.kills->categories[c].kinds.count({MONS_ORC, km_none}), c == r.category ? 1u : 0u)
                << c;
    }
}

namespace {

class monster_death_gods : public testing::Test, public headless_console {
protected:
    void SetUp() override {
        // The copy is taken before the level is raised, so that TearDown undoes that change along
        // with whatever the test did to religion, piety and pack.
        saved = you;
        current_options.show_more_prompts = false;
        // Past the last level, so the kills' experience brings no level and its questions.
        you.experience_level = 27;
    }
    void TearDown() override {
        you = saved;
        // The tests on this fixture use slots 0 to 2 only; one that fills a higher slot must
        // extend this loop.
        for (int slot = 0; slot < 3; ++slot)
            current_level.mons[slot] = monsters();
    }

private:
    player saved;
};

}  // namespace

// A mummy killed by the player curses the pack, one killed in the player's confusion does not;
// the greater mummies' curse is felt even with nothing to curse.
TEST_F(monster_death_gods, a_mummy_killed_by_the_player_curses_the_pack) {
    put_in_pack(0, make_item(ICLASS_WEAPON, WPN_SPEAR));
    current_level.mons[0].type = MONS_MUMMY;
    // The kill that must not curse goes first. In the other order the spear would already be
    // cursed and the message already printed, and the two negative checks could not hold.
    kill_monster(current_level.mons[0], kill_you_confused, NO_MONSTER);
    EXPECT_FALSE(you.inventory[0].flags & IFLAG_CURSED);
    EXPECT_FALSE(was_printed("You feel nervous for a moment..."));
    current_level.mons[0].type = MONS_MUMMY;
    kill_monster(current_level.mons[0], kill_you_missile, NO_MONSTER);
    EXPECT_TRUE(you.inventory[0].flags & IFLAG_CURSED);
    EXPECT_TRUE(was_printed("You feel nervous for a moment..."));
    // With the pack emptied, the message can't depend on an item being cursed. Its text also
    // differs from the earlier one, so that one can't satisfy the check.
    you.inventory[0] = item_record();
    current_level.mons[0].type = MONS_GREATER_MUMMY;
    kill_monster(current_level.mons[0], kill_you, NO_MONSTER);
    EXPECT_TRUE(was_printed("You feel extremely nervous for a moment..."));
}

// Deaths by monsters reach the god: a friend lost, and kills by the player's side.
TEST_F(monster_death_gods, the_god_hears_of_friends_lost_and_of_kills_by_allies) {
    you.religion = GOD_ZIN;
    you.piety = 60;
    current_level.mons[2].type = MONS_ORC;
    monsters& friend_orc = current_level.mons[0];
    friend_orc.type = MONS_ORC;
    friend_orc.attitude = ATT_FRIENDLY;
    friend_orc.hit_dice = 4;
    kill_monster(friend_orc, kill_mon, 2, true);
    // The orc in slot 2 did the killing, yet the player pays for the lost friend: piety goes from
    // 60 to 57.
    EXPECT_EQ(you.piety, 57);
    EXPECT_TRUE(was_printed("You feel guilty."));

    you.religion = GOD_MAKHLEB;
    you.piety = 15;
    current_level.mons[1].type = MONS_ORC;
    current_level.mons[1].attitude = ATT_FRIENDLY;
    current_level.mons[0].type = MONS_ORC;
    current_level.mons[0].hit_dice = 4;
    kill_monster(current_level.mons[0], kill_mon, 1, true);
    EXPECT_TRUE(was_printed("Makhleb accepts your collateral kill."));

    // A friendly killer that is no gift pleases only the gods of destruction.
    messages.history.clear();
    you.religion = GOD_KIKUBAAQUDGHA;
    current_level.mons[0].type = MONS_ORC;
    kill_monster(current_level.mons[0], kill_mon, 1, true);
    EXPECT_FALSE(was_printed("Kikubaaqudgha accepts your collateral kill."));
    // The gift flag is the only thing changed between the two kills, so the god's acceptance of
    // the second one comes from the flag.
    current_level.mons[1].flags |= MF_GOD_GIFT;
    current_level.mons[0].type = MONS_ORC;
    kill_monster(current_level.mons[0], kill_mon, 1, true);
    EXPECT_TRUE(was_printed("Kikubaaqudgha accepts your collateral kill."));
}

namespace {

class monster_remains : public monster_level {
protected:
    void SetUp() override {
        // The base goes first, so the saved player is the one it has prepared; TearDown runs in
        // the reverse order.
        monster_level::SetUp();
        saved = you;
    }
    void TearDown() override {
        you = saved;
        monster_level::TearDown();
    }

    // A goblin on the cell holding a club in its weapon slot.
    monsters& armed_goblin(const coord_def& cell) {
        monsters& m = make(0, MONS_GOBLIN, cell);
        item_record& club = current_level.items[7];
        // Item 7 is used again when a test arms a second goblin, so the position, link and flags
        // of its earlier use are wiped first.
        club = item_record();
        club.item_class = ICLASS_WEAPON;
        club.kind = 0;
        club.quantity = 1;
        // The inventory holds an index into current_level.items, which lets a test follow the club
        // after the goblin is gone.
        m.inventory[MSLOT_WEAPON] = 7;
        return m;
    }

private:
    player saved;
};

TEST_F(monster_remains, a_kill_drops_the_items_on_the_cell_and_marks_their_origin) {
    const coord_def cell(40, 40);
    armed_goblin(cell);
    kill_monster(current_level.mons[0], kill_you, NO_MONSTER, true);
    EXPECT_EQ(current_level.mons[0].type, -1);
    const item_record& club = current_level.items[7];
    ASSERT_TRUE(item_record_in_use(club));
    EXPECT_EQ(coord_def(club.x, club.y), cell);
    bool on_the_cell = false;
    // The whole stack is walked by its links, since the goblin may leave a corpse too and the club
    // need not be on top.
    for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
        on_the_cell = on_the_cell || i == 7;
    EXPECT_TRUE(on_the_cell);
    EXPECT_TRUE(item_origin_recorded(club));
}

TEST_F(monster_remains, deep_water_swallows_the_items_and_a_dismissal_leaves_nothing) {
    const coord_def wet(40, 40);
    current_level.feature_grid(wet) = static_cast<dungeon_feature_type>(62);
    armed_goblin(wet);
    kill_monster(current_level.mons[0], kill_you, NO_MONSTER, true);
    EXPECT_FALSE(item_record_in_use(current_level.items[7]));
    // The cell must list nothing at all, which rules out a corpse as well as the club.
    EXPECT_EQ(current_level.item_grid(wet), NO_ITEM);

    const coord_def dry(44, 40);
    armed_goblin(dry);
    // The count is compared with its value here and not with zero, because the player has already
    // killed the goblin in the water.
    const auto kills_before = you.global_info.kills[0];
    kill_monster(current_level.mons[0], kill_dismissed, NO_MONSTER, true);
    EXPECT_EQ(current_level.item_grid(dry), NO_ITEM);
    EXPECT_FALSE(item_record_in_use(current_level.items[7]));
    EXPECT_EQ(you.global_info.kills[0], kills_before);
}

TEST_F(monster_remains, corpses_lie_where_half_the_kills_fell) {
    int corpses = 0;
    for (int i = 0; i < 40; ++i) {
        // Each kill gets a cell of its own, x from 20 to 59, so the top item there can't be left
        // from an earlier kill.
        const coord_def cell(20 + i, 30);
        make(0, MONS_GOBLIN, cell);
        kill_monster(current_level.mons[0], kill_you, NO_MONSTER, true);
        const int top = current_level.item_grid(cell);
        if (top != NO_ITEM && current_level.items[top].item_class == ICLASS_CORPSE) {
            ++corpses;
            EXPECT_EQ(current_level.items[top].plus, MONS_GOBLIN);
        }
    }
    // At one corpse in two kills 40 kills give 20 on average, with a deviation of about 3.2.
    // Accepting 9 to 31 leaves roughly two failures by chance in ten thousand sequences.
    EXPECT_GT(corpses, 8);
    EXPECT_LT(corpses, 32);
}

}  // namespace

TEST_F(monster_remains, a_fire_vortex_leaves_flame_and_a_simulacrum_freezing_vapour_of_its_own_side) {
    const struct {
        int type;
        int attitude;
        int killer;
        int cloud;
        // The owner follows the dead monster's side and not the killer: 2 for a hostile one even
        // when the player killed it, 1 for a friendly one.
        int owner;
    } cases[] = {
        {MONS_FIRE_VORTEX, ATT_HOSTILE, kill_you, CLOUD_FLAME, 2},
        {MONS_FIRE_VORTEX, ATT_FRIENDLY, kill_misc, CLOUD_FLAME, 1},
        {MONS_SMALL_SIMULACRUM, ATT_HOSTILE, kill_you_missile, CLOUD_FREEZING_VAPOUR, 2},
    };
    const coord_def cell(58, 55);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.killer);
        // Old clouds are removed because the cases share one cell, and the grid must show the
        // cloud of this kill.
        clear_all_clouds();
        monsters& m = make(0, c.type, cell);
        m.attitude = c.attitude;
        kill_monster(m, c.killer, NO_MONSTER, true);
        const int index = current_level.cloud_grid(cell);
        ASSERT_NE(index, NO_CLOUD);
        const cloud_record& cloud = current_level.cloud_table[index];
        EXPECT_EQ(cloud.type, c.cloud);
        EXPECT_EQ(cloud.owner, c.owner);
        EXPECT_GE(cloud.decay, 20);
        EXPECT_LE(cloud.decay, 50);
    }
}
