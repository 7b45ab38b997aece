/*
 * Runs whole shop visits on a headless screen and checks what is drawn, sold, refused and left
 * behind. A test puts items in the level's table, chains them into the shop's stock, sets the gold
 * and passes a string of keys to visit. If the keys run out, the visit stops in the middle and the
 * screen stays as it was, which is how prompts and pauses are examined. A scripted visit begins
 * with Return to dismiss the greeting. Level, player, message history and stash tracker are shared
 * globals that the fixture or the test has to set up again.
 */
#include "items/shop_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/identification.h"
#include "items/item_appearance.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/shop_names.h"
#include "world/shop_record.h"
#include "core/place.h"
#include "player/player_burden.h"
#include "level_fixture.h"
#include "platform/headless_host.h"
#include "travel/stash_store.h"
#include "../support/item_builder.h"

namespace {

constexpr int shop_entrance = 80;
constexpr int entrance_x = 30;
constexpr int entrance_y = 30;  // (x + y) mod 4 = 0: a Shoppe
constexpr int stock_row = 5;  // stock of shop n heads cell (0, 5 + n)

class shop_screen : public level_fixture {
protected:
    shop_screen() {
        // The tracker remembers shops beyond a single visit, so it is emptied before and after
        // each test.
        reset_stash_tracker();
        open_shop();
    }
    ~shop_screen() override { reset_stash_tracker(); }

    // Shop 0, a general store, with its entrance under the player.
    static void open_shop() {
        shop_record& shop = current_level.shops[0];
        shop.x = entrance_x;
        shop.y = entrance_y;
        shop.type = SHOP_GENERAL;
        shop.greed = 10;
        shop.keeper_name[0] = 7;
        shop.keeper_name[1] = 8;
        shop.keeper_name[2] = 9;
        current_level.feature_grid[entrance_x][entrance_y] = static_cast<dungeon_feature_type>(shop_entrance);
        // The player has to stand on the entrance: purchases that do not fit are dropped there,
        // and enter_shop_here looks for the shop underfoot.
        you.grid_pos = coord_def(entrance_x, entrance_y);
    }

    static std::string welcome() {
        // Uses the same three bytes as open_shop: 7 + 2048 + 589824 = 591879. Change both
        // together.
        return "Welcome to " + make_random_name(7 + 256 * 8 + 65536 * 9, false) + "'s General Store!";
    }

    // Stocks shop 0 with the slots, in listing order.
    static void stock(std::initializer_list<int> slots) { stack(0, stock_row, slots); }

    // Types the keys, then runs the shop until it ends or wants a key the script lacks; true when it
    // ended by itself.
    bool visit(const std::string& keys) {
        host.push_text(keys);
        // The host throws when a key is wanted and none is left. Catching it here lets a test look
        // at the screen exactly as the shop was waiting.
        try {
            run_shop(0);
        } catch (const headless_input_exhausted&) {
            return false;
        }
        return true;
    }

    // A screen row (1-based) without its trailing blanks.
    std::string row(int y) const {
        // Rows are counted from 1 in the tests and from 0 in the host.
        const std::string text = host.row_text(y - 1);
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    }
    // Keeps the low four bits, the text colour, and drops the background.
    int colour_at(int x, int y) const { return host.cell(x - 1, y - 1).attribute & 0xf; }

