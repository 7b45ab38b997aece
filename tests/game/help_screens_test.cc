#include "game/help_screens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "../support/build_paths.h"
#include "../support/global_reset.h"
#include "../support/headless_console.h"
#include "world/player.h"
#include "records/notes.h"
#include "ui/formatted_scroller.h"
#include "names/feature_display.h"
#include "describe/glyphs.h"

namespace {

const std::string fixtures = std::string(quarn_source_dir) + "/tests/fixtures/help/";
const std::string docs = std::string(quarn_source_dir) + "/docs/";

// The screen of the help, 80 by 25, with every global at its start state.
class help_screen : public clean_globals {
protected:
    headless_console console{80, 25, headless_console::library};

    std::string row(int y) const {
        std::string text = console.host.row_text(y - 1);
        const std::size_t end = text.find_last_not_of(' ');
        return end == std::string::npos ? std::string() : text.substr(0, end + 1);
    }
    void type(const std::string& keys) { console.host.push_text(keys); }
    void escape() { console.host.push_char(27); }
};

std::string entry_text(const MenuEntry* entry) {
    if (entry->data)
        return static_cast<const formatted_text*>(entry->data)->plain_text();
    return entry->text;
}

// The index of the first entry carrying the key, -1 when none does.
int hotkey_index(const formatted_scroller& menu, int key) {
    for (int i = 0; i < menu.item_count(); ++i)
        if (menu.items[i]->is_hotkey(key))
            return i;
    return -1;
}

help_file_finder only_docs(const std::vector<std::string>& present) {
    return [present](const std::string& name) {
        for (const std::string& p : present)
            if (p == name)
                return docs + name;
        return std::string();
    };
}

}  // namespace

TEST_F(help_screen, the_first_page_is_the_menu_and_contents_padded_to_one_screen) {
    formatted_scroller menu;
    build_keyhelp_menu(menu, command_list_lines(), true, only_docs({}));
    ASSERT_GT(menu.item_count(), 25);
    EXPECT_EQ(entry_text(menu.items[0]).substr(0, 18), "Dungeon Quarn Help");
    EXPECT_EQ(entry_text(menu.items[0]).substr(39), "Manual Contents");
    EXPECT_EQ(entry_text(menu.items[21]).substr(39), "5.      List of Enchantments");
    for (int i = 22; i < 24; ++i)
        EXPECT_EQ(entry_text(menu.items[i]), "") << i;
    EXPECT_EQ(menu.items[23]->level, MEL_ITEM);
    EXPECT_EQ(menu.items[24]->level, MEL_TITLE);
    // '?' is the command list's first line, right after the menu page.
    EXPECT_EQ(hotkey_index(menu, '?'), 25);
    EXPECT_EQ(entry_text(menu.items[25]).substr(0, 9), "Movement:");
    // The item list of the command list opens with the lines it shares with the tutorial's.
    bool item_types_found = false;
    for (int i = 25; i + 1 < menu.item_count(); ++i)
        if (entry_text(menu.items[i]).starts_with("Item types (and common commands)")) {
            item_types_found = true;
            EXPECT_EQ(entry_text(menu.items[i + 1]).substr(0, 24), ") : hand weapons (wield)");
            EXPECT_EQ(entry_text(menu.items[i + 9]).substr(0, 15), "/ : wands (zap)");
        }
    EXPECT_TRUE(item_types_found);
    // Without files, a notice of four lines stands for each of the five.
    EXPECT_EQ(menu.item_count(), 25 + static_cast<int>(command_list_lines().size()) + 5 * 4);
}

TEST_F(help_screen, keys_jump_between_the_menu_the_commands_and_the_manual) {
    type("?");
    escape();
    list_commands(0);
    EXPECT_EQ(row(1), "");  // the empty title line above the command list
    EXPECT_EQ(row(2).substr(0, 9), "Movement:");
    EXPECT_NE(row(2).find("Game Saving and Quitting:"), std::string::npos);
    EXPECT_EQ(row(25), "[ + : Page down.   - : Page up.                           Esc exits.]");

    type("*");
    escape();
    list_commands(0);
    EXPECT_EQ(row(2), "Quarn manual");

    // From the command list, Home goes back to the first page.
    type("?");
    console.host.push_key(36);
    escape();
    list_commands(0);
    EXPECT_EQ(row(1).substr(0, 18), "Dungeon Quarn Help");
}

