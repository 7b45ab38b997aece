/*
 * Checks what the player is told about the items on a cell: which of them are listed, which
 * wording is used for none, one, a few or many, and how interesting a single item counts as. The
 * tests build items by index, stack them on cell (40, 40), call the listing code and compare the
 * messages left on the floor channel. The display table is shared by the whole program, so the
 * fixture changes two symbols in it and puts the old entries back afterwards.
 */
#include "items/floor_listing.h"

#include <gtest/gtest.h>

#include "core/place.h"
#include "items/item_kinds.h"
#include "level_fixture.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "names/feature_display.h"
#include "describe/glyphs.h"

namespace {

class floor_listing : public level_fixture {
protected:
    // Each entry is saved before its symbol is overwritten; the fixed symbols keep the expected
    // summary text independent of the table's own settings.
    floor_listing() {
        for (int index : {display_of(ICLASS_WEAPON), display_of(ICLASS_POTION)})
            saved_displays.emplace_back(index, feature_display_table[index]);
        feature_display_table[display_of(ICLASS_WEAPON)].symbol = ')';
        feature_display_table[display_of(ICLASS_POTION)].symbol = '!';
    }
    ~floor_listing() override {
        for (const auto& [index, display] : saved_displays)
            feature_display_table[index] = display;
    }

    static int display_of(item_class_type item_class) {
        item_record item;
        item.item_class = item_class;
        return static_cast<int>(item_display_index(item));
    }

    // The messages on the floor channel.
    static std::vector<std::string> floor_lines() {
        // Lines on other channels are skipped, so a test compares only the floor text, in history
        // order.
        std::vector<std::string> lines;
        for (int i = 0; i < messages.history.next_index(); ++i)
            if (messages.history.at(i).channel == MSGCH_FLOOR_ITEMS)
                lines.push_back(messages.history.at(i).text);
        return lines;
    }

    // Table index and the whole entry as it stood before the constructor changed it.
    std::vector<std::pair<int, feature_display>> saved_displays;
};

using lines = std::vector<std::string>;

}  // namespace

TEST_F(floor_listing, kept_items_leave_the_lists_as_the_commands_ask) {
    item_record& dagger = make_item(1, ICLASS_WEAPON, WPN_DAGGER);
    // The "=k" in the inscription is what marks the dagger as kept.
    dagger.inscription = "mine =k";
    stack(40, 40, {1});
    std::vector<int> list;
    // With false, a pile of nothing but kept items is still listed; with true it comes out empty.
    collect_listed_items(list, current_level.item_grid[40][40], false);
    EXPECT_EQ(list, (std::vector<int>{1}));
    list.clear();
    collect_listed_items(list, current_level.item_grid[40][40], true);
    EXPECT_TRUE(list.empty());

    make_item(2, ICLASS_POTION, POT_HEALING);
    stack(40, 40, {2});
    EXPECT_EQ(count_unkept_items(current_level.item_grid[40][40]), 1);
    // Now that an unkept potion lies there too, false leaves the kept dagger out. The list is
    // still empty from the call before.
    collect_listed_items(list, current_level.item_grid[40][40], false);
    EXPECT_EQ(list, (std::vector<int>{2}));
}

TEST_F(floor_listing, none_one_and_several) {
    // The first argument decides whether an empty cell is mentioned at all.
    describe_items_here(false, items_here_layout{});
    EXPECT_TRUE(floor_lines().empty());
    describe_items_here(true, items_here_layout{});
    EXPECT_EQ(floor_lines(), lines({"There are no items here."}));

    item_record& dagger = make_item(1, ICLASS_WEAPON, WPN_DAGGER);
    // A lone kept dagger is reported as if the cell were empty.
    dagger.inscription = "=k";
    stack(40, 40, {1});
    messages.history.clear();
    describe_items_here(true, items_here_layout{});
    EXPECT_EQ(floor_lines(), lines({"There are no items here."}));

    dagger.inscription.clear();
    messages.history.clear();
    describe_items_here(false, items_here_layout{});
    EXPECT_EQ(floor_lines(), lines({"You see here a dagger."}));
    EXPECT_EQ(dagger.origin_place, current_packed_place());

    // The mace joins the dagger on the cell and is named first.
    make_item(2, ICLASS_WEAPON, WPN_MACE);
    stack(40, 40, {2});
    messages.history.clear();
    describe_items_here(false, items_here_layout{5, 7});
    EXPECT_EQ(floor_lines(), lines({"Things that are here:", "a mace", "a dagger"}));
}

