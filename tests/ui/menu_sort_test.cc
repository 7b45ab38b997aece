/*
 * Checks how a sort specification such as "qty, >slot" becomes a list of comparisons, and how that
 * list orders two inventory entries. Names are looked up in menu_sort_fields; the first key that
 * tells the entries apart decides, and '>' reverses its key.
 */
#include "ui/menu_sort.h"

#include <gtest/gtest.h>

#include "items/inventory_lists.h"
#include "world/item_record.h"
#include "ui/inv_menu.h"

TEST(menu_sort, key_lists) {
    const struct {
        const char* text;
        std::vector<std::pair<const char*, bool>> keys;
    } cases[] = {
        {">qty", {{"qty", true}}},
        {"equipped, basename", {{"equipped", false}, {"basename", false}}},
        {" <slot , >art ,, freshness", {{"slot", false}, {"art", true}, {"freshness", false}}},
        {"Qty, nonsense", {{"fullname", false}}},
        {"", {{"fullname", false}}},
        {">", {{"fullname", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The list starts with a reversed qty key to show that parsing replaces the old content
        // instead of adding to it.
        std::vector<item_comparison> keys{{menu_sort_comparison("qty"), true}};
        parse_menu_sort_spec(keys, c.text);
        ASSERT_EQ(keys.size(), c.keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i) {
            EXPECT_EQ(keys[i].comparison_fn, menu_sort_comparison(c.keys[i].first)) << i;
            EXPECT_EQ(keys[i].reversed, c.keys[i].second) << i;
        }
    }
}

TEST(menu_sort, eleven_named_keys) {
    const char* const names[] = {"basename", "qualname", "fullname", "curse", "glowing", "ego",
                                 "art",      "equipped", "qty",      "slot",  "freshness"};
    for (int i = 0; i < NUM_MENU_SORT_FIELDS; ++i) {
        EXPECT_STREQ(menu_sort_fields[i].name, names[i]);
        EXPECT_EQ(menu_sort_comparison(names[i]), menu_sort_fields[i].compare);
    }
    EXPECT_EQ(menu_sort_comparison("size"), nullptr);
}

TEST(menu_sort, named_keys_compare_the_item_lines) {
    item_record few;
    few.item_class = ICLASS_POTION;
    few.quantity = 2;
    few.link = 4;
    // The copies differ from the first item in one field each, so only quantity or slot can decide
    // a comparison.
    item_record many = few;
    many.quantity = 9;
    item_record also_few = few;
    also_few.link = 7;
    const InvEntry a(few);
    const InvEntry b(many);
    const InvEntry c(also_few);

    std::vector<item_comparison> keys;
    parse_menu_sort_spec(keys, "qty, >slot");
    EXPECT_TRUE(compare_by_comparisons(&a, &b, keys));
    EXPECT_FALSE(compare_by_comparisons(&b, &a, keys));
    // Equal quantities: the reversed slot key puts the higher slot first.
    EXPECT_TRUE(compare_by_comparisons(&c, &a, keys));
    EXPECT_FALSE(compare_by_comparisons(&a, &c, keys));
}
