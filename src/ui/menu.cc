/*
 * Runs a full-screen list menu. show works out the page size, then run_key_loop draws the menu and
 * passes each key to process_key until that returns false. Keys either move first_visible, which
 * needs a full redraw, or change the quantity selected in an entry, which redraws its row;
 * get_selected then rebuilds selection from the entries in list order. Row positions come from
 * first_visible, page_size and first_item_row, so these must be set before an entry is drawn.
 */
#include "ui/menu.h"

#include <algorithm>
#include <cstdio>

#include "world/player.h"
#include "options/option_values.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/line_input.h"

namespace {

constexpr int colour_light_grey = 7;
constexpr int colour_dark_grey = 8;
constexpr int colour_blue = 1;
constexpr int colour_white = 15;
constexpr int count_text_buffer = 100;
constexpr int search_line_size = 80;
constexpr int search_wrap_width = 80;
// Draconians show their colour from this experience level on.
constexpr int draconian_colour_level = 7;

const char* const draconian_colour_words[] = {
    "Red", "White", "Green", "Yellow", "Grey", "Black", "Purple", "Mottled", "Pale",
};

bool is_digit_key(int key) { return key >= '0' && key <= '9'; }

// These keys try to move the view. After one of them process_key redraws if the view moved; if it
// did not, a menu with MENU_EASY_EXIT and nothing selected closes.
bool is_movement_key(int key) {
    switch (key) {
    case ' ':
    case '\'':
    case '>':
    case menu_key_page_down:
    case ';':
    case '<':
    case menu_key_page_up:
    case menu_key_up:
    case menu_key_down:
    case menu_key_home:
    case menu_key_end:
        return true;
    default:
        return false;
    }
}

}  // namespace

// ---- MenuEntry ----

MenuEntry::MenuEntry(const std::string& txt, int lev, int qty, int hotkey)
    : text(txt),
      quantity(qty),
      colour(lev == MEL_ITEM ? colour_light_grey : lev == MEL_SUBTITLE ? colour_blue : colour_white),
      level(lev) {
    if (hotkey != 0)
        hotkeys.push_back(hotkey);
}

void MenuEntry::add_hotkey(int key) {
    // New keys go to the end, so the first one added stays the primary hotkey that get_text shows.
    if (key != 0 && !is_hotkey(key))
        hotkeys.push_back(key);
}

bool MenuEntry::is_hotkey(int key) const {
    return std::find(hotkeys.begin(), hotkeys.end(), key) != hotkeys.end();
}

bool MenuEntry::is_primary_hotkey(int key) const { return !hotkeys.empty() && hotkeys.front() == key; }

std::string MenuEntry::get_text() const {
    if (level != MEL_ITEM || hotkeys.empty())
        return text;
    char buffer[menu_entry_text_buffer];
    // snprintf cuts a longer text to 299 characters and the closing null.
    std::snprintf(buffer, sizeof buffer, "%c - %s", static_cast<char>(hotkeys.front()), text.c_str());
    return buffer;
}

// The colour rules see the hotkey too: an item "sword" on 'a' is matched as "a - sword", which
// matters to a pattern tied to the start of the line.
int MenuEntry::highlight_colour() const { return find_menu_colour(get_text(), ""); }

// Quantity 0, the constructor's default, means the entry cannot be selected; an entry meant to be
// chosen needs another quantity.
bool MenuEntry::selected() const { return selected_quantity > 0 && quantity != 0; }

// With quantity 5, select(3) stores 3, a second call with any count stores 0, and select(-1)
// stores 5. Because 0 clears in either state, deselect_all and the '-' key can pass it without
// looking at the entry first.
void MenuEntry::select(int qty) {
    if (selected())
        selected_quantity = 0;
    else if (quantity != 0)
        selected_quantity = qty == -1 ? quantity : qty;
}

int MenuHighlighter::entry_colour(const MenuEntry* entry) const { return entry->highlight_colour(); }

// ---- Menu: set-up ----

Menu::Menu(int menu_flags) : more_text("-more-", colour_blue), highlighter(new MenuHighlighter) {
    set_flags(menu_flags, true);
}

