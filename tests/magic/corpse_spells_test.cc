/*
 * Tests the spells that work on corpses: raising them, melding them, rotting them and breaking up
 * bones. The tests lay corpses as item stacks on the player's cell or two cells east, cast, then
 * look at what is left in the stacks and which monsters are alive. A stack is a linked list that
 * starts in the level's item grid and ends at NO_ITEM. Raising returns the number of corpses it
 * can use, and its last argument decides whether they are really raised or merely counted.
 */
#include "magic/corpse_spells.h"

#include <gtest/gtest.h>

#include "../support/item_builder.h"
#include "combat/bolt.h"
#include "items/floor_item_copy.h"
#include "items/item_kinds.h"
#include "monsters/monster_setup.h"
#include "names/activity_kinds.h"
#include "spell_floor_level.h"
#include "world/cloud.h"
#include "world/monster_type_ids.h"
#include "world/player_activity.h"

namespace {

constexpr int ogre = MONS_OGRE;

class corpse_spells : public spell_floor_level {
protected:
    // A corpse (or skeleton) of the monster type on the cell; its item index.
    static int put_corpse(const coord_def& cell, int type, int kind = CORPSE_BODY, int rot = 200) {
        // The second value is the monster type the corpse came from, which decides whether it can
        // be raised and as what.
        item_record corpse = make_item(ICLASS_CORPSE, kind, {0, type});
        corpse.special = rot;
        EXPECT_TRUE(copy_item_to_grid(corpse, cell.x, cell.y, 1, false));
        // This is the top of the cell's stack. A new item goes on top, so the index is that of the
        // corpse just laid.
        return current_level.item_grid(cell);
    }
    static int live_monsters_of(int type) {
        int count = 0;
        for (const monsters& m : current_level.mons)
            count += m.is_alive() && m.type == type;
        return count;
    }
    static int items_at(const coord_def& cell) {
        int count = 0;
        for (int i = current_level.item_grid(cell); i != NO_ITEM; i = current_level.items[i].link)
            ++count;
        return count;
    }
    static coord_def near_cell() { return coord_def(you.grid_pos.x + 2, you.grid_pos.y); }
};

TEST_F(corpse_spells, animatable_items_are_corpses_of_kinds_with_a_zombie_size) {
    // Makes sure the goblin has a zombie size at all, since the two positive checks below depend
    // on it.
    ASSERT_NE(monster_type_zombie_size(MONS_GOBLIN), 0);
    EXPECT_TRUE(item_is_animatable(make_item(ICLASS_CORPSE, CORPSE_BODY, {0, MONS_GOBLIN})));
    EXPECT_TRUE(item_is_animatable(make_item(ICLASS_CORPSE, CORPSE_SKELETON, {0, MONS_GOBLIN})));
    EXPECT_FALSE(item_is_animatable(make_item(ICLASS_FOOD, 21, {0, MONS_GOBLIN})));
    EXPECT_FALSE(item_is_animatable(make_item(ICLASS_CORPSE, CORPSE_BODY, {0, MONS_PLANT})));
}

TEST_F(corpse_spells, animate_skeleton_raises_only_a_skeleton) {
    put_corpse(you.grid_pos, MONS_GOBLIN);
    EXPECT_EQ(animate_corpses_at(you.grid_pos.x, you.grid_pos.y, beh_friendly, you.pet_target, true), 0);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(items_at(you.grid_pos), 1);

    // The stack now holds a body and a skeleton. The skeleton is raised and used up, so the one
    // item left below is the body from the first half.
    put_corpse(you.grid_pos, MONS_GOBLIN, CORPSE_SKELETON);
    EXPECT_EQ(animate_corpses_at(you.grid_pos.x, you.grid_pos.y, beh_friendly, you.pet_target, true), 1);
    EXPECT_TRUE(was_printed("The dead are walking!"));
    EXPECT_EQ(live_monsters_of(MONS_SMALL_SKELETON), 1);
    EXPECT_EQ(items_at(you.grid_pos), 1);
}

TEST_F(corpse_spells, raised_kinds_follow_the_corpse_and_its_size) {
    struct row {
        int type;
        int kind;
        int raised;
    };
    const row rows[] = {{MONS_GOBLIN, CORPSE_BODY, MONS_SMALL_ZOMBIE},
                        {MONS_GOBLIN, CORPSE_SKELETON, MONS_SMALL_SKELETON},
                        {ogre, CORPSE_BODY, MONS_LARGE_ZOMBIE},
                        {ogre, CORPSE_SKELETON, MONS_LARGE_SKELETON}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.raised);
        SetUp();
        // Size 1 gives the small zombie or skeleton and size 2 the large one. If the goblin or
        // ogre changed size, the table above would no longer fit.
        ASSERT_EQ(monster_type_zombie_size(r.type), r.type == ogre ? 2 : 1);
        const int item = put_corpse(near_cell(), r.type, r.kind);
        EXPECT_EQ(animate_corpse_stack(item, near_cell().x, near_cell().y, beh_friendly, you.pet_target, true), 1);
        ASSERT_EQ(live_monsters_of(r.raised), 1);
        for (const monsters& m : current_level.mons) {
            if (m.is_alive()) {
                // The raised monster has a general zombie or skeleton type, and its number keeps
                // the type the corpse had.
                EXPECT_EQ(m.number, r.type);
            }
        }
        EXPECT_EQ(current_level.item_grid(near_cell()), NO_ITEM);
    }
}