    static int pack_count() {
        int count = 0;
        // Counts occupied slots, so a stack of several units is one.
        for (const item_record& item : you.inventory)
            if (item_record_in_use(item))
                ++count;
        return count;
    }
};

TEST_F(shop_screen, the_stock_is_listed_with_prices_and_the_letters_the_player_can_afford) {
    make_item(1, ICLASS_FOOD, FOOD_BREAD_RATION);         // 40
    make_item(2, ICLASS_MISSILE, MI_STONE, 5);            // 5
    make_item(3, ICLASS_FOOD, FOOD_ROYAL_JELLY);          // 120
    stock({1, 2, 3});
    you.gold = 45;
    // Return ends the greeting; the visit then stops at the menu for lack of a key, with the stock
    // on the screen.
    EXPECT_FALSE(visit("\r"));
    // The name is padded to 56 columns and the price is right-aligned in 5: 14 + 42, 11 + 45 and
    // 13 + 43 all make 56.
    EXPECT_EQ(row(1), "a - " + std::string("a bread ration").append(42, ' ') + "   40 gold");
    EXPECT_EQ(row(2), "b - " + std::string("5 +0 stones").append(45, ' ') + "    5 gold");
    EXPECT_EQ(row(3), "c - " + std::string("a royal jelly").append(43, ' ') + "  120 gold");
    // With 45 gold, the items at 40 and 5 can be bought and the one at 120 cannot, so the letters
    // a and c differ in colour.
    EXPECT_EQ(colour_at(1, 1), 10);
    EXPECT_EQ(colour_at(1, 3), 12);
    EXPECT_EQ(colour_at(5, 1), 15);
    EXPECT_EQ(colour_at(5, 2), 7);
    EXPECT_EQ(row(19), "You have 45 gold pieces.");
    EXPECT_EQ(colour_at(1, 19), 14);
    EXPECT_EQ(row(20), "What would you like to purchase?");
    EXPECT_EQ(colour_at(1, 20), 3);
    // The buying hint lists just the affordable letters, so c is absent.
    EXPECT_EQ(row(23), "[x/Esc] Exit       [v] Examine Items  [ab] Buy Item");
    EXPECT_EQ(row(24), "[?/*]   Inventory  [\\] Known Items");
    EXPECT_EQ(colour_at(2, 23), 15);
    EXPECT_EQ(colour_at(1, 23), 7);
    // Index 22 is screen row 23. Its last column must stay blank although the row is filled to
    // full width.
    EXPECT_EQ(host.row_text(22).size(), 80u);
    EXPECT_EQ(host.row_text(22)[79], ' ');
    EXPECT_FALSE(host.cursor_visible());

    // The stash tracker remembers what was shown.
    const shop_info& seen = stash_tracker.get_shop(entrance_x, entrance_y);
    EXPECT_TRUE(seen.visited);
    ASSERT_EQ(seen.items.size(), 3u);
    EXPECT_EQ(seen.items[2].price, 120);
    EXPECT_EQ(seen.items[1].item.quantity, 5);
}

TEST_F(shop_screen, with_nothing_affordable_the_player_is_asked_what_to_do) {
    make_item(1, ICLASS_FOOD, FOOD_ROYAL_JELLY);
    stock({1});
    you.gold = 1;
    EXPECT_FALSE(visit("\r"));
    EXPECT_EQ(row(19), "You have 1 gold piece.");
    EXPECT_EQ(row(20), "What would you like to do?");
    // With nothing to buy, the buying hint is left out altogether; the gold line above also
    // switches to the singular.
    EXPECT_EQ(row(23), "[x/Esc] Exit       [v] Examine Items");
}

TEST_F(shop_screen, the_visit_greets_and_ends_on_x_or_escape) {
    make_item(1, ICLASS_FOOD, FOOD_APPLE);
    stock({1});
    for (const char* leave : {"x", "\x1b"}) {
        SCOPED_TRACE(leave[0]);
        // Return is queued ahead of the key that visit adds, so the greeting is dismissed first.
        host.push_char('\r');
        EXPECT_TRUE(visit(leave));
    }
    // The greeting waits at "-more-" before the stock appears.
    EXPECT_FALSE(visit(""));
    // The pause marker begins at column 70, so the message is padded to 69.
    EXPECT_EQ(row(20), welcome() + std::string(69 - welcome().size(), ' ') + "-more-");
}

TEST_F(shop_screen, buying_pays_identifies_and_moves_the_stack_into_the_pack) {
    make_item(1, ICLASS_POTION, POT_EXPERIENCE);  // 500 as identified
    make_item(2, ICLASS_FOOD, FOOD_APPLE);
    stock({1, 2});
    you.gold = 600;
    // The keys are Return for the greeting, a to choose, y to confirm and x to leave.
    EXPECT_TRUE(visit("\ray" "x"));
    // 600 less the 500 for the potion valued as identified.
    EXPECT_EQ(you.gold, 100);
    ASSERT_EQ(pack_count(), 1);
    const item_record& bought = you.inventory[0];
    EXPECT_EQ(bought.item_class, ICLASS_POTION);
    EXPECT_EQ(bought.flags & IFLAG_FULLY_KNOWN, IFLAG_FULLY_KNOWN);
    EXPECT_EQ(get_kind_id_state(ICLASS_POTION, POT_EXPERIENCE), ID_KNOWN);
    // Bought: the place is recorded with the special source -1.
    EXPECT_EQ(bought.origin_source, -1);
    EXPECT_EQ(bought.origin_place, static_cast<short>(current_packed_place()));
    // The sold item has left the stock chain; the apple, item 2, is still there.
    EXPECT_EQ(chain_of(0, stock_row), std::vector<int>{2});
}

TEST_F(shop_screen, the_purchase_question_names_the_item_and_price_and_no_keeps_it) {
    make_item(1, ICLASS_FOOD, FOOD_APPLE);
    stock({1});
    you.gold = 100;
    // The script ends after the item letter, which leaves the question on the screen. The second
    // visit answers it with n and leaves.
    EXPECT_FALSE(visit("\ra"));
    EXPECT_EQ(row(20), "Purchase an apple (8 gold)? [y/n]");
    EXPECT_TRUE(visit("\ranx"));
    EXPECT_EQ(you.gold, 100);
    EXPECT_EQ(pack_count(), 0);
    EXPECT_EQ(chain_of(0, stock_row), std::vector<int>{1});
}

TEST_F(shop_screen, refusals_speak_at_the_prompt_row_and_pause) {
    make_item(1, ICLASS_FOOD, FOOD_ROYAL_JELLY);
    stock({1});
    you.gold = 10;
    struct refusal {
        const char* keys;
        const char* text;
    };
    // Covers an item that costs too much, a letter beyond the stock, a key without meaning, and
    // two bad answers after v. The last two get "Huh?", not "No such item."
    for (const refusal& r : {refusal{"a", "I'm sorry, you don't seem to have enough money."},
                             refusal{"B", "No such item."}, refusal{"#", "Huh?"}, refusal{"v5", "Huh?"},
                             refusal{"vq", "Huh?"}}) {
        SCOPED_TRACE(r.keys);
        const std::string keys = std::string("\r") + r.keys;
        // Each refusal is played three times: up to the pause, past the pause to the redrawn menu,
        // and on to the exit.
        EXPECT_FALSE(visit(keys));
        EXPECT_EQ(row(20), r.text + std::string(69 - std::string(r.text).size(), ' ') + "-more-");
        // After the pause the stock is drawn again.
        EXPECT_FALSE(visit(keys + " "));
        EXPECT_EQ(row(20), "What would you like to do?");
        EXPECT_TRUE(visit(keys + " x"));
    }
    EXPECT_EQ(you.gold, 10);
}

TEST_F(shop_screen, examining_shows_the_item_as_the_shop_knows_it_and_restores_its_flags) {
    make_item(1, ICLASS_POTION, POT_EXPERIENCE);
    stock({1});
    EXPECT_FALSE(visit("\rva"));
    EXPECT_EQ(row(1), "A potion of experience");
    EXPECT_TRUE(visit("\rva x"));
    // Examining shows the potion as identified, but the stock's own record must come out with no
    // knowledge flags set.
    EXPECT_EQ(current_level.items[1].flags, 0u);
}

TEST_F(shop_screen, an_antique_shop_names_and_prices_its_stock_as_the_player_knows_it) {
    // The fixture has already opened a general store; just its type is changed, before the visit
    // reads it.
    current_level.shops[0].type = SHOP_GENERAL_ANTIQUE;
    make_item(1, ICLASS_WEAPON, WPN_DAGGER).plus = 2;
    stock({1});
    you.gold = 100;
    EXPECT_FALSE(visit("\r"));
    // The plus of 2 is neither shown nor charged: 20 gold is the price of a plain dagger, where
    // the identified one would cost 38 at this greed.
    EXPECT_EQ(row(1), "a - " + std::string("a dagger").append(48, ' ') + "   20 gold");
    EXPECT_TRUE(visit("\ray" "x"));
    EXPECT_EQ(you.gold, 80);
    // Bought from an antique shop the item stays as unknown as it was.
    EXPECT_EQ(you.inventory[0].flags & IFLAG_PLUSES_KNOWN, 0u);
}

TEST_F(shop_screen, an_empty_shop_apologises_and_ends_the_visit) {
    // Return ends the greeting and the space ends the apology; no further key is needed, because
    // an empty shop closes by itself.
    EXPECT_TRUE(visit("\r "));
    EXPECT_EQ(host.pending_input(), 0u);
    EXPECT_FALSE(visit("\r"));
    EXPECT_EQ(row(20), "I'm sorry, my shop is empty now." + std::string(37, ' ') + "-more-");
}

// The apple costs exactly the 8 gold carried. After the sale the shop notices that it is empty and
// apologises without asking for another key.
TEST_F(shop_screen, the_last_item_sold_empties_the_shop) {
    make_item(1, ICLASS_FOOD, FOOD_APPLE);
    stock({1});
    you.gold = 8;
    EXPECT_FALSE(visit("\ray"));
    EXPECT_EQ(row(20).substr(0, 32), "I'm sorry, my shop is empty now.");
    EXPECT_EQ(you.gold, 0);
}

// A pack whose 52 slots are taken.
void fill_pack() {
    // Each slot gets a miscellaneous item, so the weapon or missiles bought in the test can
    // neither find a free slot nor join a stack.
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        item_record& item = you.inventory[slot];
        item = item_record();
        item.item_class = ICLASS_MISC;
        item.kind = static_cast<unsigned char>(slot % 12);
        item.quantity = 1;
        // An item in the pack has the position (-1, -1) and its own slot number as its link.
        item.x = -1;
        item.y = -1;
        item.link = static_cast<short>(slot);
    }
}

