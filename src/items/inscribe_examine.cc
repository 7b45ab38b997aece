/*
 * Runs the two commands, which both ask for a pack slot, stop on a negative answer and then work
 * directly on the record in the player's inventory. Inscribing reads a line into a fixed buffer,
 * trims it and stores it as the item's whole inscription; examining opens the description and
 * afterwards restores the screen.
 */
#include "items/inscribe_examine.h"

#include "describe/item_description.h"
#include "items/item_name.h"
#include "items/item_selectors.h"
#include "items/item_use_prompt.h"
#include "items/pack_items.h"
#include "ui/console/console.h"
#include "ui/line_input.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "player/canned_messages.h"
#include "world/player.h"

namespace {

// One byte goes to the terminator, which leaves 78 characters of text.
constexpr std::size_t inscription_buffer_size = 79;

}  // namespace

std::string inscription_from_input(const char* typed) {
    std::string text(typed);
    const std::size_t end = text.find_last_not_of(" \t\r\n\f\v");
    // For "=k" followed by two blanks the last kept index is 1, so erasing starts at 2. Text of
    // blanks alone has no such index and is erased from 0.
    text.erase(end == std::string::npos ? 0 : end + 1);
    return text;
}

void inscribe_command() {
    if (count_pack_items() < 1) {
        mpr("You don't have anything to inscribe.");
        return;
    }
    const int slot = prompt_for_item_to_use("Inscribe which item? ", SELECTOR_ANY, 0);
    if (slot < 0)
        return;
    item_record& item = you.inventory[slot];
    // The name is passed as an argument, so a "%" in it is not read as a format.
    mpr_fmt_channel(MSGCH_EQUIPMENT, "%s", item_display_name(item, DESC_INVENTORY).c_str());
    mpr("Inscribe with what? ", MSGCH_PROMPT);
    char buffer[inscription_buffer_size] = {};
    // Leaving the input keeps the old inscription, unlike an empty line, which clears it.
    if (read_line_with_history(buffer, sizeof buffer, console_columns(), nullptr, nullptr) != 0) {
        print_canned_message(MSG_OK);
        return;
    }
    item.inscription = inscription_from_input(buffer);
    you.wield_change = true;
}

void examine_command() {
    const int slot = prompt_for_item_to_use("Examine which item?", SELECTOR_ANY, 'v');
    if (slot < 0)
        return;
    show_item_description(you.inventory[slot], true);
    redraw_everything();
    mesclr(true);
}