Menu::~Menu() {
    for (MenuEntry* entry : items)
        delete entry;
    delete title;
    delete highlighter;
}

void Menu::set_flags(int new_flags, bool use_options) {
    flags = new_flags;
    if (use_options && current_options.easy_exit_menu)
        flags |= MENU_EASY_EXIT;
}

void Menu::set_highlighter(MenuHighlighter* h) {
    // Setting the current highlighter again must not delete it. Null is accepted, and entry_colour
    // then uses the player's species text instead.
    if (highlighter != h)
        delete highlighter;
    highlighter = h;
}

void Menu::set_title(MenuEntry* entry) {
    if (title != entry)
        delete title;
    title = entry;
    // The title level makes get_text return the bare text, without a hotkey in front.
    if (title)
        title->level = MEL_TITLE;
}

// The menu takes ownership and its destructor deletes the entry, so a pointer may be added only
// once and must come from new.
void Menu::add_entry(MenuEntry* entry) { items.push_back(entry); }

// A mask of several bits asks for all of them, not for any one.
bool Menu::has_flags(int mask) const { return (flags & mask) == mask; }

// ---- Showing and the key loop ----

std::vector<MenuEntry*> Menu::show(bool reuse_selection) {
    cursor_guard hidden(false);
    if (reuse_selection) {
        // The quantities still stored in the entries are kept, and selection is rebuilt from them.
        get_selected(selection);
    } else {
        // Nothing may be drawn yet, since the page size and the first row are only set further on.
        deselect_all(false);
        selection.clear();
    }
    // One row is kept for the more text and one for a title: 24 rows with a title leave 22 for
    // entries.
    page_size = console_rows() - 1;
    if (title)
        --page_size;
    if (max_page_size > 0 && max_page_size < page_size)
        page_size = max_page_size;
    // A screen too small for one entry row still pages one entry at a time.
    page_size = std::max(page_size, 1);
    run_key_loop();
    // The pointers returned still belong to the menu and end with it.
    return selection;
}

void Menu::run_key_loop() {
    draw_menu();
    running = true;
    // Clearing running also ends the loop, once the current key has been handled.
    while (running) {
        if (!process_key(getch(get_raw_key)))
            break;
        // The Escape of a hang-up closes the menu even where its keys give Escape a meaning.
        if (console_hung_up()) {
            selection.clear();
            break;
        }
    }
}