TEST_F(shop_screen, what_the_pack_cannot_hold_is_put_outside) {
    struct outside {
        const char* text;
        item_class_type item_class;
        int kind;
        int quantity;
        bool full_pack;  // else there is room for two by weight
        int outside_quantity;
    };
    // The last case splits a stack: there is room by weight for 2 of the 5 rocks, so 3 end up
    // outside. In the other two nothing fits and the full quantity goes out.
    for (const outside& o : {outside{"it", ICLASS_WEAPON, WPN_CLUB, 1, true, 1},
                             outside{"these", ICLASS_MISSILE, MI_STONE, 3, true, 3},
                             outside{"the rest", ICLASS_MISSILE, MI_LARGE_ROCK, 5, false, 3}}) {
        SCOPED_TRACE(o.text);
        const std::string text = std::string("I'll put ") + o.text + " outside for you.";
        // Once stopped at the pause, once to the end of the visit.
        for (const char* keys : {"\ray", "\ray x"}) {
            // The order matters: clearing the level removes the shop and resetting the player
            // undoes the position, so open_shop comes after both.
            clear_level();
            you.reset();
            open_shop();
            // Without a full pack, the burden is set two units below the most that can be carried.
            // The item made in slot 9 serves just to find the weight of one unit; it is not part
            // of the stock.
            if (o.full_pack)
                fill_pack();
            else
                you.burden = carrying_capacity(BS_OVERLOADED) - 2 * item_unit_mass(make_item(9, o.item_class, o.kind));
            make_item(1, o.item_class, o.kind, o.quantity);
            stock({1});
            you.gold = 100;
            // Worked out before the visit, while item 1 still holds the whole stack.
            const int price = shop_item_price(current_level.items[1], 10, true);
            const bool ended = visit(keys);
            // The full price is paid even when part or all of the purchase lands outside.
            EXPECT_EQ(you.gold, 100 - price);
            if (!ended) {
                EXPECT_EQ(row(20), text + std::string(69 - text.size(), ' ') + "-more-");
                continue;
            }
            // What did not fit lies on the entrance cell, under the player. It is found through
            // the cell's chain, since its item number need not be 1.
            const std::vector<int> outside_items = chain_of(entrance_x, entrance_y);
            ASSERT_EQ(outside_items.size(), 1u);
            EXPECT_EQ(current_level.items[outside_items[0]].quantity, o.outside_quantity);
            EXPECT_TRUE(chain_of(0, stock_row).empty());
        }
    }
}

