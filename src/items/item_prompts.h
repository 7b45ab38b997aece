// The prompts that ask for pack items: one item by letter, count, "@" digit or menu; several
// items with counts; a menu over a given list; and the inventory display commands.
#pragma once

#include <string>
#include <vector>

#include "ui/inv_menu.h"
#include "lua/text_pattern.h"

class MenuEntry;

// Results of prompt_for_inventory_item besides a pack slot 0 to 51.
constexpr int PROMPT_CANCELLED = -1;
constexpr int PROMPT_OTHER_KEY = -2;

// Draws the selection line of a menu from its selected entries.
using selection_status_fn = std::string (*)(const std::vector<MenuEntry*>& selected);

// Shows the pack by selector in an InvMenu (title text replaces the burden line when the
// menu has entries) and answers the key that ended it; selections receives the choices.
char run_inventory_selection_menu(const char* title, int menu_type, int selector, int flags,
                                  inv_title_fn annotator = nullptr,
                                  std::vector<item_selection>* selections = nullptr,
                                  const std::vector<basic_text_pattern>* select_filter = nullptr,
                                  selection_status_fn status = nullptr,
                                  const std::vector<item_selection>* preselect = nullptr);

// The number that starts with the first digit; the key after it. 10,000,000 or more gives
// 9999999 and the key 0.
int read_typed_count(int first_digit, int& count);

// A pack slot, PROMPT_CANCELLED or PROMPT_OTHER_KEY (other_key pressed). count, when given,
// receives a typed or chosen count.
int prompt_for_inventory_item(const std::string& prompt, int menu_type, int selector, bool must_exist,
                              bool allow_auto_list, bool allow_easy_quit, int other_key, int* count,
                              int operation_key);

// Several items with counts (-1 the whole stack); slots are pack slots, -2 for other_key.
void prompt_for_items(std::vector<item_selection>& selections, const std::string& prompt, int menu_type,
                      int selector, inv_title_fn annotator, bool allow_auto_list, bool allow_easy_quit,
                      int other_key, const std::vector<basic_text_pattern>* select_filter,
                      selection_status_fn status, const std::vector<item_selection>* preselect);

// A menu over the items (an empty list shows nothing); the slots of the result are menu
// letters.
void select_items_from_list(std::vector<item_selection>& selections, const std::vector<const item_record*>& items,
                            const std::string& title, bool noselect, int menu_type);

// An empty pack or a berserk rage refuses an item command, with its message; true when
// refused.
bool item_command_refused();

// The pack by selector until a key that is not a letter; a letter shows that item's
// description. The last key.
char list_inventory_command(int selector);
