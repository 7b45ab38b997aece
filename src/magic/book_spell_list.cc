// The spell list screen of a book or rod, and reading it from the other commands.
#include "magic/spell_books.h"

#include <string>

#include "core/text_helpers.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "magic/seen_books.h"
#include "magic/spell_list.h"
#include "magic/spell_table.h"
#include "player/player_helpers.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/message.h"
#include "ui/redraw_everything.h"
#include "world/player.h"

namespace {

// Plain marks spells the player already knows or can cast now, greyed those out of reach, and
// learnable those that could be memorised at once. Headings are plain too.
constexpr int colour_plain = 7;
constexpr int colour_greyed = 8;
constexpr int colour_learnable = 9;
constexpr int type_column = 35;
constexpr int level_column = 65;

// What each line needs to pick its colour, worked out once per list. It holds a reference to the
// item, so it must not outlive the item it was built from.
struct list_context {
    const item_record& item;
    int action;
    int levels_left;
    bool spell_skill;
};

// A known spell is plain before any other test. An unknown one must pass all three: experience
// level, enough spare spell levels, and some spell skill.
int memorise_colour(const list_context& c, int spell) {
    if (player_knows_spell(spell))
        return colour_plain;
    const bool learnable = you.experience_level >= spell_level(spell)
        && c.levels_left >= spell_levels_needed(spell) && c.spell_skill;
    return learnable ? colour_learnable : colour_greyed;
}

// A book casts from magic points, a rod from its charge in hundredths.
int cast_colour(const list_context& c, int spell) {
    // A level 3 spell needs 3 magic points from a book, but a plus of at least 300 on a rod.
    const int level = spell_level(spell);
    const bool affordable = c.item.item_class == ICLASS_BOOK ? you.magic_points >= level
                                                             : c.item.plus >= 100 * level;
    return you.experience_level >= level && affordable ? colour_plain : colour_greyed;
}

void add_spell_line(formatted_text& text, const list_context& c, int spell, int line) {
    const bool casting = c.action == BOOK_LIST_CAST;
    // Every action but casting, describing included, gets the memorising colours and the real
    // school names.
    text.set_colour(casting ? cast_colour(c, spell) : memorise_colour(c, spell));
    text.add_text(std::string(" ") + index_to_letter(line) + " - " + spell_title(spell));
    text.move_cursor_to(type_column, -1);
    text.add_text(casting ? "Evocations" : spell_school_names(spell));
    text.move_cursor_to(level_column, -1);
    text.add_text(std::to_string(spell_level(spell)) + "\n");
}

// Any action other than memorise or describe reads as casting. One level left gives "1 level
// available", while 0 or 2 take the plural.
std::string action_line(int action, int levels_left) {
    switch (action) {
    case BOOK_LIST_MEMORISE:
        return "Select a spell to memorise (" + std::to_string(levels_left) + " level"
            + (levels_left == 1 ? "" : "s") + " available).\n";
    case BOOK_LIST_DESCRIBE: return "Select a spell to read its description.\n";
    default: return "Select a spell to cast.\n";
    }
}

void build_list(formatted_text& text, const item_record& item, int action) {
    const list_context c{item, action, player_spell_levels_left(), player_has_spell_skill()};
    const int row = item_spellbook_index(item);
    text.set_colour(colour_plain);
    text.add_text(item_display_name(item, DESC_CAP_THE));
    text.add_text("\n\n Spells                             Type                      Level\n");
    // Lines are counted apart from slots so that empty slots leave no gap in the letters: with
    // slots 0 and 2 filled, they take the first two letters. Code turning a key back into a slot
    // must skip empty slots the same way.
    int lines = 0;
    for (int slot = 0; slot < SPELLBOOK_SLOTS; ++slot)
        if (book_slot_has_spell(row, slot))
            add_spell_line(text, c, spell_in_book(row, slot), lines++);
    text.set_colour(colour_plain);
    text.add_text("\n");
    text.add_text(action_line(action, c.levels_left));
}

}  // namespace

// With out given, the list is written there and 0 comes back at once, with nothing drawn and no
// key read. With null it takes over the screen and returns the key pressed.
int list_book_spells(const item_record& item, int action, formatted_text* out) {
    // The list names the book by its kind, known from now on.
    item_record known = item;
    // Only the copy is marked, so listing leaves the caller's item as it was.
    set_ident_bits(known, IFLAG_KIND_KNOWN);
    formatted_text text;
    build_list(out ? *out : text, known, action);
    if (out)
        return 0;
    // The guard lives until the function returns, so it also covers the wait for the key.
    cursor_guard hidden(false);
    console_clear();
    text.display();
    return get_raw_key();
}

// A book too hard for the reader gives a message and 0, and is neither marked as seen nor
// identified.
int read_book_spell_list(item_record& item, int action) {
    if (!book_within_understanding(item)) {
        mpr("This book is beyond your current level of understanding.");
        more_prompt();
        return 0;
    }
    const int key = list_book_spells(item, action, nullptr);
    // Rods are read through here as well but have no entry among the seen books.
    if (item.item_class == ICLASS_BOOK)
        mark_book_seen(item.kind);
    redraw_everything();
    // Now the real item learns its kind, which the list did only on its own copy.
    set_ident_bits(item, IFLAG_KIND_KNOWN);
    return key;
}