// Takes one key through key_filter_fn, preprocess_key and the switch; keys without a case of their
// own also pass postprocess_key. The checks after the switch then decide on redrawing and easy
// exit.
bool Menu::process_key(int key) {
    // With no entries any key closes the menu, before the filter or preprocess_key is asked.
    if (items.empty()) {
        last_key = static_cast<char>(key);
        return false;
    }
    if (key_filter_fn)
        key = key_filter_fn(key);
    key = preprocess_key(key);

    bool moved = false;
    bool redraw_check = is_movement_key(key);
    const int count = item_count();
    switch (key) {
    // A filter or preprocess_key can return 0 to swallow a key. Returning here keeps the typed
    // count and last_selected as they were.
    case 0:
        return true;
    case menu_key_ctrl_f:
        if (has_flags(MENU_ALLOW_SEARCH)) {
            if (!search_by_pattern())
                return false;
            // The prompt was written over the first row, so the whole menu has to be drawn again
            // even though the view stayed.
            redraw_check = moved = true;
        }
        break;
    case menu_key_enter:
        return false;
    case menu_key_escape:
        selection.clear();
        last_key = static_cast<char>(key);
        return false;
    case ' ':
    case '\'':
    case '>':
    case menu_key_page_down:
        moved = page_down();
        // At the end of the list paging goes back to the top, unless a flag forbids it. With
        // MENU_EASY_EXIT moved stays false, which lets the check after the switch close the menu.
        if (!moved && !has_flags(MENU_EASY_EXIT) && !has_flags(MENU_NO_WRAP)) {
            moved = first_visible != 0;
            first_visible = 0;
        }
        break;
    case '.':
        if (last_selected != -1) {
            // True when the last selected entry is on the bottom row: first_visible 0, page_size
            // 10 and entry 9 give 1. The page then turns first, so that entry 10 is on screen when
            // it is selected.
            if (first_visible + page_size - last_selected == 1) {
                page_down();
                redraw_check = moved = true;
            }
            // select_index moves last_selected on to this entry, so repeated '.' keys walk down
            // the list.
            select_index(last_selected + 1, -1);
            get_selected(selection);
        }
        break;
    case ';':
    case '<':
    case menu_key_page_up:
        moved = page_up();
        break;
    case menu_key_up:
        moved = line_up();
        break;
    case menu_key_down:
        moved = line_down();
        break;
    case menu_key_home:
        moved = first_visible != 0;
        first_visible = 0;
        break;
    case menu_key_end:
        // Puts the last entry on the bottom row: 30 entries on pages of 10 start at 20. For a list
        // shorter than the page the difference is negative and nothing moves.
        if (first_visible < count - page_size) {
            first_visible = count - page_size;
            moved = true;
        }
        break;
    default: {
        key = postprocess_key(key);
        last_key = static_cast<char>(key);
        // A menu without a selection flag closes on any key that has no case above; last_key tells
        // the caller which one it was.
        if (!has_flags(MENU_SINGLE_SELECT) && !has_flags(MENU_MULTI_SELECT))
            return false;
        bool count_digit = false;
        if (!has_flags(MENU_NO_COUNTS) && is_digit_key(key)) {
            // '1' then '2' makes 12. A count above 999 is dropped before the next digit is added,
            // so it never passes 9999.
            if (typed_count > 999)
                typed_count = -1;
            const int digit = key - '0';
            typed_count = typed_count == -1 ? digit : typed_count * 10 + digit;
            count_digit = true;
        }
        // Digits are passed on as well, so an entry may have a digit as its hotkey.
        select_by_key(key, typed_count);
        get_selected(selection);
        // Toggling the only selected entry off leaves selection empty, and the menu stays open.
        if (has_flags(MENU_SINGLE_SELECT) && selection.size() == 1)
            return false;
        draw_selection_count(static_cast<int>(selection.size()), false);
        // A digit may be the start of a count, so it does not leave the menu by itself.
        if (has_flags(MENU_LEAVE_ON_SELECT) && !count_digit)
            return false;
        break;
    }
    }

    // '.' needs an item right after the last selected one. At the end of the list or before a
    // subtitle the mark is dropped, and '.' then does nothing.
    if (last_selected != -1 &&
        !(last_selected + 1 < item_count() && items[last_selected + 1]->level == MEL_ITEM))
        last_selected = -1;
    if (!is_digit_key(key))
        typed_count = -1;
    if (redraw_check) {
        if (moved)
            draw_menu();
        else if (selection.empty() && has_flags(MENU_EASY_EXIT))
            return false;
    }
    return true;
}

bool Menu::search_by_pattern() {
    console_goto(1, 1);
    console_clear_to_eol();
    // Clearing the line leaves the cursor at its end; the prompt starts the line.
    console_goto(1, 1);
    console_set_colour(colour_white);
    console_write_string("Select what? (regex) ");
    console_set_colour(colour_dark_grey);
    char line[search_line_size] = {};
    const int result = read_line_with_history(line, sizeof line, search_wrap_width, nullptr, nullptr);
    // A cancelled or blank search selects nothing, but still returns true so that the caller draws
    // over the prompt.
    if (result != 0 || line[0] == '\0')
        return true;
    const basic_text_pattern pattern(line, false);
    for (int i = 0; i < item_count(); ++i) {
        if (items[i]->level != MEL_ITEM || !pattern.matches(items[i]->get_text()))
            continue;
        // This is a toggle like a hotkey press, so a match that was already selected is switched
        // off.
        select_index(i, -1);
        // In a single-select menu the first match in list order ends the search and the menu.
        if (has_flags(MENU_SINGLE_SELECT)) {
            get_selected(selection);
            return false;
        }
    }
    get_selected(selection);
    return true;
}

// ---- Page movements ----

bool Menu::page_down() {
    // Moves by whole pages, so the last one may be partly filled: 25 entries on pages of 10 start
    // at 0, 10 and 20.
    if (first_visible + page_size < item_count()) {
        first_visible += page_size;
        return true;
    }
    return false;
}

