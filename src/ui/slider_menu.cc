/*
 * Runs a menu in a band of screen rows where a moving highlight, not a letter key, decides the
 * selection. Movement keys and typed searches both go through move_highlight, which sets the
 * highlight and then scrolls the page to it. Scrolling and fit_page call each other, because the
 * "less" and "more" lines take rows from the entries. The movement methods return whether the page
 * scrolled, and so whether it needs drawing again.
 */
#include "ui/slider_menu.h"

#include <algorithm>

#include "core/string_util.h"
#include "platform/clock.h"
#include "ui/console/console.h"
#include "ui/highlight_attribute.h"

namespace {

constexpr int colour_light_grey = 7;
constexpr int colour_dark_grey = 8;
constexpr int fit_depth = 3;

// Blanks from the cursor to the column before the last.
void fill_line() {
    const int x = console_cursor_x();
    if (x < console_columns())
        console_printf("%*s", console_columns() - x, "");
}

}  // namespace

slider_menu::slider_menu(int menu_flags)
    : Menu(menu_flags), less_text("<---- More", colour_dark_grey), bottom_row(console_rows()) {
    more_text.clear();
    more_text.set_colour(colour_dark_grey);
    more_text.add_text("More ---->");
}

// Both rows belong to the band: 3 and 10 give 8 rows.
void slider_menu::set_limits(int top, int bottom) {
    top_row = top;
    bottom_row = bottom;
}

std::vector<MenuEntry*> slider_menu::show() {
    cursor_guard hidden(false);
    selection.clear();
    fit_page(fit_depth);
    // Takes up the place kept by drop_highlight or leave_highlight.
    if (highlighted == -1)
        highlighted = last_highlighted;
    if (!search_text.empty())
        search(search_text);
    scroll_to_highlight(fit_depth);
    run_key_loop();
    // After an exit through leave_highlight the highlight is -1, so nothing is added here.
    if (highlighted >= 0 && highlighted < item_count())
        selection.push_back(items[highlighted]);
    return selection;
}

void slider_menu::drop_highlight() {
    fit_page(fit_depth);
    if (highlighted != -1) {
        last_highlighted = highlighted;
        highlighted = -1;
    }
    draw_menu();
}

MenuEntry* slider_menu::highlighted_entry() const {
    if (highlighted < 0 || highlighted >= item_count())
        return nullptr;
    return items[highlighted];
}

bool slider_menu::move_highlight(int index) {
    set_highlight(index);
    return scroll_to_highlight(fit_depth);
}

void slider_menu::fit_page(int depth) {
    // A less line is not spent on one hidden entry.
    if (first_visible == 1 && highlighted == 1)
        first_visible = 0;
    has_less = first_visible != 0;
    // With rows 1 to 10, a title and 20 entries from the first, 9 rows remain; the "more" line
    // takes one, so 8 entries stand on rows 2 to 9 and "more" on row 10.
    page_size = bottom_row - top_row + 1 - (title ? 1 : 0) - (has_less ? 1 : 0);
    has_more = first_visible + page_size < item_count();
    if (has_more)
        --page_size;
    // A band too small for an entry (or given upside down) still pages forward.
    page_size = std::max(1, page_size);
    // The depth bounds the mutual calls, each of which passes on one less.
    if (highlighted != -1 && !is_visible(highlighted) && depth > 0)
        scroll_to_highlight(depth - 1);
    // Worked out last, since the nested call may have changed has_less.
    first_item_row = top_row + (title ? 1 : 0) + (has_less ? 1 : 0);
}

bool slider_menu::scroll_to_highlight(int depth) {
    if (highlighted < 0 || highlighted >= item_count())
        return false;
    const int old = first_visible;
    // Moves the page no further than needed. In a 10-row band with a title and 20 entries, going
    // from a page of 0 to 7 to entry 8 first gives top 1; the new "less" line cuts the page to 7
    // entries, so the nested pass moves the top to 2.
    if (highlighted < first_visible)
        first_visible = highlighted;
    else if (highlighted >= first_visible + page_size)
        first_visible = std::max(0, highlighted - page_size + 1);
    if (depth > 0)
        fit_page(depth - 1);
    return first_visible != old;
}

void slider_menu::set_highlight(int index) {
    const int count = item_count();
    if (count == 0)
        return;
    // The remainder of a negative number is not positive in C++, hence the added count: with 5
    // entries, -1 becomes 4 and -7 becomes 3. Under MENU_NO_WRAP the index stops at the ends
    // instead.
    if (index < 0)
        index = has_flags(MENU_NO_WRAP) ? 0 : (index % count + count) % count;
    if (index >= count)
        index = has_flags(MENU_NO_WRAP) ? count - 1 : index % count;
    if (index == highlighted)
        return;
    const int old = highlighted;
    highlighted = index;
    // An entry off the page is not drawn here; move_highlight scrolls to it afterwards.
    if (is_visible(index)) {
        draw_entry(old);
        draw_entry(index);
    }
}