TEST_F(shop_screen, the_inventory_and_the_known_kinds_open_from_the_shop_and_return_to_it) {
    make_item(1, ICLASS_FOOD, FOOD_APPLE);
    stock({1});
    you.inventory[0] = ::make_item(ICLASS_FOOD, FOOD_PEAR);
    you.inventory[0].x = -1;
    you.inventory[0].y = -1;
    you.inventory[0].link = 0;
    EXPECT_FALSE(visit("\r?"));
    EXPECT_NE(row(3).find("a pear"), std::string::npos);
    // The star opens the inventory as well, and Escape leads back to the shop's menu.
    EXPECT_FALSE(visit("\r*\x1b"));
    EXPECT_EQ(row(20), "What would you like to do?");
    set_kind_id_state(ICLASS_POTION, POT_HEALING, ID_KNOWN);
    EXPECT_FALSE(visit("\r\\"));
    EXPECT_EQ(row(1), "You recognise:");
    // The hex escape stops before the final x, which is not a hex digit, so these are two keys:
    // Escape closes the list and x leaves the shop.
    EXPECT_TRUE(visit("\r\\\x1bx"));
}

TEST_F(shop_screen, entering_the_shop_underfoot_runs_it_and_updates_the_burden) {
    make_item(1, ICLASS_FOOD, FOOD_APPLE);
    stock({1});
    you.gold = 8;
    // No helper catches a missing key here, so the script must be complete: greeting, choice,
    // confirmation, and a space for the apology of the emptied shop.
    host.push_text("\ray ");
    enter_shop_here();
    EXPECT_EQ(host.pending_input(), 0u);
    EXPECT_EQ(you.gold, 0);
    ASSERT_TRUE(item_record_in_use(you.inventory[0]));
    // The weight of the apple must be counted by the time the call returns.
    EXPECT_EQ(you.burden, item_unit_mass(you.inventory[0]));
    EXPECT_GT(you.burden, 0);
}

