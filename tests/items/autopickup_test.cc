/*
 * Exercises the automatic pickup rules on hand-built items, and the automatic inscriptions, which
 * can themselves carry the "=g" mark that those rules obey. Nearly everything goes through
 * globals: a test sets current_options, the player and sometimes a Lua hook, then asks for a
 * decision. The settings build up within a test, so each expectation depends on the assignments
 * above it and the steps cannot be reordered freely.
 */
#include "items/autopickup.h"

#include <gtest/gtest.h>

#include "world/cloud.h"

#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "level_fixture.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"

namespace {

class autopickup : public level_fixture {
protected:
    // Assigning nil removes any hook a test defined, so that a later test using the same Lua state
    // does not call it.
    ~autopickup() override {
        user_lua.run_lua_string("ch_autopickup = nil ch_stash_search_annotate_item = nil", "clear");
    }

    static item_record item_of(item_class_type item_class, int kind) {
        item_record item;
        item.item_class = item_class;
        item.kind = static_cast<unsigned char>(kind);
        item.quantity = 1;
        item.x = 40;
        item.y = 40;
        return item;
    }

    // The option is a bit mask with one bit per item class. Plain assignment drops the other bits,
    // so exactly one class is wanted afterwards.
    static void want_class(item_class_type item_class) {
        current_options.autopickups = 1 << item_class;
    }
};

}  // namespace

TEST_F(autopickup, the_decisions_in_their_order) {
    want_class(ICLASS_POTION);
    item_record potion = item_of(ICLASS_POTION, POT_HEALING);
    EXPECT_TRUE(item_should_autopickup(potion));

    // Only the potion bit is set, so the dagger is refused by class until its "=g" inscription
    // overrides the mask.
    item_record dagger = item_of(ICLASS_WEAPON, WPN_DAGGER);
    EXPECT_FALSE(item_should_autopickup(dagger));
    dagger.inscription = "=g";
    EXPECT_TRUE(item_should_autopickup(dagger));

    // Missiles are not in the mask either, so the final yes for this dart comes from pickup_thrown
    // alone.
    item_record thrown = item_of(ICLASS_MISSILE, MI_DART);
    thrown.flags = IFLAG_THROWN;
    current_options.pickup_thrown = false;
    current_options.pickup_dropped = false;
    EXPECT_FALSE(item_should_autopickup(thrown));
    current_options.pickup_thrown = true;
    EXPECT_TRUE(item_should_autopickup(thrown));

    // The class still says yes here. The dropped flag turns that into a refusal for as long as
    // pickup_dropped is off.
    potion.flags = IFLAG_DROPPED;
    EXPECT_FALSE(item_should_autopickup(potion));
    current_options.pickup_dropped = true;
    EXPECT_TRUE(item_should_autopickup(potion));

    // A never pattern beats the wanted class, and "=g" in turn beats the never pattern.
    current_options.never_pickup.emplace_back("potion");
    EXPECT_FALSE(item_should_autopickup(potion));
    potion.inscription = "=g";
    EXPECT_TRUE(item_should_autopickup(potion));

    // A stationary net is refused even with "=g", so that check has to come before the
    // inscription.
    item_record net = item_of(ICLASS_MISSILE, MI_THROWING_NET);
    net.inscription = "=g";
    set_net_stationary(net);
    EXPECT_FALSE(item_should_autopickup(net));
}

TEST_F(autopickup, a_refusing_hook_leaves_the_always_patterns) {
    want_class(ICLASS_WAND);
    ASSERT_EQ(user_lua.run_lua_string("function ch_autopickup(item) return false end", "hook"), 0);
    const item_record wand = item_of(ICLASS_WAND, WAND_FLAME);
    EXPECT_FALSE(item_should_autopickup(wand));
    current_options.always_pickup.emplace_back("wand");
    EXPECT_TRUE(item_should_autopickup(wand));

    // A failing hook counts as yes.
    current_options.always_pickup.clear();
    ASSERT_EQ(user_lua.run_lua_string("function ch_autopickup(item) error('broken') end", "hook"), 0);
    EXPECT_TRUE(item_should_autopickup(wand));
}