bool slider_menu::has_flags(int mask) const {
    // Hides this flag from callers that ask for it alone; a combined mask still goes to Menu.
    if (mask == MENU_EASY_EXIT)
        return false;
    return Menu::has_flags(mask);
}

bool slider_menu::page_down() {
    // Moving by hand ends a typed search, as in the three methods below.
    search_text.clear();
    return move_highlight(highlighted + page_size);
}

bool slider_menu::line_down() {
    search_text.clear();
    return move_highlight(highlighted + 1);
}

bool slider_menu::page_up() {
    search_text.clear();
    return move_highlight(highlighted - page_size);
}

bool slider_menu::line_up() {
    search_text.clear();
    return move_highlight(highlighted - 1);
}

// Empty, so a key picks no entry by itself; show returns the highlighted one.
void slider_menu::select_by_key(int, int) {}

int slider_menu::postprocess_key(int key) {
    const std::time_t now = platform_time();
    // Keys typed close together build up one search text. The gap is measured from the key before:
    // after a key at 100, one at 101 extends the text and one at 102 starts anew.
    if (now - last_key_time > 1)
        search_text.clear();
    last_key_time = now;
    search_text += static_cast<char>(key);
    // Nothing after this step redraws the page, so a jump off the page is drawn here.
    if (search(search_text))
        draw_menu();
    return key;
}

// Finds the first entry that starts with the text, ignoring case and leading blanks: "sw" matches
// "  Sword" but not "Long sword". The result is true when the page scrolled, so false can also
// mean a match already on the page.
bool slider_menu::search(const std::string& text) {
    const std::string wanted = lowercase_copy(text);
    for (int i = 0; i < item_count(); ++i) {
        const std::string line = lowercase_copy(items[i]->get_text());
        const std::size_t at = line.find(wanted);
        if (at != std::string::npos && at == line.find_first_not_of(' '))
            return move_highlight(i);
    }
    return false;
}

int slider_menu::entry_colour(int index, const MenuEntry* entry) const {
    const int colour = Menu::entry_colour(index, entry);
    if (highlighted != -1 && index == highlighted)
        return highlight_attribute(colour, highlight_reverse);
    return colour;
}

void slider_menu::render_stock_entry(int index, const MenuEntry* entry) {
    Menu::render_stock_entry(index, entry);
    // Blanks out what a longer entry drawn earlier left on the row.
    fill_line();
}

void slider_menu::draw_menu() {
    // The fills below stop short of the last column, where a long entry drawn on the row
    // before would otherwise stay.
    console_set_colour(colour_light_grey);
    for (int row = std::max(top_row, 1); row <= std::min(bottom_row, console_rows()); ++row) {
        console_goto(console_columns(), row);
        console_put_char(' ');
    }
    console_goto(1, top_row);
    write_title_text();
    first_item_row = top_row + (title ? 1 : 0) + (has_less ? 1 : 0);
    if (has_less) {
        console_goto(1, first_item_row - 1);
        if (first_visible >= 1)
            display_within_screen(less_text);
        else
            console_set_colour(colour_light_grey);
        fill_line();
    }
    const int end = std::min(first_visible + page_size, item_count());
    for (int i = first_visible; i < end; ++i)
        draw_entry(i);
    console_set_colour(colour_light_grey);
    // Blanks the rows below the last entry: a page of 8 with 5 entries clears rows 5 to 7 of the
    // page.
    for (int row = std::max(end - first_visible, 0); row < page_size; ++row) {
        console_goto(1, first_item_row + row);
        console_printf("%*s", std::max(console_columns() - 2, 0), "");
    }
    if (has_more) {
        // This is the row fit_page set aside by taking one off page_size.
        console_goto(1, first_item_row + page_size);
        if (end < item_count() || Menu::has_flags(MENU_ALWAYS_MORE))
            display_within_screen(more_text);
        else
            console_set_colour(colour_light_grey);
        fill_line();
    }
}

void slider_menu::leave_highlight() {
    last_highlighted = highlighted;
    const int old = highlighted;
    // Cleared before the drawing, so that entry_colour gives the old entry its normal colour.
    highlighted = -1;
    draw_entry(old);
    search_text.clear();
}

bool slider_menu::process_key(int key) {
    if (key == menu_key_escape || key == menu_key_tab) {
        leave_highlight();
        selection.clear();
        last_key = static_cast<char>(key);
        return false;
    }
    // With wrapping on, moving up from the first entry goes round to the end of the list instead.
    if (has_flags(MENU_NO_WRAP) && highlighted == 0 &&
        (key == menu_key_up || key == menu_key_page_up || key == '<' || key == ';')) {
        // The player leaves the list upwards, into whatever lies above it.
        leave_highlight();
        return false;
    }
    return Menu::process_key(key);
}
