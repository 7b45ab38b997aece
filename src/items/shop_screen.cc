/*
 * Runs a visit to a shop. enter_shop_here finds the record under the player, and run_shop then
 * loops: it redraws the stock, footer and gold line and hands one key to shop_handle_key, until
 * the player leaves or the stock is gone. The stock is not in the shop record but in an item chain
 * at a grid cell set aside for each shop, so the shop's index must stay matched to that cell.
 * Every round also rewrites what the stash tracker knows of the shop.
 */
#include "items/shop_screen.h"

#include <cctype>
#include <cstdio>

#include "ui/formatted_text.h"
#include "world/level_state.h"
#include "core/saved_value_guard.h"
#include "describe/item_description.h"
#include "items/identification.h"
#include "items/inventory_valued.h"
#include "items/item_chains.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/level_items.h"
#include "items/pack_pickup.h"
#include "items/shop_lookup.h"
#include "items/shop_names.h"
#include "world/shop_record.h"
#include "player/burden_update.h"
#include "world/player.h"
#include "travel/stash_store.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "ui/yes_no_prompt.h"

namespace {

constexpr int prompt_row = 20;
constexpr int gold_row = 19;
constexpr int key_escape = 27;
constexpr int shop_stock_row = 5;

enum shop_colour : int {
    cyan = 3,
    light_grey = 7,
    light_green = 10,
    light_red = 12,
    yellow = 14,
    white = 15,
};

std::string purchase_name(const item_record& item, bool identify) {
    return item_display_name(item, DESC_NOCAP_A, false, identify, true);
}

// Waits for a key, since the next round clears the screen and the text with it.
void shop_say(const std::string& text) {
    shop_print_line(text, prompt_row);
    shop_more();
}

void draw_gold_and_question(bool can_buy) {
    console_set_colour(yellow);
    char line[80];
    std::snprintf(line, sizeof line, "You have %d gold piece%s.", you.gold, you.gold == 1 ? "" : "s");
    shop_print_line(line, gold_row);
    console_set_colour(cyan);
    // With nothing affordable the question becomes "What would you like to do?".
    shop_print_line(std::string("What would you like to ") + (can_buy ? "purchase" : "do") + "?", prompt_row);
    console_set_colour(light_grey);
}

// The index of a letter in the stock list, or -1 for a key that is no letter.
int letter_index(int key) {
    // The range test comes first because isalpha is defined only for character values, and special
    // keys can lie above 255.
    if (key > 255 || !std::isalpha(key))
        return -1;
    // Either case works: 'c' and 'C' both give 2.
    return std::tolower(key) - 'a';
}

void examine_stock_item(const std::vector<int>& stock, bool identify) {
    console_set_colour(cyan);
    shop_print_line("Examine which item?", prompt_row);
    const int index = letter_index(read_key_skip_prefix());
    // Both a key that is no letter and a letter past the end of the list are refused here, before
    // the index is used.
    if (index < 0 || index >= static_cast<int>(stock.size())) {
        shop_say("Huh?");
        return;
    }
    item_record& item = current_level.items[stock[static_cast<std::size_t>(index)]];
    // Known for the description only, whatever way it ends.
    saved_value_guard<unsigned> flags(item.flags);
    if (identify)
        item.flags |= IFLAG_FULLY_KNOWN;
    show_item_description(item, false);
}

void buy_stock_item(int shop_index, const std::vector<int>& stock, int index, bool identify) {
    // Only the upper end is checked; the caller passes no negative index.
    if (index >= static_cast<int>(stock.size())) {
        shop_say("No such item.");
        return;
    }
    const shop_record& shop = current_level.shops[shop_index];
    const int item_index = stock[static_cast<std::size_t>(index)];
    const item_record& item = current_level.items[item_index];
    const int price = shop_item_price(item, shop.greed, identify);
    // The footer leaves out letters the player cannot afford, but they can still be pressed, so
    // the money is checked here.
    if (you.gold < price) {
        shop_say("I'm sorry, you don't seem to have enough money.");
        return;
    }
    char prompt[256];
    std::snprintf(prompt, sizeof prompt, "Purchase %s (%d gold)? [y/n]", purchase_name(item, false).c_str(),
                  price);
    shop_print_line(prompt, prompt_row);
    // Nothing has changed up to this point, so a refusal just returns to the loop.
    if (ask_yes_no(prompt, true, 'n', false, true, true))
        shop_purchase(shop_index, item_index, price, identify);
}

// One key of the shop's loop; false ends the visit.
bool shop_handle_key(int shop_index, const std::vector<int>& stock, bool identify) {
    const int key = read_key_skip_prefix();
    // The command keys are compared before letter_index is tried, because x and v are letters too
    // and would otherwise be taken as purchases.
    if (key == '\\') {
        show_known_items();
    } else if (key == 'x' || key == key_escape) {
        return false;
    } else if (key == 'v') {
        examine_stock_item(stock, identify);
    } else if (key == '?' || key == '*') {
        show_inventory_valued(-1, false);
    } else if (const int index = letter_index(key); index >= 0) {
        buy_stock_item(shop_index, stock, index, identify);
    } else {
        shop_say("Huh?");
    }
    return true;
}

}  // namespace

