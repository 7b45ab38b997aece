/*
 * Runs the item popup on the console: it draws the description, then reads keys according to what
 * the item offers. show_item_description redraws through describe_item_body each time a spell has
 * been described, and leaves when choose_book_spell_to_describe returns false. Items without a
 * spell list go on to the inscription offer or a plain wait for a key.
 */
#include "describe/item_description.h"

#include <cctype>

#include "describe/description_printer.h"
#include "describe/item_description_text.h"
#include "describe/spell_description.h"
#include "describe/tutorial.h"
#include "describe/tutorial_paragraphs.h"
#include "items/item_kinds.h"
#include "items/item_predicates.h"
#include "magic/spell_books.h"
#include "ui/console/console.h"
#include "ui/formatted_text.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/line_input.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int light_grey = 7;
// The line editor's buffer for an inscription.
constexpr int inscription_buffer_size = 79;
constexpr int line_entered = 0;

// Asks whether to inscribe and takes the line entered.
void offer_inscription(item_record& item) {
    console_goto(1, console_cursor_y() + 2);
    formatted_text::from_markup("<cyan>Do you wish to inscribe this item? ").display();
    // Either case of Y accepts; any other key leaves the inscription untouched.
    if (std::toupper(getch()) != 'Y')
        return;
    console_write_string("\nInscribe with what? ");
    char buffer[inscription_buffer_size] = "";
    // The inscription is assigned only on this result, so an abandoned edit keeps the old text.
    if (read_line_with_history(buffer, sizeof buffer, console_columns(), nullptr, nullptr) == line_entered)
        item.inscription = buffer;
}

// The list without its colour, the name already shown and its prompt, which the popup writes.
void show_spell_lines(const item_record& item) {
    const item_record copy = item;
    formatted_text list;
    list_book_spells(copy, copy.item_class == ICLASS_BOOK ? BOOK_LIST_DESCRIBE : BOOK_LIST_CAST, &list);
    list.display(2, -2);
}

}  // namespace

void describe_item_body(const item_record& item) {
    console_clear();
    console_goto(1, 1);
    print_description(item_description_text(item, true, false));
    if (tutorial_active())
        item_tutorial_text(item);
    if (item_has_spell_list(item))
        show_spell_lines(item);
}

bool choose_book_spell_to_describe(const item_record& item) {
    const int key = getch();
    if (key < 'a' || key > 'h') {
        mesclr(true);
        return false;
    }
    // Letters map to slots from 0, so 'a' asks for slot 0 and 'h' for slot 7.
    const int spell = spell_in_book(item_spellbook_index(item), key - 'a');
    if (spell == SPELL_NONE)
        return false;
    describe_spell(spell);
    return true;
}

void show_item_description(item_record& item, bool allow_inscribe) {
    for (;;) {
        describe_item_body(item);
        if (!item_has_spell_list(item))
            break;
        console_goto(1, console_cursor_y());
        console_set_colour(light_grey);
        console_write_string("Select a spell to read its description.");
        // Returning here means an item with a spell list never reaches the inscription offer
        // below.
        if (!choose_book_spell_to_describe(item))
            return;
    }
    // The offer needs three more rows: on a 24-row screen the cursor may be at row 21 at most,
    // which puts the question on row 23 and the inscription prompt on row 24.
    if (!tutorial_active() && allow_inscribe && console_cursor_y() <= console_rows() - 3) {
        offer_inscription(item);
        return;
    }
    read_key_skip_prefix();
}