bool Menu::line_down() {
    if (first_visible + page_size < item_count()) {
        ++first_visible;
        return true;
    }
    return false;
}

bool Menu::page_up() {
    if (first_visible > 0) {
        // The clamp matters after line movements: from 5 with pages of 10 the view goes to 0, not
        // to -5.
        first_visible = std::max(0, first_visible - page_size);
        return true;
    }
    return false;
}

bool Menu::line_up() {
    if (first_visible >= 1) {
        --first_visible;
        return true;
    }
    return false;
}

// ---- Selection ----

void Menu::get_selected(std::vector<MenuEntry*>& out) const {
    out.clear();
    for (MenuEntry* entry : items)
        if (entry->selected())
            out.push_back(entry);
}

std::vector<MenuEntry*> Menu::selected_entries() const {
    std::vector<MenuEntry*> out;
    get_selected(out);
    return out;
}

void Menu::deselect_all(bool draw) {
    for (int i = 0; i < item_count(); ++i) {
        if (items[i]->level != MEL_ITEM)
            continue;
        items[i]->select(0);
        if (draw)
            draw_entry(i);
    }
}

// Single-select menus answer only to an entry's first hotkey. With MENU_PAGE_HOTKEYS entries off
// the page do not answer, so the same letters can serve again on each page.
bool Menu::is_hotkey(int index, int key) const {
    const MenuEntry* entry = items[index];
    const bool hit = has_flags(MENU_SINGLE_SELECT) ? entry->is_primary_hotkey(key) : entry->is_hotkey(key);
    if (hit && has_flags(MENU_PAGE_HOTKEYS))
        return index >= first_visible && index < std::min(first_visible + page_size, item_count());
    return hit;
}

// The filters are alternatives: one match is enough, and an empty list lets everything through.
// Only the select-all path of select_index asks this.
bool Menu::passes_select_filter(int index) const {
    if (select_filters.empty())
        return true;
    const std::string text = items[index]->get_text();
    for (const basic_text_pattern& filter : select_filters)
        if (filter.matches(text))
            return true;
    return false;
}

bool Menu::is_visible(int index) const { return first_visible <= index && index < first_visible + page_size; }

// Drawing the changed entries moves the cursor, so its position is saved here and restored at the
// end.
void Menu::select_by_key(int key, int count) {
    const int x = console_cursor_x();
    const int y = console_cursor_y();
    if (key == '*' || key == ',') {
        select_index(-1, count);
    } else if (key == '-') {
        select_index(-1, 0);
    } else {
        // From the page down to the end, then from the top up to the page.
        bool stopped = false;
        // Starting at the page gives a letter used more than once to the entry in view. A primary
        // hotkey ends the scan, while a match on a later hotkey lets it go on, so one shared key
        // can toggle a whole group.
        for (int i = first_visible; i < item_count() && !stopped; ++i) {
            if (is_hotkey(i, key)) {
                select_index(i, count);
                stopped = items[i]->is_primary_hotkey(key);
            }
        }
        for (int i = 0; i < first_visible && i < item_count() && !stopped; ++i) {
            if (is_hotkey(i, key)) {
                select_index(i, count);
                stopped = items[i]->is_primary_hotkey(key);
            }
        }
    }
    console_goto(x, y);
}