void enter_shop_here() {
    const coord_def cell = you.grid_pos;
    const shop_record* shop = shop_at(cell.x, cell.y);
    if (shop == nullptr) {
        mpr("Help! Non-existent shop.", MSGCH_DANGER);
        return;
    }
    // The distance from the start of the array is the shop's index, which also selects its stock
    // row.
    run_shop(static_cast<int>(shop - current_level.shops.begin()));
    // Purchases may have changed the load, and the shop has drawn over the whole screen.
    update_burden();
    redraw_everything();
}

void run_shop(int shop_index) {
    const shop_record& shop = current_level.shops[shop_index];
    // The cursor is hidden for as long as this guard lives, so both ways out of the loop end it.
    cursor_guard cursor(false);
    shop_say("Welcome to " + shop_name(shop.x, shop.y) + "!");
    const bool identify = shop_identifies_stock(shop.type);
    for (;;) {
        // Emptied each round because shop_draw_stock adds every item again; otherwise entries
        // would pile up. It comes before the empty test, so a shop just bought out is recorded as
        // empty.
        stash_tracker.get_shop(shop.x, shop.y).reset();
        // Read afresh each round, as a purchase takes items out of the chain and moves the letters
        // of those after it.
        const std::vector<int> stock = shop_stock_list(shop_index);
        console_clear();
        if (stock.empty()) {
            shop_say("I'm sorry, my shop is empty now.");
            return;
        }
        const std::string letters = shop_draw_stock(stock, shop);
        shop_draw_footer(letters);
        draw_gold_and_question(!letters.empty());
        if (!shop_handle_key(shop_index, stock, identify))
            return;
    }
}

std::vector<int> shop_stock_list(int shop_index) {
    std::vector<int> stock;
    // Shop 2 keeps its stock at column 0, row 7. The list holds indices into current_level.items,
    // in chain order.
    for_each_cell_item(0, shop_stock_row + shop_index, [&](int i) { stock.push_back(i); });
    return stock;
}

// Draws one row per item and returns the letters of those the player can pay for, which the footer
// and the question use.
std::string shop_draw_stock(const std::vector<int>& stock, const shop_record& shop) {
    const bool identify = shop_identifies_stock(shop.type);
    shop_info& stash = stash_tracker.get_shop(shop.x, shop.y);
    std::string letters;
    for (std::size_t i = 0; i < stock.size(); ++i) {
        const item_record& item = current_level.items[stock[i]];
        const int price = shop_item_price(item, shop.greed, identify);
        const bool affordable = price <= you.gold;
        const char letter = static_cast<char>('a' + i);
        console_goto(1, static_cast<int>(i) + 1);
        console_set_colour(affordable ? light_green : light_red);
        console_printf("%c - ", letter);
        // Names alternate between two colours so neighbouring rows are easy to tell apart.
        console_set_colour(i % 2 == 0 ? white : light_grey);
        console_printf("%-56s%5d gold", purchase_name(item, identify).c_str(), price);
        // Recorded whether or not the player can afford it.
        stash.add_item(item, price);
        if (affordable)
            letters += letter;
    }
    console_set_colour(light_grey);
    return letters;
}

