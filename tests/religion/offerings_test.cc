// The words offerings vanish with, and which offerings each god takes from an altar.
#include <gtest/gtest.h>

#include <string>

#include "altar_level.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "religion/altars.h"
#include "world/player.h"

namespace {

using offerings = altar_level;

// The quantity decides between singular and plural wording, while the stack still counts as one
// item on the floor.
item_record scrolls(int quantity) {
    item_record item = make_item(ICLASS_SCROLL, 0);
    item.quantity = static_cast<short>(quantity);
    return item;
}

item_record fresh_corpse() {
    item_record corpse = make_item(ICLASS_CORPSE, 0, {.plus = 14});
    corpse.special = 210;
    return corpse;
}

// Each text is asked for twice, with a stack of one and a stack of three. Every verb in the
// sentence has to follow the number, so "glows silver and disappears" must become "glow silver and
// disappear".
TEST_F(offerings, texts_agree_with_the_number_for_every_god) {
    struct row {
        int god;
        int variant;
        const char* one;
        const char* three;
    };
    // Sif Muna's row changes two different verbs, "glows" to "glow" and "is gone" to "are gone",
    // so adding or dropping a final s is not enough.
    const row rows[] = {
        {GOD_NONE, 0, " is eaten by a bored swarm of bugs.", " are eaten by a bored swarm of bugs."},
        {GOD_ZIN, 0, " faintly glows silver and disappears.", " faintly glow silver and disappear."},
        {GOD_ZIN, 1, " glows silver and disappears.", " glow silver and disappear."},
        {GOD_KIKUBAAQUDGHA, 1, " rots away in an instant.", " rot away in an instant."},
        {GOD_SIF_MUNA, 0, " glows very faintly for a moment, and is gone.",
         " glow very faintly for a moment, and are gone."},
        {GOD_NEMELEX_XOBEH, 1, " glows with a rainbow of weird colours and disappears.",
         " glow with a rainbow of weird colours and disappear."},
        {GOD_LUGONU, 0, " disappears into the void.", " disappear into the void."},
        {GOD_LUGONU, 1, " is consumed by the void.", " are consumed by the void."},
        {GOD_BEOGH, 0, " slowly crumbles into the ground.", " slowly crumble into the ground."},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "god " << r.god << " variant " << r.variant);
        EXPECT_EQ(offering_text(r.god, scrolls(1), r.variant), r.one);
        EXPECT_EQ(offering_text(r.god, scrolls(3), r.variant), r.three);
    }
    // A number no god has reads as no god's.
    EXPECT_EQ(offering_text(99, scrolls(1), 1), offering_text(GOD_NONE, scrolls(1), 1));
}

// Each row lays an item the god must leave beside a corpse he takes. One item has to remain
// afterwards, and its class shows that it was the corpse that went and not the other.
TEST_F(offerings, trog_takes_only_corpses_and_nemelex_xobeh_no_decks) {
    struct row {
        int god;
        item_record kept;
    };
    const row rows[] = {
        {GOD_TROG, scrolls(1)},
        {GOD_KIKUBAAQUDGHA, make_item(ICLASS_WEAPON, WPN_MACE)},
        {GOD_NEMELEX_XOBEH, make_item(ICLASS_MISC, MISC_DECK_OF_WONDERS)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "god " << r.god);
        // The kept item of the previous row still lies here and would spoil the count of one.
        destroy_cell_items(you.grid_pos.x, you.grid_pos.y);
        you.religion = r.god;
        put_on_floor(r.kept);
        put_on_floor(fresh_corpse());
        offer_items_on_altar();
        // This stops the test when the cell is empty, because the next line uses the cell's entry
        // in the item grid as an index into the items.
        ASSERT_EQ(items_on(you.grid_pos), 1);
        EXPECT_EQ(current_level.items[current_level.item_grid(you.grid_pos)].item_class, r.kept.item_class);
    }
}

// No seed is set, because the text must not depend on a draw. It is the one listed for
// Kikubaaqudgha as variant 1 in the table of texts above.
TEST_F(offerings, a_corpse_offered_to_kikubaaqudgha_always_earns_the_piety_text) {
    you.religion = GOD_KIKUBAAQUDGHA;
    put_on_floor(fresh_corpse());
    offer_items_on_altar();
    EXPECT_EQ(items_on(you.grid_pos), 0);
    // Taking the last message of an empty list would be undefined, so the test has to stop here
    // when nothing was printed.
    ASSERT_FALSE(printed_messages().empty());
    const std::string said = printed_messages().back();
    // The sentence is searched for and not compared whole, since the corpse's name stands in front
    // of it.
    EXPECT_NE(said.find(" rots away in an instant."), std::string::npos) << said;
    EXPECT_EQ(last_printed_channel(), MSGCH_GOD);
}

