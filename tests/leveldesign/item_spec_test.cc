/*
 * Checks how item texts are parsed into slots of weighted choices and how items are picked from
 * them. add_item appends a slot, set_item places one by index, and get_item picks from a slot by
 * weight. Both setters return an error text, empty on success.
 */
#include "leveldesign/item_spec.h"

#include <gtest/gtest.h>

#include "core/random.h"
#include "items/item_from_name.h"

namespace {

TEST(item_spec, texts_parse_into_choices) {
    const int dagger_kind = item_from_name(100, "dagger").kind;
    const struct {
        const char* text;
        item_choice want;
    } cases[] = {
        {"random", {}},
        {"any weapon", {.item_class = 0}},
        {"random armour", {.item_class = 2}},
        {"|", {.level = -3}},
        {"*", {.level = -2}},
        {"good_item dagger", {.item_class = 0, .kind = dagger_kind, .level = 351}},
        {"$", {.item_class = 15}},
        {"nothing", {.item_class = 100}},
        {"DAGGER w:30 q:3 level:7 no_uniq", {.weight = 30, .item_class = 0, .kind = dagger_kind, .uniques = 0, .level = 7, .quantity = 3}},
        {"uniq:4 weight:2 gold", {.weight = 2, .item_class = 15, .uniques = 4}},
    };
    // Fields not named in a case must keep their defaults, because the whole choice is compared.
    // Options may stand before or after the name, and the name's case does not matter.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        map_item_list list;
        ASSERT_EQ(list.add_item(c.text), "");
        ASSERT_EQ(list.slot_list().size(), 1u);
        ASSERT_EQ(list.slot_list()[0].choices.size(), 1u);
        EXPECT_EQ(list.slot_list()[0].choices[0], c.want);
    }
}

TEST(item_spec, bad_texts_give_their_error_and_store_nothing) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"dagger w:0", "Bad item generation weight: '0'"},
        {"any ?", "Bad item class: '?'"},
        {"any spoon", "Bad item class: 'spoon'"},
        {"spoon of doom", "Bad item name: 'spoon of doom'"},
        {"level:0 dagger", "Bad item level: 0"},
        {"level:0 spoon", "Bad item name: 'spoon'"},  // the last error of the alternative
        {"uniq:-1 dagger", "Bad uniq level: -1"},
        {"dagger / spoon", "Bad item name: 'spoon'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        map_item_list list;
        // One bad alternative discards the whole slot: \"dagger / spoon\" does not keep the
        // dagger. The error is both returned and kept in the list.
        EXPECT_EQ(list.add_item(c.text), c.error);
        EXPECT_EQ(list.error_text(), c.error);
        EXPECT_TRUE(list.empty());
    }
}

TEST(item_spec, picks_follow_the_weights) {
    seed_rng(5);
    map_item_list list;
    ASSERT_EQ(list.add_item("dagger w:30 / nothing"), "");
    int daggers = 0;
    for (int i = 0; i < 4000; ++i)
        daggers += list.get_item(0).item_class == 0;
    // \"nothing\" has the default weight 10, so daggers get 30 of 40 parts, 3000 of 4000 picks.
    EXPECT_NEAR(daggers, 3000, 150);
}

TEST(item_spec, a_fixed_slot_keeps_its_first_pick) {
    seed_rng(9);
    map_item_list list;
    ASSERT_EQ(list.add_item("fix_slot dagger / nothing / gold"), "");
    EXPECT_TRUE(list.slot_list()[0].fix);
    const item_choice first = list.get_item(0);
    // The first pick throws away the other choices, and that is what makes every later pick the
    // same.
    EXPECT_EQ(list.slot_list()[0].choices.size(), 1u);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(list.get_item(0), first);
}

TEST(item_spec, slots_set_by_index_and_read_outside_the_list) {
    map_item_list list;
    EXPECT_EQ(list.set_item(-1, "dagger"), "Index -1 out of range");
    // Setting index 2 in an empty list grows it to three slots and leaves 0 and 1 without choices.
    // Reading such a slot, or an index past the end, gives a default choice.
    ASSERT_EQ(list.set_item(2, "gold"), "");
    ASSERT_EQ(list.size(), 3);
    EXPECT_TRUE(list.slot_list()[0].choices.empty());
    EXPECT_EQ(list.get_item(0), item_choice{});
    EXPECT_EQ(list.get_item(2).item_class, 15);
    EXPECT_EQ(list.get_item(5), item_choice{});
    list.clear();
    EXPECT_TRUE(list.empty());
}

}  // namespace