// Runs of four or more letters are shortened: "abcdfg" becomes "<w>a</w>-<w>dfg</w>", shown as
// a-dfg. A run of three, such as "abc", is spelled out. The letters must be in ascending order for
// runs to be found.
std::string shop_key_ranges(const std::string& letters) {
    std::string text = "<w>";
    for (std::size_t start = 0; start < letters.size();) {
        std::size_t end = start + 1;
        while (end < letters.size() && letters[end] == letters[end - 1] + 1)
            ++end;
        const std::size_t run = end - start;
        text += letters[start];
        if (run >= 4)
            text += std::string("</w>-<w>") + letters[end - 1];
        else
            text += letters.substr(start + 1, run - 1);
        // end is already the first letter after the run, so each letter is used once and the loop
        // always advances.
        start = end;
    }
    return text + "</w>";
}

void shop_draw_footer(const std::string& letters) {
    // An empty list drops the whole "Buy Item" part, so no empty brackets appear.
    const std::string buy = letters.empty() ? "" : "[" + shop_key_ranges(letters) + "] Buy Item";
    const std::string lines[2] = {
        "[<w>x</w>/<w>Esc</w>] Exit       [<w>v</w>] Examine Items  " + buy,
        "[<w>?</w>/<w>*</w>]   Inventory  [<w>\\</w>] Known Items",
    };
    const int width = console_columns() - 1;
    for (int i = 0; i < 2; ++i) {
        formatted_text line = formatted_text::from_markup(lines[i]);
        // Padding with spaces overwrites whatever stood on the row; the width stops one column
        // short of the edge.
        if (line.length() < width)
            line.add_text(std::string(static_cast<std::size_t>(width - line.length()), ' '));
        // The two lines go on the last two rows of the console.
        console_goto(1, console_rows() - 1 + i);
        line.display();
    }
}

void shop_print_line(const std::string& text, int row) {
    console_goto(1, row);
    console_write_string(text);
    // Clears the tail of a longer text printed earlier on the same row.
    console_clear_to_eol();
}

void shop_more() {
    console_goto(70, prompt_row);
    console_write_string("-more-");
    read_key_skip_prefix();
}

// Takes the money without checking it; buy_stock_item has compared price and gold beforehand.
void shop_purchase(int shop_index, int item_index, int price, bool identify) {
    you.gold -= price;
    item_record& item = current_level.items[item_index];
    origin_set_bought(item);
    // Done before the move, so the item is already identified when it reaches the pack.
    if (identify) {
        set_kind_id_state(item.item_class, item.kind, ID_KNOWN, false);
        set_ident_bits(item, IFLAG_FULLY_KNOWN);
    }
    // Kept from before the move, which may change the record, to compare with the number moved.
    const int quantity = item.quantity;
    const int moved = move_item_to_pack(item_index, quantity, true);
    if (moved >= quantity)
        return;
    // Of five items, two moved leaves "the rest" and none moved leaves "these"; a single item is
    // "it".
    const char* what = quantity == 1 ? "it" : moved <= 0 ? "these" : "the rest";
    shop_say(std::string("I'll put ") + what + " outside for you.");
    const shop_record& shop = current_level.shops[shop_index];
    int rest = item_index;
    // What the pack could not take is already paid for, so it is laid at the shop's entrance
    // instead of going back into stock.
    move_item_to_grid(rest, shop.x, shop.y);
}
