// The prompts that ask for pack items.
#include "items/item_prompts.h"

#include <cctype>

#include "core/text_helpers.h"
#include "describe/item_description.h"
#include "items/inscription_checks.h"
#include "items/inventory_lists.h"
#include "items/item_selectors.h"
#include "items/pack_items.h"
#include "options/option_values.h"
#include "player/canned_messages.h"
#include "ui/key_reading.h"
#include "ui/menu.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/player.h"

namespace {

// Asks the player for pack items by running a loop of passes, each of which may redraw, print the
// prompt and read a key before the key is sorted into menu, count, cancel or letter. The prompts
// share prompt_pass, whose carried key lets the end of a menu or of a typed number be handled as
// if it had been pressed at the prompt. All the menus over the pack go through
// run_inventory_selection_menu. Menus speak in letters while callers get pack slots, so the
// letters are converted on the way out.
constexpr int key_escape = 27;
constexpr int count_limit = 10000000;
constexpr int count_ceiling = 9999999;
// Single selection, no typed counts, leave on any key, easy exit.
constexpr int single_prompt_menu_flags = MENU_SINGLE_SELECT | MENU_NO_COUNTS | MENU_LEAVE_ON_SELECT | MENU_EASY_EXIT;
// Differs from the flags above in leaving out MENU_NO_COUNTS, so a count can go with the choice.
constexpr int single_items_menu_flags = MENU_SINGLE_SELECT | MENU_LEAVE_ON_SELECT | MENU_EASY_EXIT;
constexpr int multi_items_menu_flags = MENU_MULTI_SELECT | MENU_ALLOW_SEARCH;

bool is_pack_letter(int key) { return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z'); }
bool is_digit_key(int key) { return key >= '0' && key <= '9'; }

// Escape quits in every case; a space quits only when both the caller and the player's option
// allow it, and otherwise counts as blank input.
bool easy_quit(int key, bool allowed) {
    return key == key_escape || (key == ' ' && allowed && current_options.easy_quit_item_prompts != 0);
}

// The range is tested before the array is read, so a slot outside the pack gives false and never
// indexes the inventory.
bool pack_slot_used(int slot) { return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]); }

void redraw_and_clear() {
    redraw_everything();
    mesclr(true);
}

// The switches of one pass of a prompt's loop.
struct prompt_pass {
    bool redraw = false;
    bool prompt = true;
    bool read = true;
    int key = 0;

    // Redraw, prompt and read as switched, then back to prompt and read for the next pass.
    void begin(const std::string& text) {
        if (redraw)
            redraw_and_clear();
        if (prompt)
            mpr(text, MSGCH_PROMPT);
        // When reading is switched off, key still holds what carry stored in the previous pass.
        if (read)
            key = read_key_skip_prefix();
        // Switches last for one pass, so whatever a branch sets after begin applies to the next
        // pass alone.
        redraw = false;
        prompt = true;
        read = true;
    }
    // The next pass handles key without prompting or reading.
    void carry(int next) {
        key = next;
        prompt = false;
        read = false;
    }
};

// A chosen slot when its inscription agrees; -1 for the next pass.
int confirmed_slot(int slot, int operation_key) {
    return confirm_by_inscription(you.inventory[slot], operation_key) ? slot : -1;
}

}  // namespace

char run_inventory_selection_menu(const char* title, int menu_type, int selector, int flags, inv_title_fn annotator,
                                  std::vector<item_selection>* selections,
                                  const std::vector<basic_text_pattern>* select_filter, selection_status_fn status,
                                  const std::vector<item_selection>* preselect) {
    InvMenu menu(flags);
    menu.set_preselection(preselect);
    menu.set_title_fn(annotator);
    if (status != nullptr)
        menu.selection_text_fn = status;
    if (select_filter != nullptr)
        menu.set_select_filter(*select_filter);
    menu.set_type(menu_type);
    show_inventory_of_type(menu, selector);
    // The title needs the entries to be loaded already, because an empty menu does not get the
    // caller's text.
    if (title != nullptr && menu.item_count() > 0)
        make_inventory_title(menu, title);
    menu.show(true);
    // The choices are copied out here because the menu is local and ends with this function.
    if (selections != nullptr)
        *selections = menu.get_selitems();
    return menu.get_last_key();
}