TEST_F(floor_listing, many_items_give_a_summary_or_a_short_word) {
    for (int i = 0; i < 6; ++i)
        make_item(i, i < 4 ? ICLASS_WEAPON : ICLASS_POTION, i < 4 ? int{WPN_DAGGER} : int{POT_HEALING});
    // The first dagger becomes an artefact of known kind, which the coloured summary picks out in
    // yellow.
    current_level.items[0].flags = IFLAG_RANDART | IFLAG_KIND_KNOWN;
    current_level.items[0].special = 99;
    stack(40, 40, {0, 1, 2, 3, 4, 5});

    describe_items_here(false, items_here_layout{5, 7});
    EXPECT_EQ(floor_lines(), lines({"Items here: !! ))))"}));
    EXPECT_EQ(items_here_summary(chain_of(40, 40)), "Items here: <darkgrey>!! <yellow>)<darkgrey>)))");

    messages.history.clear();
    mesclr(true);
    for (int i = 0; i < 4; ++i)
        host.push_char('\r');  // the seven lines pass a "--more--"
    // Passing true lists everything even for six items that false only sums up: a heading and six
    // names make seven lines.
    describe_items_here(true, items_here_layout{5, 7});
    EXPECT_EQ(floor_lines().size(), 7u);

    messages.history.clear();
    mesclr(true);
    describe_items_here(false, items_here_layout{10, 7});
    EXPECT_EQ(floor_lines(), lines({"There are many items here."}));
}

TEST_F(floor_listing, interest_by_what_the_player_can_tell) {
    item_record ring;
    ring.item_class = ICLASS_JEWELLERY;
    ring.quantity = 1;
    EXPECT_EQ(item_interest(ring), 1);
    item_record potion;
    potion.item_class = ICLASS_POTION;
    EXPECT_EQ(item_interest(potion), 0);

    item_record sword;
    sword.item_class = ICLASS_WEAPON;
    sword.kind = WPN_LONG_SWORD;
    sword.quantity = 1;
    EXPECT_EQ(item_interest(sword), 0);
    sword.flags = ISFLAG_RUNED;
    EXPECT_EQ(item_interest(sword), 1);
    // Assigned, not added: the runed flag is gone, so only the brand can make the sword
    // interesting here.
    sword.flags = IFLAG_KIND_KNOWN;
    sword.special = SPWPN_FLAMING;
    EXPECT_EQ(item_interest(sword), 1);
    sword.special = 0;
    EXPECT_EQ(item_interest(sword), 0);
}

TEST_F(floor_listing, the_feature_underfoot_comes_first) {
    current_level.feature_grid[40][40] = static_cast<dungeon_feature_type>(81);  // a labyrinth entrance
    describe_items_here(true, items_here_layout{});
    // All messages are read here, since the order of the feature's lines and the item line is what
    // counts.
    const std::vector<std::string> all = printed();
    ASSERT_EQ(all.size(), 3u);
    // rfind from position 0 is a test for the beginning only; the feature's name is left open.
    EXPECT_EQ(all[0].rfind("There is ", 0), 0u) << all[0];
    EXPECT_EQ(all[1], "Beware, for starvation awaits!");
    EXPECT_EQ(all[2], "There are no items here.");
}