void Menu::select_index(int index, int qty) {
    const bool multi = has_flags(MENU_MULTI_SELECT);
    // Index -1 stands for every item and works only with MENU_MULTI_SELECT.
    if (index == -1) {
        if (!multi)
            return;
        for (int i = 0; i < item_count(); ++i) {
            MenuEntry* entry = items[i];
            // An entry's own first hotkey can fail is_hotkey only under MENU_PAGE_HOTKEYS, so this
            // test limits select-all to the visible page there.
            if (entry->level == MEL_ITEM && !entry->hotkeys.empty() && is_hotkey(i, entry->hotkeys.front()) &&
                passes_select_filter(i)) {
                last_selected = i;
                entry->select(qty);
                draw_entry(i);
            }
        }
        return;
    }
    if (index < 0 || index >= item_count())
        return;
    MenuEntry* entry = items[index];
    if (entry->level == MEL_SUBTITLE && multi) {
        // Every item to the end of the list, not only to the next subtitle.
        for (int j = index + 1; j < item_count(); ++j) {
            MenuEntry* item = items[j];
            if (item->level == MEL_ITEM && !item->hotkeys.empty() && is_hotkey(j, item->hotkeys.front())) {
                last_selected = j;
                item->select(qty);
                draw_entry(j);
            }
        }
    } else if (entry->level == MEL_ITEM && (multi || has_flags(MENU_SINGLE_SELECT))) {
        last_selected = index;
        entry->select(qty);
        draw_entry(index);
    }
}

// ---- Drawing ----

void Menu::draw_menu() {
    console_clear();
    draw_title();
    draw_selection_count(static_cast<int>(selection.size()), false);
    // Screen rows count from 1. This must be set before the loop, because draw_entry works out its
    // row from it.
    first_item_row = title ? 2 : 1;
    const int end = std::min(first_visible + page_size, item_count());
    for (int i = first_visible; i < end; ++i)
        draw_entry(i);
    if (end < item_count() || has_flags(MENU_ALWAYS_MORE)) {
        // The text ends on the row below the page. With a title and page_size 22 that is 2 + 22 =
        // 24, and a text with one line feed starts at 23.
        console_goto(1, first_item_row + page_size - more_text.count_line_feeds());
        display_within_screen(more_text);
    }
}

void Menu::draw_entry(int index) {
    // Entries off the page are skipped, so the selection code can call this for each entry it
    // changes.
    if (index < 0 || index >= item_count() || !is_visible(index))
        return;
    console_goto(1, first_item_row + index - first_visible);
    render_entry(index, items[index]);
}

void Menu::render_entry(int index, const MenuEntry* entry) {
    if (draw_entry_fn)
        draw_entry_fn(index, entry);
    else
        render_stock_entry(index, entry);
}

void Menu::render_stock_entry(int index, const MenuEntry* entry) {
    console_set_attribute(entry_colour(index, entry));
    const std::string text = entry->get_text();
    if (!has_flags(MENU_MARKUP)) {
        // Cutting at the screen width keeps a long entry from running into the next row.
        const std::size_t room = static_cast<std::size_t>(std::max(console_columns(), 0));
        console_printf("%s", text.substr(0, room).c_str());
    } else {
        display_within_screen(formatted_text::from_markup(text, true, nullptr));
    }
}

void Menu::draw_title() {
    if (!title)
        return;
    console_goto(1, 1);
    write_title_text();
}

void Menu::write_title_text() {
    if (!title)
        return;
    // Index -1 tells an override of entry_colour that this is the title, which is not in items.
    console_set_attribute(entry_colour(-1, title));
    const std::size_t room = static_cast<std::size_t>(std::max(console_columns(), 0));
    console_printf("%s", title->get_text().substr(0, room).c_str());
    const int x = console_cursor_x();
    const int y = console_cursor_y();
    // Blanks out what an earlier title left, up to the column before the last: with 80 columns and
    // the cursor at 21, 59 blanks fill 21 to 79. The cursor then goes back to the end of the
    // title, where draw_title_suffix looks for it.
    console_printf("%-*s", console_columns() - x, "");
    console_goto(x, y);
}

void Menu::update_title() {
    const int x = console_cursor_x();
    const int y = console_cursor_y();
    draw_title();
    console_goto(x, y);
}

void Menu::draw_selection_count(int count, bool force) {
    if (!force && !has_flags(MENU_MULTI_SELECT))
        return;
    std::string text;
    // The callback gets the selection member and not count, so selection must be up to date before
    // this call.
    if (selection_text_fn) {
        text = selection_text_fn(selection);
    } else if (count > 0) {
        char buffer[count_text_buffer];
        std::snprintf(buffer, sizeof buffer, "  (%d item%s)  ", count, count == 1 ? "" : "s");
        text = buffer;
    }
    // An empty text is drawn too, as its padding wipes the count shown before.
    draw_title_suffix(text, true);
}