int read_typed_count(int first_digit, int& count) {
    count = first_digit - '0';
    for (;;) {
        const int key = read_key_skip_prefix();
        if (!is_digit_key(key))
            return key;
        // The limit is checked after each digit, so count is at most 9999999 before this step and
        // at most 99999999 after it, which fits an int. Typing 1, 2 and d gives count 12 and
        // returns d.
        count = count * 10 + (key - '0');
        if (count >= count_limit) {
            count = count_ceiling;
            return 0;
        }
    }
}

int prompt_for_inventory_item(const std::string& prompt, int menu_type, int selector, bool must_exist,
                              bool allow_auto_list, bool allow_easy_quit, int other_key, int* count,
                              int operation_key) {
    prompt_pass pass;
    // With automatic listing the first pass behaves as if ? had been pressed, so the menu opens
    // before any prompt is printed.
    if (current_options.auto_list && allow_auto_list)
        pass.carry('?');
    for (;;) {
        pass.begin(prompt);
        const int key = pass.key;
        // Tested first, so the caller's key wins even if it is a digit, a letter or a menu key; 0
        // means that there is no such key.
        if (other_key != 0 && key == other_key)
            return PROMPT_OTHER_KEY;
        if (key == '?' || key == '*') {
            std::vector<item_selection> chosen;
            const char ended = run_inventory_selection_menu(prompt.c_str(), menu_type, key == '*' ? SELECTOR_ANY : selector,
                                                            single_prompt_menu_flags, nullptr, &chosen);
            // The key that closed the menu is handled by the next pass, so a letter picked there
            // goes through the same slot and inscription checks as a typed one. The cast keeps the
            // value from being negative, which std::isspace requires.
            pass.carry(static_cast<unsigned char>(ended));
            // A ? or * goes straight into the other listing; any other key gets the screen and the
            // prompt back first, while reading stays off so that the carried key is not lost.
            if (ended != '?' && ended != '*')
                pass.redraw = pass.prompt = true;
            if (!chosen.empty()) {
                if (count != nullptr)
                    *count = chosen.front().quantity;
                redraw_and_clear();
            }
        } else if (count != nullptr && is_digit_key(key)) {
            // The key after the number is handled next. After an overflow that key is 0, which
            // matches no branch and ends in the puzzled message and a new prompt.
            pass.carry(read_typed_count(key, *count));
        } else if (is_digit_key(key)) {
            // A caller that takes no count has digits free to mean inscriptions. No match, or a
            // refusal by the player, simply prompts again.
            const int slot = find_item_by_digit_inscription(key, operation_key);
            if (slot != -1 && confirmed_slot(slot, operation_key) != -1)
                return slot;
        } else if (easy_quit(key, allow_easy_quit)) {
            return PROMPT_CANCELLED;
        } else if (is_pack_letter(key)) {
            const int slot = letter_to_index(key);
            // When must_exist is false, an empty slot may be returned as well, so such a caller
            // has to check the slot itself.
            if (must_exist && !pack_slot_used(slot))
                mpr("You do not have any such object.");
            else if (confirmed_slot(slot, operation_key) != -1)
                return slot;
        } else if (std::isspace(key)) {
            // Blank input is swallowed without printing the prompt a second time.
            pass.prompt = false;
        } else {
            print_canned_message(MSG_HUH);
        }
    }
}

