/*
 * Puts the help screens together as scroller menus and shows them. The texts are laid out in two
 * columns or split into lines, then handed to show_keyhelp_menu, which fills a menu through
 * build_keyhelp_menu, jumps to a key if one is given and runs it. The full help adds a menu page
 * in front and the help files behind, with keys on their entries to jump by; the smaller screens
 * show their own lines alone.
 */
#include "game/help_screens.h"

#include <cstring>

#include "core/string_util.h"
#include "core/game_state.h"
#include "game/help_texts.h"
#include "names/feature_display.h"
#include "platform/regular_file.h"
#include "records/notes_screen.h"
#include "save/data_file_path.h"
#include "ui/column_layout.h"
#include "ui/console/console.h"
#include "ui/formatted_scroller.h"
#include "describe/glyphs.h"

// The files are added to the menu in this order. The character is the key that jumps to the file,
// and the flag turns on keys for the headings inside it.
const std::array<help_document, 5> help_documents = {{
    {"quarn_manual.txt", '*', true},
    {"tables.txt", '%', false},
    {"readme.txt", '^', false},
    {"quarn_macros.txt", '~', false},
    {"quarn_options.txt", '!', false},
}};

namespace {

constexpr const char* help_more_text =
    "<cyan>[ + : Page down.   - : Page up.                           Esc exits.]";

// fgets reads at most this many bytes less one.
constexpr int help_line_buffer = 200;

void add_title_gap(formatted_scroller& menu) { menu.add_entry(new MenuEntry("", MEL_TITLE)); }

void add_all_lines(formatted_scroller& menu, const std::vector<formatted_text>& lines) {
    for (const formatted_text& line : lines)
        menu.add_formatted_item(line, 0);
}

void add_help_menu_page(formatted_scroller& menu) {
    column_layout cols(2, 40);
    cols.add_formatted(0, help_menu_text, true, true, reject_all_tags);
    cols.add_formatted(1, manual_contents_text, true, true, reject_all_tags);
    add_all_lines(menu, cols.formatted_lines());
    // Fills the page to one row less than the console: with 24 rows, 20 lines of columns get three
    // blank ones. A page that is already longer gets none.
    while (menu.item_count() < console_rows() - 1)
        menu.add_plain_item("");
    add_title_gap(menu);
}

void add_file_rule(formatted_scroller& menu) {
    menu.add_plain_item("");
    // The lower bound matters because a negative width would turn into a huge size_t. On 80
    // columns the rule is 79 characters long.
    menu.add_plain_item(std::string(static_cast<std::size_t>(std::max(console_columns() - 1, 0)), '='));
    menu.add_plain_item("");
}

// A white line in place of a file that did not open, reached by the file's key, so that
// the key says why there is nothing to show.
void add_missing_file_notice(formatted_scroller& menu, const help_document& doc) {
    add_file_rule(menu);
    MenuEntry* notice = new MenuEntry(std::string("The help file ") + doc.file_name +
                                          " is missing or cannot be read.",
                                      MEL_SUBTITLE, 0, doc.first_hotkey);
    notice->colour = formatted_white_colour;
    menu.add_entry(notice);
}

void add_document(formatted_scroller& menu, const help_document& doc, const help_file_finder& find) {
    // Null for a file that does not open or is no regular file, never waiting on a FIFO.
    FILE* file = open_regular_stream(find(doc.file_name));
    if (!file) {
        add_missing_file_notice(menu, doc);
        return;
    }
    // Added only once the file is open, since the notice for a missing file brings its own rule.
    add_file_rule(menu);
    add_file_to_scroller(file, menu, doc.first_hotkey, doc.auto_hotkeys);
    std::fclose(file);
}

bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The key of a heading after a separator line: its first character, or the digit of an
// "X?n" heading; 0 for a line that is no heading.
int section_hotkey(const std::string& line) {
    if (line.empty() || !(is_upper(line[0]) || is_digit(line[0])))
        return 0;
    // The size is tested before the third character is read. "X-3" gives '3', while "Xyz" falls
    // through and gives 'X'.
    if (line[0] == 'X' && line.size() > 2 && is_digit(line[2]))
        return line[2];
    return line[0];
}

// Drops carriage returns too, so that files with either kind of line ending show alike.
std::string without_line_end(const char* buffer) {
    std::string line(buffer);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

// The margin applies to the right column only, and the screen opens at its top without the manual.
void show_two_columns(const std::string& left, const std::string& right, int right_margin, int page_height,
                      bool easy_exit) {
    column_layout cols(2, 41);
    cols.set_page_height(page_height);
    cols.add_formatted(0, left, true, true, reject_all_tags);
    cols.add_formatted(1, right, true, true, reject_all_tags, right_margin);
    show_keyhelp_menu(cols.formatted_lines(), false, easy_exit, 0);
}

// The colour is fetched because get_feature_glyph fills both; only the glyph goes into the text.
std::string feature_glyph_text(unsigned index) {
    unsigned glyph = 0;
    unsigned short colour = 0;
    get_feature_glyph(index, glyph, colour);
    return stringize_glyph(glyph);
}

}  // namespace

std::string find_help_file(const std::string& name) { return datafile_path(name, false, false); }

bool reject_all_tags(const std::string&) { return false; }

// Gives back the key to be handled, or -1 when the notes were shown and the key is used up. Before
// a game has started ':' passes through like other keys.
int help_menu_key_filter(int key) {
    if (key != ':' || !game_state.game_started)
        return key;
    display_notes();
    return -1;
}

// Reads from the stream's present position to its end and leaves closing it to the caller.
void add_file_to_scroller(FILE* file, formatted_scroller& menu, int first_hotkey, bool auto_hotkeys) {
    add_title_gap(menu);
    // A full screen of blank items, so that the end of one text and the start of the next do not
    // share a screen.
    for (int i = 0; i < console_rows(); ++i)
        menu.add_entry(new MenuEntry("", MEL_ITEM));
    add_title_gap(menu);

    char buffer[help_line_buffer];
    bool first_line = true;
    bool after_separator = false;
    // A line longer than the buffer comes in pieces, each of which becomes an entry of its own.
    while (std::fgets(buffer, sizeof buffer, file)) {
        const std::string line = without_line_end(buffer);
        int hotkey = 0;
        // The file's own key goes to its first line, ahead of any heading key. Without one, the
        // first line gets no key, as no separator has been seen yet.
        if (first_line && first_hotkey != 0)
            hotkey = first_hotkey;
        else if (after_separator)
            hotkey = section_hotkey(line);
        first_line = false;
        // Set after the key is chosen, so that it counts for the next line: the heading is the
        // line below the separator. Only the start is compared, so a separator may run on longer.
        after_separator = auto_hotkeys && std::strncmp(buffer, help_section_separator,
                                                       std::strlen(help_section_separator)) == 0;

        MenuEntry* entry = new MenuEntry(line, MEL_ITEM);
        if (hotkey != 0) {
            entry->level = MEL_SUBTITLE;
            entry->colour = formatted_white_colour;
            entry->add_hotkey(hotkey);
            // A capital answers to its small letter as well, so 'A' is also reached by 'a'; digits
            // and signs have the one key.
            if (is_upper(static_cast<char>(hotkey)))
                entry->add_hotkey(hotkey - 'A' + 'a');
        }
        menu.add_entry(entry);
    }
    // fgets returns null both at the end and on a read error, and only ferror tells them apart.
    if (std::ferror(file))
        menu.add_plain_item("The rest of this file could not be read.");
}

void build_keyhelp_menu(formatted_scroller& menu, const std::vector<formatted_text>& lines, bool with_manual,
                        const help_file_finder& find) {
    if (with_manual)
        add_help_menu_page(menu);
    // The first of the lines carries '?', so that key leads back from the manual to this list;
    // with no lines there is no such entry.
    for (std::size_t i = 0; i < lines.size(); ++i)
        menu.add_formatted_item(lines[i], i == 0 ? '?' : 0);
    if (!with_manual)
        return;
    for (const help_document& doc : help_documents)
        add_document(menu, doc, find);
}

// A hotkey of 0 opens the menu at its top. The key filter, and with it the notes, is set only for
// the full help.
void show_keyhelp_menu(const std::vector<formatted_text>& lines, bool with_manual, bool easy_exit, int hotkey) {
    formatted_scroller menu;
    menu.set_flags(MENU_ALWAYS_MORE | MENU_NO_WRAP | (easy_exit ? MENU_EASY_EXIT : 0), false);
    menu.set_more(formatted_text::from_markup(help_more_text));
    if (with_manual) {
        // The notes screen draws over the help, which stays open: draw it again.
        menu.key_filter_fn = [&menu](int key) {
            const int filtered = help_menu_key_filter(key);
            // A key that came in as -1 goes back as it is. Only a -1 made from another key means
            // that the notes were drawn and the menu has to be restored.
            if (filtered != -1 || key == -1)
                return filtered;
            menu.draw_menu();
            return 0;
        };
    }
    build_keyhelp_menu(menu, lines, with_manual, find_help_file);
    // The jump needs the entries and their keys, so it comes after the menu is built.
    if (hotkey != 0)
        menu.jump_to_hotkey(hotkey);
    menu.show();
}

std::vector<formatted_text> command_list_lines() {
    column_layout cols(2, 41);
    cols.set_page_height(console_rows() - 1);
    // Blocks 0 to 6 fill the left column and the rest the right one, where 7 to 9 get a margin of
    // their own. A block added in front of these shifts the limits.
    for (std::size_t block = 0; block < command_list_blocks.size(); ++block) {
        const int column = block < 7 ? 0 : 1;
        const int margin = block >= 7 && block < 10 ? 45 : -1;
        cols.add_formatted(column, command_list_blocks[block], true, true, reject_all_tags, margin);
    }
    return cols.formatted_lines();
}

void list_commands(int hotkey) { show_keyhelp_menu(command_list_lines(), true, false, hotkey); }

void show_tutorial_help() {
    // The glyphs' colours are drawn: first the book's, then the staff's.
    const std::string book = feature_glyph_text(DISPLAY_ITEM_BOOK);
    // The book's text is already in a local, because two calls in one argument list could run in
    // either order.
    const std::string items = tutorial_items_help_text(book, feature_glyph_text(DISPLAY_ITEM_STAFF));
    show_two_columns(items, tutorial_commands_help_text, 40, console_rows(), false);
}

// Unlike the tutorial's screen, the page is one row lower than the console and easy exit is on.
void show_targeting_help() {
    show_two_columns(targeting_help_text, missile_help_text, -1, console_rows() - 1, true);
}

// The lines are parsed one at a time and not laid out in columns, so the text must bring its own
// line breaks.
void show_specific_help(const std::string& markup) {
    std::vector<formatted_text> lines;
    for (const std::string& line : split_string("\n", markup, false, true))
        lines.push_back(formatted_text::from_markup(line, true, reject_all_tags));
    show_keyhelp_menu(lines, false, true, 0);
}

void show_interlevel_travel_depth_help() { show_specific_help(interlevel_travel_depth_help_text); }

void show_interlevel_travel_branch_help() { show_specific_help(interlevel_travel_branch_help_text); }

void show_level_map_help() { show_specific_help(level_map_help_text); }