TEST_F(help_screen, help_from_character_creation_starts_at_the_species_or_classes) {
    escape();
    list_commands('1');
    EXPECT_EQ(row(2), "1. List of Species");
    escape();
    list_commands('2');
    EXPECT_EQ(row(2), "2. List of Classes");
    // A key that no line carries leaves the view at the top.
    escape();
    list_commands('Q');
    EXPECT_EQ(row(1).substr(0, 18), "Dungeon Quarn Help");
}

TEST_F(help_screen, every_key_of_the_contents_and_of_the_help_menu_reaches_its_file) {
    formatted_scroller menu;
    build_keyhelp_menu(menu, command_list_lines(), true, find_help_file);
    const std::string letters = "ABCDEFGHIJKLMN";
    for (const char key : letters + "12345*%^~!") {
        SCOPED_TRACE(std::string(1, key));
        const int at = hotkey_index(menu, key);
        ASSERT_GT(at, 0);
        EXPECT_EQ(menu.items[at]->level, MEL_SUBTITLE);
        EXPECT_EQ(menu.items[at]->colour, 15);
        if (letters.find(key) != std::string::npos) {
            EXPECT_EQ(entry_text(menu.items[at]).substr(0, 2), std::string(1, key) + ".");
            EXPECT_EQ(hotkey_index(menu, key - 'A' + 'a'), at);  // either case
        }
    }
    // The files come in their fixed order.
    EXPECT_LT(hotkey_index(menu, '*'), hotkey_index(menu, '%'));
    EXPECT_LT(hotkey_index(menu, '%'), hotkey_index(menu, '^'));
    EXPECT_LT(hotkey_index(menu, '^'), hotkey_index(menu, '~'));
    EXPECT_LT(hotkey_index(menu, '~'), hotkey_index(menu, '!'));
}

TEST_F(help_screen, a_missing_file_is_replaced_by_a_notice_and_the_rest_still_show) {
    formatted_scroller menu;
    build_keyhelp_menu(menu, command_list_lines(), true, only_docs({"tables.txt", "quarn_options.txt"}));
    // The missing file's key shows why there is nothing.
    const int manual = hotkey_index(menu, '*');
    ASSERT_GT(manual, 0);
    EXPECT_EQ(menu.items[manual]->text, "The help file quarn_manual.txt is missing or cannot be read.");
    EXPECT_EQ(menu.items[manual]->colour, 15);
    EXPECT_EQ(entry_text(menu.items[manual - 2]), std::string(79, '='));
    EXPECT_EQ(menu.items[hotkey_index(menu, '^')]->text,
              "The help file readme.txt is missing or cannot be read.");

    // A file that opens: a rule of '=' between two blank lines, then the file's own gap
    // of one screen.
    const int tables = hotkey_index(menu, '%');
    ASSERT_GT(tables, manual);
    const int rule = tables - 25 - 2 - 2;
    EXPECT_EQ(entry_text(menu.items[rule]), std::string(79, '='));
    EXPECT_EQ(menu.items[rule + 2]->level, MEL_TITLE);
    EXPECT_EQ(menu.items[tables - 1]->level, MEL_TITLE);
    EXPECT_EQ(menu.items[tables]->text, "Table of aptitudes");
    EXPECT_GT(hotkey_index(menu, '!'), tables);

    // A name that leads to something that is not a readable file gets the notice too.
    formatted_scroller unreadable;
    build_keyhelp_menu(unreadable, {}, true, [](const std::string&) { return std::string(quarn_source_dir); });
    EXPECT_EQ(unreadable.item_count(), 25 + 5 * 4);
    EXPECT_EQ(unreadable.items[hotkey_index(unreadable, '~')]->text,
              "The help file quarn_macros.txt is missing or cannot be read.");
}

TEST_F(help_screen, a_read_error_ends_the_file_with_a_notice) {
    FILE* directory = std::fopen(quarn_source_dir, "r");
    ASSERT_NE(directory, nullptr);
    formatted_scroller menu;
    add_file_to_scroller(directory, menu, '*', true);
    std::fclose(directory);
    EXPECT_EQ(menu.items.back()->text, "The rest of this file could not be read.");
}

struct heading_case {
    int line;
    std::vector<int> hotkeys;  // empty: an ordinary item line
};

