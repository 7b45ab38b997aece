/*
 * Builds a menu whose coloured lines hang on the data pointer of their entries, and scrolls it by
 * moving first_visible, the index of the top line. The movement methods change only that index and
 * report whether it moved; process_key picks one by key and redraws after a move. Title lines stop
 * line and page movement, while jumps pass over them.
 */
#include "ui/formatted_scroller.h"

#include "ui/console/console.h"

namespace {

bool is_section_start(const MenuEntry* entry) { return entry->level == MEL_TITLE; }

}  // namespace

formatted_scroller::formatted_scroller() : Menu(MENU_MULTI_SELECT) { set_highlighter(nullptr); }

formatted_scroller::formatted_scroller(int menu_flags, const std::string& text) : Menu(menu_flags) {
    set_highlighter(nullptr);
    add_text(text);
}

formatted_scroller::~formatted_scroller() {
    // Frees the texts allocated in add_formatted_item; a plain line has null data, on which delete
    // does nothing. The entries themselves are not deleted here.
    for (MenuEntry* entry : items) {
        delete static_cast<formatted_text*>(entry->data);
        entry->data = nullptr;
    }
}

void formatted_scroller::add_formatted_item(const formatted_text& line, int hotkey) {
    MenuEntry* entry = new MenuEntry("", MEL_ITEM, 0, hotkey);
    // A copy, so the caller's line may go away. The entry's own text stays empty because
    // render_entry draws from data.
    entry->data = new formatted_text(line);
    add_entry(entry);
}

void formatted_scroller::add_plain_item(const std::string& text, int hotkey) {
    add_entry(new MenuEntry(text, MEL_ITEM, 0, hotkey));
}

void formatted_scroller::add_text(const std::string& text) {
    // A text that ends in a line feed gives an empty last line.
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = text.find('\n', start);
        const std::string piece = text.substr(start, feed == std::string::npos ? std::string::npos : feed - start);
        add_formatted_item(formatted_text::from_markup(piece, true, nullptr), 0);
        if (feed == std::string::npos)
            break;
        start = feed + 1;
    }
}

bool formatted_scroller::jump_to_hotkey(int key) {
    // The index i is passed on as a number counted from 1, which leaves one line of context: a
    // match at index 5 gives first_visible 4, a match at index 0 stays at the top.
    for (int i = 0; i < item_count(); ++i)
        if (items[i]->is_hotkey(key))
            return jump_to(i);
    return false;
}

bool formatted_scroller::jump_to(int n) {
    if (n == first_visible + 1)
        return false;
    first_visible = n > 0 ? n - 1 : 0;
    return true;
}

void formatted_scroller::render_entry(int index, const MenuEntry* entry) {
    if (entry->data) {
        // A line without colour tags is light grey, whatever the line before left set.
        console_set_colour(formatted_default_colour);
        display_within_screen(*static_cast<const formatted_text*>(entry->data));
    } else {
        Menu::render_entry(index, entry);
    }
}

bool formatted_scroller::line_down() {
    // The line just below the page must exist and must not open a section: with first_visible 3
    // and 10 lines a page that is index 13.
    if (first_visible + page_size < item_count() && !is_section_start(items[first_visible + page_size])) {
        ++first_visible;
        return true;
    }
    return false;
}

bool formatted_scroller::line_up() {
    if (first_visible >= 1 && first_visible < item_count() && !is_section_start(items[first_visible - 1]) &&
        !is_section_start(items[first_visible])) {
        --first_visible;
        return true;
    }
    return false;
}

bool formatted_scroller::page_down() {
    if (first_visible + page_size >= item_count())
        return false;
    int top = first_visible + page_size;
    // The page ends just above the next section start.
    for (int i = first_visible; i < first_visible + page_size; ++i) {
        // i is a candidate top and i + page_size the first line below its page. With 10 lines a
        // page, top 0 and a title at 13, the new top is 3, showing 3 to 12. A title directly below
        // the current page leaves the top where it is.
        if (i + page_size < item_count() && is_section_start(items[i + page_size])) {
            top = i;
            break;
        }
    }
    const bool moved = top != first_visible;
    first_visible = top;
    return moved;
}

bool formatted_scroller::page_up() {
    if (first_visible >= item_count() || is_section_start(items[first_visible]))
        return false;
    const int old = first_visible;
    // Steps line by line so that a title stops it: from top 8 with a title at 2, it ends at 3.
    for (int step = 0; step < page_size; ++step) {
        if (first_visible == 0 || is_section_start(items[first_visible - 1]))
            break;
        --first_visible;
    }
    return first_visible != old;
}

bool formatted_scroller::process_key(int key) {
    if (items.empty()) {
        last_key = static_cast<char>(key);
        return false;
    }
    if (key_filter_fn)
        key = key_filter_fn(key);

    bool moved = false;
    switch (key) {
    // A key filter can return 0 to swallow a key: the menu stays open without a redraw.
    case 0:
        return true;
    case menu_key_escape:
    case -1:
        return false;
    case menu_key_enter:
    case menu_key_down:
        moved = line_down();
        break;
    case ' ':
    case '\'':
    case '+':
    case '=':
    case '>':
    case menu_key_page_down:
        moved = page_down();
        break;
    case '-':
    case ';':
    case '<':
    case menu_key_page_up:
        moved = page_up();
        break;
    case menu_key_up:
        moved = line_up();
        break;
    case menu_key_home:
        jump_to(0);
        moved = true;
        break;
    case menu_key_end: {
        // Counted from 1 for jump_to: 30 lines at 10 a page give 21, so first_visible becomes 20.
        // A list shorter than the page gives at most 0 and does not move.
        const int last_top = item_count() + 1 - page_size;
        if (first_visible < last_top)
            moved = jump_to(last_top);
        break;
    }
    default:
        moved = jump_to_hotkey(key);
        break;
    }

    if (moved) {
        draw_menu();
        return true;
    }
    // With MENU_EASY_EXIT a key that moved nothing ends the menu, even a scrolling key pressed at
    // the end of the list.
    return !has_flags(MENU_EASY_EXIT);
}