TEST_F(corpse_spells, animate_dead_counts_without_acting_and_skips_the_butchered_corpse) {
    const int butchered = put_corpse(you.grid_pos, MONS_GOBLIN);
    put_corpse(you.grid_pos, MONS_GOBLIN, CORPSE_SKELETON);
    put_corpse(near_cell(), MONS_GOBLIN);
    // The stack's top is the skeleton; make the butchered corpse the top so the skip shows.
    current_level.item_grid(you.grid_pos) = butchered;
    // Links the stack by hand as butchered corpse, skeleton, end. This relies on the skeleton
    // having been given the item slot right after the corpse.
    current_level.items[butchered].link = static_cast<short>(butchered + 1);
    current_level.items[butchered + 1].link = NO_ITEM;
    // The activity names the corpse by its item index, which is how the spell can tell it from the
    // others.
    you.activity_queue.push_back(activity{ACT_BUTCHER, 3, butchered, 100});

    // Three items lie on the level, but the one being butchered does not count, so the answer is
    // 2. With the last argument false nothing is raised or printed.
    EXPECT_EQ(animate_dead(100, beh_hostile, FOE_PLAYER, false), 2);
    EXPECT_TRUE(printed_messages().empty());
    EXPECT_EQ(live_monsters_of(MONS_SMALL_ZOMBIE) + live_monsters_of(MONS_SMALL_SKELETON), 0);

    // The same 2 are now raised. The skeleton lies under the butchered corpse, so skipping the top
    // item must not end the walk down the stack.
    EXPECT_EQ(animate_dead(5, beh_friendly, you.pet_target, true), 2);
    EXPECT_TRUE(was_printed("The dead are walking!"));
    EXPECT_EQ(live_monsters_of(MONS_SMALL_SKELETON), 1);
    EXPECT_EQ(live_monsters_of(MONS_SMALL_ZOMBIE), 1);
    EXPECT_TRUE(current_level.items[butchered].quantity >= 1);
    EXPECT_EQ(current_level.item_grid(you.grid_pos), butchered);
}

TEST_F(corpse_spells, twisted_resurrection_with_one_corpse_fails_and_keeps_skeletons) {
    for (unsigned seed = 1; seed <= 10; ++seed) {
        SetUp();
        seed_rng(seed);
        put_corpse(you.grid_pos, ogre);
        // The skeleton does not count towards the heap, so a single corpse remains and the spell
        // fails. The corpse is destroyed all the same, and the skeleton is what stays.
        put_corpse(you.grid_pos, MONS_GOBLIN, CORPSE_SKELETON);
        cast_twisted_resurrection(200, beh_friendly, you.pet_target);
        EXPECT_TRUE(printed_in_order({"The spell fails.", "The corpse collapses into a pulpy mess."}));
        ASSERT_EQ(items_at(you.grid_pos), 1);
        EXPECT_EQ(current_level.items[current_level.item_grid(you.grid_pos)].kind, CORPSE_SKELETON);
    }
    SetUp();
    cast_twisted_resurrection(200, beh_friendly, you.pet_target);
    EXPECT_TRUE(was_printed("There's nothing here!"));
}

TEST_F(corpse_spells, twisted_resurrection_of_a_big_heap_makes_an_abomination) {
    bool made = false;
    for (unsigned seed = 1; seed <= 20 && !made; ++seed) {
        SetUp();
        seed_rng(seed);
        for (int i = 0; i < 6; ++i)
            put_corpse(you.grid_pos, ogre);
        cast_twisted_resurrection(200, beh_friendly, you.pet_target);
        // The heap is used up under every seed tried, whether or not an abomination comes of it.
        EXPECT_EQ(current_level.item_grid(you.grid_pos), NO_ITEM);
        made = was_printed("The heap of corpses melds into an agglomeration of writhing flesh!");
        if (made) {
            // The abomination may be either of two types, so their counts are added: exactly one
            // monster of the two kinds must exist.
            EXPECT_EQ(live_monsters_of(23) + live_monsters_of(49), 1);
        }
    }
    EXPECT_TRUE(made);
}

TEST_F(corpse_spells, corpse_rot_skips_stacks_under_a_cloud) {
    const coord_def clouded(you.grid_pos.x + 1, you.grid_pos.y);
    put_corpse(near_cell(), MONS_GOBLIN);
    put_corpse(clouded, MONS_GOBLIN);
    // The cloud must be there before the cast, because a stack under a cloud is left as it is.
    ASSERT_TRUE(place_cloud(CLOUD_FLAME, clouded.x, clouded.y, 10, 0));
    cast_corpse_rot();
    EXPECT_EQ(current_level.items[current_level.item_grid(clouded)].kind, CORPSE_BODY);
    const int rotted = current_level.item_grid(near_cell());
    ASSERT_NE(rotted, NO_ITEM);
    EXPECT_EQ(current_level.items[rotted].kind, CORPSE_SKELETON);
    EXPECT_EQ(current_level.items[rotted].special, 200);
    // Rotting leaves a cloud of its own over the stack it has changed.
    ASSERT_NE(current_level.cloud_grid(near_cell()), NO_CLOUD);
    EXPECT_TRUE(was_printed("You smell decay."));
}

TEST_F(corpse_spells, bone_shards_needs_a_wielded_skeleton) {
    bolt beam;
    EXPECT_FALSE(cast_bone_shards(10, beam));
    EXPECT_TRUE(was_printed("The spell fizzles."));
    put_in_pack(0, make_item(ICLASS_CORPSE, CORPSE_BODY, {0, MONS_GOBLIN}));
    you.equipment[EQ_WEAPON] = 0;
    EXPECT_FALSE(cast_bone_shards(10, beam));
    EXPECT_TRUE(was_printed("The corpse collapses into a mass of pulpy flesh."));
    // A wielded body that is not yet a skeleton gives a message of its own and no shards, and it
    // stays in the pack.
    EXPECT_EQ(you.inventory[0].quantity, 1);
}

}  // namespace
