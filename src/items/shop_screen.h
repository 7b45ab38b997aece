// The shop screen: the stock with prices, examining, the known kinds and buying.
#pragma once

#include <string>
#include <vector>

struct shop_record;

// Runs the shop whose entrance is the player's cell, then recomputes the burden and redraws
// the screen; "Help! Non-existent shop." on channel 5 when there is none.
void enter_shop_here();
// The shop screen of shop 0 to 14, until the player leaves or the stock runs out.
void run_shop(int shop_index);

// The level item indices of the stock, in chain order.
std::vector<int> shop_stock_list(int shop_index);
// Draws a line per stock item from row 1 and hands each to the stash tracker's record of the
// shop; the letters of the items the player can afford, in order.
std::string shop_draw_stock(const std::vector<int>& stock, const shop_record& shop);
// "<w>a</w>-<w>d</w>" for a run of four or more letters, each letter on its own for shorter
// runs; empty for no letters.
std::string shop_key_ranges(const std::string& letters);
// The two bottom lines, padded to one less than the screen width.
void shop_draw_footer(const std::string& letters);
// The text at column 1 of the row, the rest of the line cleared.
void shop_print_line(const std::string& text, int row);
// "-more-" at column 70 of row 20, then one key.
void shop_more();
// Pays, identifies when the shop does, and moves the stack into the pack; what does not fit
// is put on the entrance cell.
void shop_purchase(int shop_index, int item_index, int price, bool identify);