bool Menu::draw_title_suffix(const std::string& suffix, bool redraw_title) {
    const int old_x = console_cursor_x();
    const int old_y = console_cursor_y();
    if (redraw_title)
        draw_title();
    int x = console_cursor_x();
    // The console's cursor stops on the last column; a title that fills the line leaves no
    // room after it.
    if (redraw_title && title && x == console_columns() &&
        static_cast<int>(title->get_text().size()) >= console_columns())
        x = console_columns() + 1;
    if (x > console_columns() || x < 1) {
        console_goto(old_x, old_y);
        return false;
    }
    // The cursor's own column counts: with 80 columns and x 21 there is room for 60. The suffix is
    // cut or padded to exactly that, which removes a longer earlier one.
    const std::size_t room = static_cast<std::size_t>(console_columns() - x + 1);
    std::string text = suffix.substr(0, room);
    text.resize(room, ' ');
    console_write_string(text);
    console_goto(old_x, old_y);
    return true;
}

int Menu::entry_colour(int, const MenuEntry* entry) const {
    // -1 means that no rule applied, and the entry keeps its own colour.
    int colour = -1;
    if (highlighter) {
        colour = highlighter->entry_colour(entry);
    } else {
        const std::string species = own_species_pattern_text();
        if (!species.empty() && basic_text_pattern(species, false).matches(entry->text))
            colour = colour_white;
    }
    return colour == -1 ? entry->colour : colour;
}

// ---- Shared operations ----

hotkey_letter& hotkey_letter::operator++() {
    if (letter == 'z')
        letter = 'A';
    else if (letter == 'Z')
        letter = 'a';
    else
        ++letter;
    return *this;
}

hotkey_letter hotkey_letter::operator++(int) {
    const hotkey_letter before = *this;
    ++*this;
    return before;
}

int find_menu_colour(const std::string& text, const std::string& prefix) {
    const std::string joined = prefix + text;
    // The first match wins, so the order of the rules in the options decides between overlapping
    // patterns.
    for (const colour_mapping& mapping : current_options.menu_colour_mappings)
        if (mapping.pattern.matches(joined))
            return mapping.colour;
    return -1;
}

std::string species_pattern_text(int species, int experience_level) {
    if (species_in_genus(GENPC_DRACONIAN, species) && experience_level < draconian_colour_level)
        return std::string();
    std::string name;
    // The offset from the first coloured species picks the word, so the table must follow the
    // order of the species constants: the first gives "Red" and the one after it "White".
    if (species >= SPECIES_RED_DRACONIAN && species <= SPECIES_PALE_DRACONIAN)
        name = draconian_colour_words[species - SPECIES_RED_DRACONIAN];
    else
        name = species_name(species, 1, false, false);
    return name + "  ";
}

std::string own_species_pattern_text() {
    return species_pattern_text(you.species, you.experience_level);
}

void display_within_screen(const formatted_text& line) {
    bool full = false;  // the last column has been written on this row
    for (const formatted_text_op& op : line.ops) {
        // Operations other than text run even when the row is full, so a colour change in the cut
        // part still holds for the next row. A cursor operation leaves the full row, and text may
        // be written again.
        if (op.kind != fs_op_text) {
            op.display();
            if (op.kind == fs_op_cursor)
                full = false;
            continue;
        }
        std::size_t start = 0;
        // start may equal the size after a final line feed; the search then finds nothing and the
        // loop ends.
        while (start <= op.text.size()) {
            const std::size_t feed = op.text.find('\n', start);
            const std::size_t end = feed == std::string::npos ? op.text.size() : feed;
            if (!full && end > start) {
                const int room = console_columns() - console_cursor_x() + 1;
                const std::size_t n = std::min(end - start, static_cast<std::size_t>(std::max(room, 0)));
                console_write_string(op.text.substr(start, n));
                // The flag is needed because the cursor stays on the last column after filling it,
                // so the room worked out from it would still be 1.
                full = static_cast<int>(n) >= room;
            }
            if (feed == std::string::npos)
                break;
            console_write_string("\n");
            full = false;
            start = feed + 1;
        }
    }
}