namespace {

bool opens_items_menu(int key) { return key == '?' || key == '*' || key == ','; }

// The menu of the multiple prompt; true when it returned choices.
bool run_items_menu(std::vector<item_selection>& selections, prompt_pass& pass, int selector, int menu_type,
                    inv_title_fn annotator, const std::vector<basic_text_pattern>* select_filter,
                    selection_status_fn status, const std::vector<item_selection>* preselect, const std::string& prompt) {
    // A preselection forces the multiple menu even when the drop mode asks for single choices.
    const bool single = current_options.drop_mode == 0 && (preselect == nullptr || preselect->empty());
    const char ended = run_inventory_selection_menu(prompt.c_str(), menu_type, pass.key == '*' ? SELECTOR_ANY : selector,
                                                    single ? single_items_menu_flags : multi_items_menu_flags,
                                                    annotator, &selections, select_filter, status, preselect);
    if (!selections.empty()) {
        redraw_and_clear();
        // The menu fills slot with a letter; callers of prompt_for_items expect a pack index.
        for (item_selection& chosen : selections)
            chosen.slot = letter_to_index(chosen.slot);
        return true;
    }
    const int key = static_cast<unsigned char>(ended);
    // A single menu hands over its last key as an answer. A multiple menu hands over only escape,
    // which then cancels in the next pass; after other keys a fresh one is read.
    if (single || key == key_escape)
        pass.carry(key);
    if (!opens_items_menu(key) && key != '+')
        pass.redraw = pass.prompt = true;
    return false;
}

}  // namespace

void prompt_for_items(std::vector<item_selection>& selections, const std::string& prompt, int menu_type, int selector,
                      inv_title_fn annotator, bool allow_auto_list, bool allow_easy_quit, int other_key,
                      const std::vector<basic_text_pattern>* select_filter, selection_status_fn status,
                      const std::vector<item_selection>* preselect) {
    selections.clear();
    prompt_pass pass;
    int count = -1;
    if (current_options.auto_list && allow_auto_list)
        pass.carry('?');
    for (;;) {
        pass.begin(prompt);
        const int key = pass.key;
        int slot = PROMPT_CANCELLED;
        // Menu keys and digits are taken before other_key here, so an other_key among them would
        // never be recognised.
        if (opens_items_menu(key)) {
            if (run_items_menu(selections, pass, selector, menu_type, annotator, select_filter, status, preselect,
                               prompt))
                return;
            continue;
        }
        if (is_digit_key(key)) {
            pass.carry(read_typed_count(key, count));
            continue;
        }
        if (other_key != 0 && key == other_key) {
            slot = PROMPT_OTHER_KEY;
        } else if (easy_quit(key, allow_easy_quit)) {
            return;
        } else if (is_pack_letter(key)) {
            if (!pack_slot_used(letter_to_index(key))) {
                mpr("You do not have any such object.");
                continue;
            }
            slot = letter_to_index(key);
        } else {
            if (!std::isspace(key))
                print_canned_message(MSG_HUH);
            else
                pass.prompt = false;
            continue;
        }
        // A slot of -2 for other_key has no item behind it, hence the null pointer. Without a
        // typed number count is still -1, the whole stack.
        selections.emplace_back(slot, count, slot >= 0 ? &you.inventory[slot] : nullptr);
        return;
    }
}

void select_items_from_list(std::vector<item_selection>& selections, const std::vector<const item_record*>& items,
                            const std::string& title, bool noselect, int menu_type) {
    selections.clear();
    if (items.empty())
        return;
    InvMenu menu(noselect ? 0 : multi_items_menu_flags);
    menu.set_type(menu_type);
    make_inventory_title(menu, title);
    load_items_into_menu(menu, items);
    menu.show();
    selections = menu.get_selitems();
}

bool item_command_refused() {
    if (count_pack_items() < 1) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return true;
    }
    if (you.duration[DURATION_BERSERK] > 0) {
        print_canned_message(MSG_TOO_BERSERK);
        return true;
    }
    return false;
}

char list_inventory_command(int selector) {
    char key = ' ';
    for (;;) {
        // Runs again after each letter, so the player returns to the list from a description; the
        // letter of an empty slot just shows the list again.
        key = run_inventory_selection_menu(nullptr, MENU_INVENTORY, selector, MENU_SINGLE_SELECT);
        if (!is_pack_letter(static_cast<unsigned char>(key)))
            break;
        const int slot = letter_to_index(static_cast<unsigned char>(key));
        if (pack_slot_used(slot))
            show_item_description(you.inventory[slot], true);
    }
    redraw_everything();
    return key;
}