TEST_F(offerings, gods_without_item_offerings_and_no_god_leave_the_cell_alone) {
    for (int god : {GOD_NONE, GOD_SHINING_ONE, GOD_ELYVILON}) {
        you.religion = god;
        put_on_floor(scrolls(2));
        offer_items_on_altar();
        EXPECT_EQ(items_on(you.grid_pos), 1) << god;
        // Each god starts with a bare cell; otherwise the scrolls of the last round would lie
        // there too.
        destroy_cell_items(you.grid_pos.x, you.grid_pos.y);
    }
}

// The inscription makes the god's worshipper answer a question first. After "n" the same scroll is
// still on the floor, so the second offering asks about it again and "y" gives it up.
TEST_F(offerings, a_nemelex_xobeh_worshipper_keeps_an_item_marked_against_sacrifice) {
    you.religion = GOD_NEMELEX_XOBEH;
    item_record marked = scrolls(1);
    marked.inscription = "=p";
    put_on_floor(marked);
    type("n");
    offer_items_on_altar();
    EXPECT_EQ(items_on(you.grid_pos), 1);
    type("y");
    offer_items_on_altar();
    EXPECT_EQ(items_on(you.grid_pos), 0);
}

// Three calls follow one another on the same floor: refused with a book underfoot, done once the
// cell is cleared, and refused again because the only other book has burnt.
TEST_F(offerings, trog_burns_nothing_while_a_book_lies_underfoot) {
    you.religion = GOD_TROG;
    // Two hexes away the book is within reach of the fire but not under the player.
    const coord_def near = (hex_pos(you.grid_pos) + hex_dir_east * 2).cell;
    put_on_floor(make_item(ICLASS_BOOK, BOOK_DEATH), 1, near);
    put_on_floor(make_item(ICLASS_BOOK, BOOK_FLAMES));
    EXPECT_FALSE(trog_burn_books());
    EXPECT_TRUE(was_printed("Burning your own feet might not be such a smart idea!"));
    // The refusal covers the whole act, so the distant book must be untouched as well.
    EXPECT_EQ(items_on(near), 1);

    destroy_cell_items(you.grid_pos.x, you.grid_pos.y);
    EXPECT_TRUE(trog_burn_books());
    EXPECT_EQ(items_on(near), 0);
    EXPECT_TRUE(was_printed("The book bursts into flames."));
    EXPECT_NE(current_level.cloud_grid(near), NO_CLOUD);
    EXPECT_FALSE(trog_burn_books());
    EXPECT_TRUE(was_printed("There are no books in sight to burn!"));
}

TEST_F(offerings, elyvilon_breaks_weapons_and_missiles_but_not_a_holding_net) {
    you.religion = GOD_ELYVILON;
    you.piety = 100;
    item_record net = make_item(ICLASS_MISSILE, MI_THROWING_NET);
    // This is what makes the net a holding one, which does not count as a weapon to destroy. It is
    // tried alone first, so that the refusal can only be about the net.
    net.plus2 = 1;
    put_on_floor(net);
    EXPECT_FALSE(elyvilon_destroy_weapons());
    EXPECT_TRUE(was_printed("There are no weapons here to destroy!"));
    item_record darts = make_item(ICLASS_MISSILE, MI_DART);
    put_on_floor(darts, 5);
    put_on_floor(make_item(ICLASS_WEAPON, WPN_MACE));
    put_on_floor(scrolls(1));
    EXPECT_TRUE(elyvilon_destroy_weapons());
    // Four items were laid down. The darts and the mace break, while the net and the scroll stay.
    EXPECT_EQ(items_on(you.grid_pos), 2);
    // The five darts need the plural "shimmer", and the search text does not match the "shimmers"
    // of a single weapon. Every message is looked at, so the order in which the items break does
    // not matter.
    bool plural_line = false;
    for (const std::string& said : printed_messages())
        plural_line = plural_line || said.find(" shimmer and break into pieces.") != std::string::npos;
    EXPECT_TRUE(plural_line);
}

}  // namespace