TEST_F(autopickup, patterns_see_the_annotation_before_the_name) {
    ASSERT_EQ(user_lua.run_lua_string("function ch_stash_search_annotate_item(item) return '{loot} ' end",
                                      "hook"),
              0);
    const item_record wand = item_of(ICLASS_WAND, WAND_FLAME);
    const std::string name = annotated_item_name(wand);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(name.rfind("{loot} ", 0), 0u) << name;
    current_options.always_pickup.emplace_back("{loot}");
    // With no class wanted, only the pattern can produce the yes below.
    current_options.autopickups = 0;
    EXPECT_TRUE(item_should_autopickup(wand));
}

TEST_F(autopickup, who_may_pick_up_at_all) {
    current_options.autopickup_on = false;
    EXPECT_FALSE(autopickup_allowed());
    current_options.autopickup_on = true;
    EXPECT_TRUE(autopickup_allowed());

    you.duration[DURATION_LEVITATION] = 10;
    EXPECT_FALSE(autopickup_allowed());
    you.duration[DURATION_CONTROLLED_FLIGHT] = 10;
    EXPECT_TRUE(autopickup_allowed());
    // Levitation has to end before the next case, so that the transformation alone explains the
    // refusal.
    you.duration[DURATION_LEVITATION] = 0;

    you.attribute[ATTR_TRANSFORMATION] = 8;
    you.duration[DURATION_TRANSFORMATION] = 5;
    EXPECT_FALSE(autopickup_allowed());
    // The duration stays at 5, yet pickup is allowed again at the end: the attribute decides, not
    // the remaining time.
    you.attribute[ATTR_TRANSFORMATION] = 0;

    current_options.safe_autopickup = true;
    // The grid cell holds an index into cloud_table, so slot 3 must be filled in to match.
    current_level.cloud_grid[40][40] = 3;
    // Only a harmful cloud underfoot makes it unsafe.
    current_level.cloud_table[3].type = CLOUD_FLAME;
    EXPECT_FALSE(autopickup_allowed());
    current_options.safe_autopickup = false;
    EXPECT_TRUE(autopickup_allowed());
}

TEST_F(autopickup, inscriptions_are_added_in_order_and_dropped_floor_items_lose_their_g) {
    current_options.autoinscriptions.emplace_back(basic_text_pattern("potion"), "=g");
    current_options.autoinscriptions.emplace_back(basic_text_pattern("potion"), " drink");
    item_record& dropped = make_item(1, ICLASS_POTION, POT_HEALING);
    dropped.flags = IFLAG_DROPPED;
    item_record& found = make_item(2, ICLASS_POTION, POT_HEALING);
    item_record& named = make_item(3, ICLASS_POTION, POT_HEALING);
    named.inscription = "keep";
    // Items 1 to 3 form the floor pile. The first matches both patterns but loses "=g" because it
    // was dropped, which leaves " drink" with its leading space.
    stack(40, 40, {1, 2, 3});
    item_record& carried = you.inventory[0];
    carried = item_of(ICLASS_POTION, POT_HEALING);
    // item_of gives floor coordinates, which a carried item must not keep. Although flagged as
    // dropped, this potion keeps its "=g" because it is in the inventory.
    carried.x = -1;
    carried.y = -1;
    carried.link = 0;
    carried.flags = IFLAG_DROPPED;

    autoinscribe_pending = true;
    autoinscribe_all();
    EXPECT_FALSE(autoinscribe_pending);
    EXPECT_EQ(dropped.inscription, " drink");
    EXPECT_EQ(found.inscription, "=g drink");
    EXPECT_EQ(named.inscription, "keep");
    EXPECT_EQ(carried.inscription, "=g drink");
}