TEST_F(shop_screen, entering_where_there_is_no_shop_only_complains) {
    // One cell east of the entrance, where the fixture put no shop.
    you.grid_pos = coord_def(entrance_x + 1, entrance_y);
    enter_shop_here();
    EXPECT_EQ(printed(), std::vector<std::string>{"Help! Non-existent shop."});
    EXPECT_EQ(messages.history.at(0).channel, MSGCH_DANGER);
}

// No fixture is needed, as the function works on the letters alone.
TEST(shop_key_ranges, runs_of_four_or_more_letters_become_ranges) {
    struct range_case {
        const char* letters;
        const char* expected;
    };
    // In "acdfghijl" the letters f to j form a run of five and shrink to f-j, while c and d stay
    // as they are; xyz is one short of a range. The dash stands outside the highlighting, so the
    // tags close before it and open again after it.
    for (const range_case& c : {range_case{"", "<w></w>"}, range_case{"a", "<w>a</w>"},
                                range_case{"ab", "<w>ab</w>"}, range_case{"abc", "<w>abc</w>"},
                                range_case{"abcd", "<w>a</w>-<w>d</w>"},
                                range_case{"acdfghijl", "<w>acdf</w>-<w>jl</w>"},
                                range_case{"bcdefxyz", "<w>b</w>-<w>fxyz</w>"}}) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(shop_key_ranges(c.letters), c.expected);
    }
}

}  // namespace