TEST_F(help_screen, headings_follow_separator_lines_and_take_their_first_character) {
    FILE* file = std::fopen((fixtures + "sections.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    formatted_scroller menu;
    add_file_to_scroller(file, menu, '*', true);
    std::fclose(file);

    // The file starts one screen below what came before.
    const int gap = 25 + 2;
    ASSERT_EQ(menu.item_count(), gap + 20);
    EXPECT_EQ(menu.items[0]->level, MEL_TITLE);
    EXPECT_EQ(menu.items[gap - 1]->level, MEL_TITLE);

    const std::vector<heading_case> cases = {
        {0, {'*'}},        // the first line takes the file's key
        {2, {'A', 'a'}},   // upper-case letters answer in either case
        {3, {}},           // the line before was no separator
        {5, {}},           // lower-case
        {7, {}},           // punctuation
        {9, {'7'}},        // "X" with a digit third
        {11, {'3'}},       // digits answer only to themselves
        {13, {}},          // a separator itself
        {14, {'B', 'b'}},  // each separator arms the line after it
        {16, {}},          // an empty line after a separator
        {17, {}},
    };
    for (const heading_case& c : cases) {
        SCOPED_TRACE(c.line);
        const MenuEntry* entry = menu.items[gap + c.line];
        EXPECT_EQ(entry->hotkeys, c.hotkeys);
        EXPECT_EQ(entry->level, c.hotkeys.empty() ? MEL_ITEM : MEL_SUBTITLE);
        if (!c.hotkeys.empty()) {
            EXPECT_EQ(entry->colour, 15);
        }
    }
    EXPECT_EQ(menu.items[gap + 2]->text, "Apples and the letter heading");
    // A line longer than the buffer goes on in the next entry.
    EXPECT_EQ(menu.items[gap + 18]->text.size(), 199u);
    EXPECT_EQ(menu.items[gap + 19]->text, std::string(57, 'x'));
}

TEST_F(help_screen, a_file_without_section_keys_gets_only_its_first_line_key) {
    FILE* file = std::fopen((fixtures + "sections.txt").c_str(), "r");
    ASSERT_NE(file, nullptr);
    formatted_scroller menu;
    add_file_to_scroller(file, menu, 0, false);
    std::fclose(file);
    for (const MenuEntry* entry : menu.items)
        EXPECT_TRUE(entry->hotkeys.empty()) << entry->text;
}

TEST_F(help_screen, colon_shows_the_notes_only_during_a_game) {
    EXPECT_EQ(help_menu_key_filter(':'), ':');
    EXPECT_EQ(help_menu_key_filter('x'), 'x');

    game_state.game_started = true;
    you.strength = you.intel = you.dex = 10;  // the redraw after the notes draws the panel
    set_notes_active(true);
    record_note(note_record(nk_user_note, 0, 0, "Found the way down"), true);
    // ':' opens the notes (Esc leaves them), and the help stays open for '?'.
    type(":");
    escape();
    type("?");
    escape();
    list_commands(0);
    EXPECT_EQ(row(2).substr(0, 9), "Movement:");
    EXPECT_EQ(console.host.pending_input(), 0u);
}

TEST_F(help_screen, short_help_screens_show_their_text_and_any_idle_key_leaves) {
    type("z");
    show_level_map_help();
    EXPECT_EQ(row(1), "Level Map ('X' in main screen):");
    EXPECT_EQ(row(9), "</> : cycle through up/down stairs");  // "<<" is a plain '<'
    EXPECT_EQ(row(21), "Ctrl-C : Clear level and main maps");

    type("z");
    show_targeting_help();
    EXPECT_EQ(row(1).substr(0, 35), "Examine surroundings ('x' in main):");
    EXPECT_EQ(row(1).substr(40), "Firing or throwing a missile:");
    EXPECT_EQ(row(16), "Targeting (zapping wands, casting spells, etc.):");

    type("z");
    show_interlevel_travel_branch_help();
    EXPECT_EQ(row(13), " 0-9    : Go to the numbered waypoint.");
}

TEST_F(help_screen, the_tutorial_help_shows_the_map_glyphs_of_books_and_staves) {
    load_charset_symbols(CSET_ASCII);
    build_feature_display_table();
    unsigned book = 0;
    unsigned staff = 0;
    unsigned short colour = 0;
    get_feature_glyph(267, book, colour);
    get_feature_glyph(269, staff, colour);
    escape();
    show_tutorial_help();
    EXPECT_EQ(row(11).substr(0, 10), stringize_glyph(book) + " : books ");
    EXPECT_EQ(row(12).substr(0, 10), stringize_glyph(staff) + " : staves");
    EXPECT_EQ(row(1).substr(39), "Additional important commands");
}
