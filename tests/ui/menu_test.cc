/*
 * Drives Menu on a headless console: a test queues keys, show() draws and reads until a key ends
 * the menu, and the test then checks the returned entries, last_key, the queue and the screen. A
 * key filter that returns its key unchanged serves as a probe, since it runs after drawing and
 * before the key acts. The tests move from single entries and colours through selection and paging
 * to searching and long lines. A menu_screen has to exist before its Menu, because it prepares the
 * options that menus use.
 */
#include "ui/menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "menu_screen.h"
#include "world/player.h"
#include "names/species.h"

namespace {

// A menu of count items "item N" with letters from 'a', each of quantity qty.
void fill(Menu& menu, int count, int qty = 1, const std::string& prefix = "item ") {
    // Letters run a to z, then A to Z: entry 25 gets 'z' and entry 43 gets 'R'. They repeat after
    // 52 entries.
    hotkey_letter letter;
    for (int i = 0; i < count; ++i)
        menu.add_entry(new MenuEntry(prefix + std::to_string(i), MEL_ITEM, qty, letter++));
}

std::vector<std::string> texts(const std::vector<MenuEntry*>& entries) {
    std::vector<std::string> out;
    for (const MenuEntry* e : entries)
        out.push_back(e->text);
    return out;
}

}  // namespace

TEST(menu_entry, select_toggles_and_a_quantity_of_zero_never_selects) {
    MenuEntry entry("dagger", MEL_ITEM, 3, 'a');
    // -1 stands for the whole quantity, here 3.
    entry.select(-1);
    EXPECT_EQ(entry.selected_quantity, 3);
    entry.select(2);  // a toggle: selected entries are deselected whatever the count
    EXPECT_FALSE(entry.selected());
    entry.select(7);  // more than the quantity is stored unchanged
    EXPECT_EQ(entry.selected_quantity, 7);

    MenuEntry none("rock", MEL_ITEM, 0, 'b');
    none.select(-1);
    EXPECT_FALSE(none.selected());
    EXPECT_EQ(none.selected_quantity, 0);
}

TEST(menu_entry, text_colour_and_hotkeys_follow_the_level) {
    MenuEntry item("dagger", MEL_ITEM, 1, 'a');
    item.add_hotkey('D');
    item.add_hotkey('a');
    // Neither the repeated 'a' nor the key 0 is added. The first hotkey in the list is the primary
    // one, and the one shown in the text.
    item.add_hotkey(0);
    EXPECT_EQ(item.hotkeys, (std::vector<int>{'a', 'D'}));
    EXPECT_TRUE(item.is_primary_hotkey('a'));
    EXPECT_FALSE(item.is_primary_hotkey('D'));
    EXPECT_EQ(item.get_text(), "a - dagger");
    EXPECT_EQ(item.colour, 7);

    MenuEntry heading("Weapons", MEL_SUBTITLE, 0, 'w');
    // A subtitle keeps its hotkey but does not show it in front of the text.
    EXPECT_EQ(heading.get_text(), "Weapons");
    EXPECT_EQ(heading.colour, 1);
    EXPECT_EQ(MenuEntry("Title", MEL_TITLE).colour, 15);
    EXPECT_EQ(MenuEntry("no key").get_text(), "no key");

    // The text is formatted into 300 bytes.
    EXPECT_EQ(MenuEntry(std::string(400, 'x'), MEL_ITEM, 1, 'a').get_text().size(), 299u);
}

TEST(hotkey_letter, runs_through_both_cases_and_back) {
    hotkey_letter letter;
    std::string seen;
    // One step more than the 52 letters, to see the wrap back to 'a'.
    for (int i = 0; i < 53; ++i)
        seen += letter++;
    EXPECT_EQ(seen, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZa");
    hotkey_letter from('y');
    EXPECT_EQ(static_cast<char>(++from), 'z');
}

TEST(menu_colour, the_first_matching_rule_of_the_options_gives_the_colour) {
    // Clears the colour rules for this test and restores them when it goes out of scope.
    menu_screen screen;
    // Both rules match "a - potion of heal", since "p*n" also fits "potion"; the earlier one wins
    // with 12. "pan" fits only the second.
    current_options.menu_colour_mappings.push_back({basic_text_pattern("potion"), 12});
    current_options.menu_colour_mappings.push_back({basic_text_pattern("p*n"), 11});
    EXPECT_EQ(find_menu_colour("a - potion of heal", ""), 12);
    EXPECT_EQ(find_menu_colour("pan", ""), 11);
    EXPECT_EQ(find_menu_colour("tion", "po"), 12);  // the prefix goes first
    EXPECT_EQ(find_menu_colour("scroll", ""), -1);
}

TEST(menu_colour, species_names_for_menu_lines) {
    // The colour word shows from level 7 on: level 6 gives no text, level 7 does. The two blanks
    // at the end belong to the pattern.
    EXPECT_EQ(species_pattern_text(SPECIES_RED_DRACONIAN, 6), "");
    EXPECT_EQ(species_pattern_text(SPECIES_DRACONIAN_25, 3), "");
    EXPECT_EQ(species_pattern_text(SPECIES_MOTTLED_DRACONIAN, 7), "Mottled  ");
    EXPECT_EQ(species_pattern_text(SPECIES_PALE_DRACONIAN, 20), "Pale  ");
    EXPECT_EQ(species_pattern_text(SPECIES_HILL_ORC, 1), species_name(SPECIES_HILL_ORC, 1) + "  ");
}

struct own_species_case {
    int species;
    int experience_level;
    int attribute;  // of the line "Red  Draconian  Fighter"
};

const own_species_case own_species_cases[] = {
    {SPECIES_RED_DRACONIAN, 7, 15},
    {SPECIES_RED_DRACONIAN, 6, 7},  // no colour yet: nothing stands out
    {SPECIES_HILL_ORC, 7, 7},
};

TEST(menu_colour, without_a_highlighter_the_players_own_species_is_white) {
    const int saved_species = you.species;
    const int saved_level = you.experience_level;
    for (const own_species_case& c : own_species_cases) {
        SCOPED_TRACE(testing::Message() << c.species << " at " << c.experience_level);
        menu_screen screen;
        you.species = c.species;
        you.experience_level = c.experience_level;
        Menu menu(0);
        menu.set_highlighter(nullptr);
        menu.add_entry(new MenuEntry("Red  Draconian  Fighter", MEL_ITEM, 0));
        menu.add_entry(new MenuEntry("Hill Orc Fighter", MEL_ITEM, 0));
        // show() does not return before a key ends the menu, so the Escape is queued first.
        screen.escape();
        menu.show();
        // There is no title, so the entries start in row 1.
        EXPECT_EQ(screen.attribute(1, 1), c.attribute);
        EXPECT_EQ(screen.attribute(1, 2), 7);  // one blank after the name: no match
    }
    you.species = saved_species;
    you.experience_level = saved_level;
}

TEST(menu_keys, a_single_select_menu_takes_only_first_hotkeys) {
    menu_screen screen;
    Menu menu(MENU_SINGLE_SELECT);
    fill(menu, 3);
    menu.items[0]->add_hotkey('X');
    // 'X' is only a second hotkey of item 0 and is passed over; 'b' selects and ends the menu
    // without Enter.
    screen.type("Xb");
    const std::vector<MenuEntry*> chosen = menu.show();
    EXPECT_EQ(texts(chosen), (std::vector<std::string>{"item 1"}));
    EXPECT_EQ(menu.last_key, 'b');
    EXPECT_EQ(screen.host.pending_input(), 0u);

    // Shown again, nothing is selected any more.
    screen.enter();
    // show() without an argument clears the old selection first; show(true), used further down,
    // keeps it.
    EXPECT_TRUE(menu.show().empty());
}

struct count_case {
    const char* keys;
    int quantity;
};

const count_case count_cases[] = {
    {"a", 9999},       // no count: the whole quantity
    {"7a", 7},
    {"1234a", 1234},
    {"12345a", 5},     // a fifth digit starts again
    {"0a", 0},         // a count of 0 leaves the entry unselected
};

TEST(menu_keys, digits_before_a_hotkey_are_a_count) {
    for (const count_case& c : count_cases) {
        SCOPED_TRACE(c.keys);
        menu_screen screen;
        Menu menu(MENU_MULTI_SELECT);
        fill(menu, 2, 9999);
        // In "12345a" the count reaches 1234, then the 5 begins a new one, so 5 are selected. The
        // quantity of 9999 is large enough for each of these counts.
        screen.type(c.keys);
        screen.enter();
        menu.show();
        EXPECT_EQ(menu.items[0]->selected_quantity, c.quantity);
        EXPECT_EQ(menu.items[1]->selected_quantity, 0);
    }
}

TEST(menu_keys, digits_are_hotkeys_with_no_counts) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT | MENU_NO_COUNTS | MENU_LEAVE_ON_SELECT);
    menu.add_entry(new MenuEntry("one", MEL_ITEM, 5, '1'));
    screen.type("1");
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"one"}));
    // With counts off, '1' selects the entry at once, and its whole quantity of 5 is taken.
    EXPECT_EQ(menu.items[0]->selected_quantity, 5);
}

TEST(menu_keys, leave_on_select_waits_for_the_hotkey_after_a_count) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT | MENU_LEAVE_ON_SELECT);
    fill(menu, 3, 10);
    // The digit only builds the count and does not end the menu; 'b' selects three of item 1 and
    // ends it, with no Enter needed.
    screen.type("3b");
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 1"}));
    EXPECT_EQ(menu.items[1]->selected_quantity, 3);
    EXPECT_EQ(screen.host.pending_input(), 0u);
}

TEST(menu_keys, star_comma_and_minus_act_on_every_reachable_entry) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT);
    fill(menu, 4);
    // Without a hotkey this entry is out of reach for '*', so it is missing from the result
    // although it was not selected before.
    menu.add_entry(new MenuEntry("no hotkey", MEL_ITEM, 1));
    // '*' flips every entry: a and c were selected and are now the ones left out.
    screen.type("ac*");
    screen.enter();
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 1", "item 3"}));

    // show(true) starts with items 1 and 3 still selected, which gives '-' something to clear.
    screen.type("-");
    screen.enter();
    EXPECT_TRUE(menu.show(true).empty());

    // With select filters, ',' reaches only the entries whose text matches one.
    menu.set_select_filter({basic_text_pattern("item 0"), basic_text_pattern("2")});
    screen.type(",b");
    screen.enter();
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 0", "item 1", "item 2"}));
}

TEST(menu_keys, a_hotkey_shared_with_a_subtitle_selects_on_its_way) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT);
    MenuEntry* a = new MenuEntry("amulet", MEL_ITEM, 1, 'a');
    a->add_hotkey('!');
    MenuEntry* b = new MenuEntry("bread", MEL_ITEM, 1, 'b');
    b->add_hotkey('!');
    menu.add_entry(a);
    menu.add_entry(b);
    menu.add_entry(new MenuEntry("Potions", MEL_SUBTITLE, 0, '!'));
    menu.add_entry(new MenuEntry("potion", MEL_ITEM, 1, 'c'));
    MenuEntry* late = new MenuEntry("wand", MEL_ITEM, 1, 'd');
    // Had the walk gone on past the subtitle, this '!' would toggle the wand a second time and
    // deselect it.
    late->add_hotkey('!');
    // A second subtitle does not end the group of the first: the wand below it is still selected
    // by '!'.
    menu.add_entry(new MenuEntry("Wands", MEL_SUBTITLE, 0, 'w'));
    menu.add_entry(late);
    menu.add_entry(new MenuEntry("unlettered", MEL_ITEM, 1));
    screen.type("!");
    screen.enter();
    // a and b on the way, then the subtitle: every lettered item to the end of the list. The
    // walk stops at the subtitle, so the wand is selected once, by the subtitle.
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"amulet", "bread", "potion", "wand"}));
}

TEST(menu_keys, dot_selects_the_entry_after_the_last_one) {
    menu_screen screen(80, 5);  // a title and three entry rows
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Pick"));
    fill(menu, 6);
    // The first page shows items 0 to 2. 'b' selects item 1, the first '.' item 2 in the last row,
    // and the second '.' item 3 on the next page.
    screen.type("b..");
    screen.enter();
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 1", "item 2", "item 3"}));
    // The second '.' came from the last row of the page, so the page moved on.
    EXPECT_EQ(menu.first_visible, 3);
    EXPECT_EQ(screen.row(2), "d - item 3");
}

TEST(menu_keys, esc_empties_the_result_and_enter_keeps_it) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT);
    fill(menu, 3);
    screen.type("ab");
    screen.escape();
    EXPECT_TRUE(menu.show().empty());
    EXPECT_EQ(menu.last_key, 27);
    EXPECT_TRUE(menu.items[0]->selected());  // the entries keep their state

    screen.type("c");
    screen.enter();
    // The Escape above emptied only the returned list, so keeping the selection brings items 0 and
    // 1 back and 'c' adds item 2.
    EXPECT_EQ(texts(menu.show(true)), (std::vector<std::string>{"item 0", "item 1", "item 2"}));
    EXPECT_EQ(menu.last_key, 'c');  // Enter does not change it
}

TEST(menu_keys, a_menu_without_select_flags_ends_at_any_other_key) {
    menu_screen screen;
    Menu menu(0);
    fill(menu, 3);
    screen.type("a");
    // 'a' is the hotkey of item 0, but without a select flag it only closes the menu.
    EXPECT_TRUE(menu.show().empty());
    EXPECT_EQ(menu.last_key, 'a');
}

TEST(menu_keys, an_empty_menu_draws_its_title_and_ends_at_the_first_key) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Nothing here"));
    screen.type("q");
    // With no entries any first key will do, even in a multi-select menu, which otherwise waits
    // for Enter or Escape.
    EXPECT_TRUE(menu.show().empty());
    EXPECT_EQ(menu.last_key, 'q');
    EXPECT_EQ(screen.row(1), "Nothing here");
}

TEST(menu_keys, a_key_filter_sees_keys_first) {
    menu_screen screen;
    Menu menu(MENU_SINGLE_SELECT);
    fill(menu, 3);
    // The change takes effect before hotkeys are looked up, so typing 'z' selects item 2, whose
    // letter is 'c'.
    menu.key_filter_fn = [](int key) { return key == 'z' ? 'c' : key; };
    screen.type("z");
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 2"}));
}

// ---- Paging ----

class menu_paging : public testing::Test {
protected:
    menu_screen screen;  // 80x24: a title, 22 entry rows, the more line
};

TEST_F(menu_paging, pages_draw_title_entries_and_the_more_line) {
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Pick something"));
    fill(menu, 50);
    screen.type(" ");
    screen.escape();
    std::vector<std::string> first_page;
    menu.key_filter_fn = [&](int key) {
        // Only the first call copies the screen; by then the first page is drawn and the Space has
        // not yet acted.
        if (first_page.empty())
            for (int y = 1; y <= 24; ++y)
                first_page.push_back(screen.row(y));
        return key;
    };
    menu.show();
    EXPECT_EQ(menu.page_size, 22);
    EXPECT_EQ(first_page[0], "Pick something");
    EXPECT_EQ(first_page[1], "a - item 0");
    EXPECT_EQ(first_page[22], "v - item 21");
    EXPECT_EQ(first_page[23], "-more-");
    EXPECT_EQ(screen.attribute(1, 24), 1);
    // After Space the second page.
    EXPECT_EQ(screen.row(2), "w - item 22");
    // The second page holds items 22 to 43, and 43 is the eighteenth capital letter, 'R'.
    EXPECT_EQ(screen.row(23), "R - item 43");
}

struct space_case {
    const char* name;
    int flags;
    int first_visible_after;
    bool ended;
};

// Fifty entries at 22 a page start pages at 0, 22 and 44. The third Space meets the last page,
// where the flags decide.
const space_case space_cases[] = {
    {"wraps to the first page", 0, 0, false},
    {"does nothing without wrap", MENU_NO_WRAP, 44, false},
    {"easy exit leaves", MENU_EASY_EXIT, 44, true},
};

TEST_F(menu_paging, space_on_the_last_page) {
    for (const space_case& c : space_cases) {
        SCOPED_TRACE(c.name);
        Menu menu(MENU_MULTI_SELECT | c.flags);
        menu.set_title(new MenuEntry("Pick"));
        fill(menu, 50);
        screen.type("   ");  // pages at 22 and 44, then the last page again
        // An easy exit has already ended the menu, so an Escape queued for it would be left over
        // and reach the next case.
        if (!c.ended)
            screen.escape();
        menu.show();
        EXPECT_EQ(menu.first_visible, c.first_visible_after);
        EXPECT_EQ(screen.host.pending_input(), 0u);
        EXPECT_TRUE(pending_keys.empty());
    }
}

TEST_F(menu_paging, easy_exit_from_the_options_and_a_selection_keep_the_menu) {
    // Set before the Menu is built, which takes the flag over from the options.
    current_options.easy_exit_menu = true;
    Menu menu(MENU_MULTI_SELECT);
    EXPECT_TRUE(menu.has_flags(MENU_EASY_EXIT));
    fill(menu, 3);
    // A selection keeps the menu open when paging moves nothing.
    screen.type("a ");
    screen.enter();
    EXPECT_EQ(menu.show().size(), 1u);
    EXPECT_TRUE(pending_keys.empty());
}

TEST_F(menu_paging, end_home_and_lines) {
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Pick"));
    fill(menu, 50);
    std::vector<int> tops;
    // Records the first visible entry before each key acts, so each number shows the effect of the
    // keys before it.
    menu.key_filter_fn = [&](int key) {
        tops.push_back(menu.first_visible);
        return key;
    };
    screen.key(vk_end);
    screen.key(vk_down);  // nothing follows the last full page
    screen.key(vk_up);
    screen.key(vk_prior);
    screen.key(vk_prior);
    screen.key(vk_home);
    screen.key(vk_next);
    screen.escape();
    menu.show();
    // End gives 28, the start of the last full page (50 - 22), and Down stays there. Up gives 27,
    // page up 5, and the next page up stops at 0 instead of -17. Home stays at 0, and page down
    // gives 22.
    EXPECT_EQ(tops, (std::vector<int>{0, 28, 28, 27, 5, 0, 0, 22}));

    Menu short_menu(MENU_MULTI_SELECT);
    fill(short_menu, 5);
    screen.key(vk_end);
    screen.escape();
    short_menu.show();
    // Five entries fit on one page, so End has nothing to move.
    EXPECT_EQ(short_menu.first_visible, 0);
}

TEST_F(menu_paging, page_hotkeys_reach_only_the_visible_page) {
    Menu menu(MENU_MULTI_SELECT | MENU_PAGE_HOTKEYS);
    menu.set_title(new MenuEntry("Pick"));
    fill(menu, 30);
    // Item 25 is on the second page, so neither its added '!' nor its letter 'z' works from the
    // first. The plain menu below finds 'z' from any page.
    menu.items[25]->add_hotkey('!');
    screen.type("!z");  // 'z' (item 25's letter) is on the second page
    screen.enter();
    EXPECT_TRUE(menu.show().empty());

    Menu plain(MENU_MULTI_SELECT);
    plain.set_title(new MenuEntry("Pick"));
    fill(plain, 30);
    screen.type("z");
    screen.enter();
    EXPECT_EQ(texts(plain.show()), (std::vector<std::string>{"item 25"}));
}

TEST_F(menu_paging, the_item_count_follows_the_title) {
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Drop what?"));
    fill(menu, 3);
    std::vector<std::string> titles;
    // The filter sees the title as the earlier keys left it: five keys give five titles, beginning
    // with no selection. The second 'a' and 'b' take the two items back out.
    menu.key_filter_fn = [&](int key) {
        titles.push_back(screen.row(1));
        return key;
    };
    screen.type("abab");
    screen.enter();
    menu.show();
    EXPECT_EQ(titles, (std::vector<std::string>{"Drop what?", "Drop what?  (1 item)", "Drop what?  (2 items)",
                                                 "Drop what?  (1 item)", "Drop what?"}));

    Menu custom(MENU_MULTI_SELECT);
    custom.set_title(new MenuEntry("Take"));
    fill(custom, 2);
    // The returned text replaces the built-in count and is joined to the title as it is, so it
    // brings its own leading blank.
    custom.selection_text_fn = [](const std::vector<MenuEntry*>& s) {
        return " [" + std::to_string(s.size()) + " chosen]";
    };
    screen.type("a");
    screen.enter();
    custom.show();
    EXPECT_EQ(screen.row(1), "Take [1 chosen]");
}

TEST_F(menu_paging, lines_are_coloured_by_the_menu_colour_rules) {
    current_options.menu_colour_mappings.push_back({basic_text_pattern("potion"), 12});
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Inventory", MEL_TITLE));
    menu.add_entry(new MenuEntry("Potions", MEL_SUBTITLE));
    menu.add_entry(new MenuEntry("potion of heal", MEL_ITEM, 1, 'a'));
    menu.add_entry(new MenuEntry("scroll", MEL_ITEM, 1, 'b'));
    screen.escape();
    menu.show();
    // The title and subtitle keep the colours of their levels, "potion of heal" gets the rule's
    // 12, and "scroll", which no rule matches, keeps 7.
    EXPECT_EQ(screen.attribute(1, 1), 15);
    EXPECT_EQ(screen.attribute(1, 2), 1);
    EXPECT_EQ(screen.attribute(1, 3), 12);
    EXPECT_EQ(screen.attribute(1, 4), 7);

    // Without a highlighter the rules no longer apply.
    menu.set_highlighter(nullptr);
    screen.escape();
    menu.show();
    EXPECT_EQ(screen.attribute(1, 3), 7);
}

TEST_F(menu_paging, markup_entries_show_their_colours) {
    Menu menu(MENU_MULTI_SELECT | MENU_MARKUP);
    menu.add_entry(new MenuEntry("<red>hot</red> stuff", MEL_ITEM, 1, 'a'));
    screen.escape();
    menu.show();
    EXPECT_EQ(screen.row(1), "a - hot stuff");
    EXPECT_EQ(screen.attribute(1, 1), 7);
    // Tags take up no columns: after "a - " the word "hot" starts in column 5, and "stuff", back
    // in the normal colour, in column 9.
    EXPECT_EQ(screen.attribute(5, 1), 4);
    EXPECT_EQ(screen.attribute(9, 1), 7);
}

// ---- Search ----

TEST(menu_search, ctrl_f_selects_the_entries_a_glob_matches) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT | MENU_ALLOW_SEARCH);
    menu.set_title(new MenuEntry("Pick"));
    menu.add_entry(new MenuEntry("ring of fire", MEL_ITEM, 1, 'a'));
    menu.add_entry(new MenuEntry("Ring mail", MEL_ITEM, 1, 'b'));
    menu.add_entry(new MenuEntry("ring of ice", MEL_ITEM, 1, 'c'));
    menu.add_entry(new MenuEntry("potion", MEL_ITEM, 1, 'd'));
    screen.ctrl_f();
    screen.type("ring of*");  // case-sensitive, matching any part of the line
    // This Enter ends the search prompt, the next one the menu.
    screen.enter();
    screen.enter();
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"ring of fire", "ring of ice"}));
    EXPECT_EQ(screen.row(1), "Pick  (2 items)");  // redrawn after the search

    // A cancelled or empty line selects nothing.
    screen.ctrl_f();
    // Escape here closes only the prompt, as the menu goes on to read the second Ctrl-F. The first
    // Enter submits an empty search and the last one ends the menu.
    screen.escape();
    screen.ctrl_f();
    screen.enter();
    screen.enter();
    EXPECT_TRUE(menu.show().empty());
}

TEST(menu_search, the_prompt_says_regex) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT | MENU_ALLOW_SEARCH);
    // Longer than the prompt, so leftovers of the title would show up in the row check.
    menu.set_title(new MenuEntry("A long title that the prompt replaces"));
    fill(menu, 2);
    screen.ctrl_f();
    screen.type("it");
    // The script runs out inside the prompt, which is still on the screen.
    EXPECT_THROW(menu.show(), headless_input_exhausted);
    EXPECT_EQ(screen.row(1), "Select what? (regex) it");
    EXPECT_EQ(screen.attribute(1, 1), 15);
    // The prompt fills 21 columns, so the typed text starts in column 22 and has a colour of its
    // own.
    EXPECT_EQ(screen.attribute(22, 1), 8);
}

TEST(menu_search, a_single_select_search_ends_at_the_first_match) {
    menu_screen screen;
    Menu menu(MENU_SINGLE_SELECT | MENU_ALLOW_SEARCH);
    fill(menu, 12);
    screen.ctrl_f();
    // '?' needs one more character, so "item 1" does not match. Items 10 and 11 do, and the first
    // of them ends the menu without another Enter.
    screen.type("item 1?");
    screen.enter();
    EXPECT_EQ(texts(menu.show()), (std::vector<std::string>{"item 10"}));
    EXPECT_EQ(screen.host.pending_input(), 0u);

    // Without the flag Ctrl-F is ignored.
    Menu plain(MENU_SINGLE_SELECT);
    fill(plain, 2);
    screen.ctrl_f();
    // Had a prompt opened, this 'b' would have gone into it and the keys would have run out.
    screen.type("b");
    EXPECT_EQ(texts(plain.show()), (std::vector<std::string>{"item 1"}));
}

// ---- Menus larger than the screen ----

struct screen_size_case {
    int columns;
    int rows;
};

const screen_size_case screen_sizes[] = {{80, 24}, {132, 50}};

TEST(menu_fit, long_lines_are_cut_and_every_entry_is_shown_once) {
    for (const screen_size_case& size : screen_sizes) {
        // The cast gives both values the type int, which a braced list in a range loop needs.
        for (int markup : {0, static_cast<int>(MENU_MARKUP)}) {
            SCOPED_TRACE(testing::Message() << size.columns << "x" << size.rows << " markup " << markup);
            menu_screen screen(size.columns, size.rows);
            Menu menu(MENU_MULTI_SELECT | MENU_NO_WRAP | markup);
            menu.set_title(new MenuEntry(std::string(300, 'T')));
            const int count = 120;
            // Tagged or not, the visible text is the same, so the untagged form serves below as
            // the expected screen text for both.
            const auto line_of = [](int i, bool tagged) {
                const std::string head = "entry " + std::to_string(i);
                std::string text = tagged ? "<w>" + head + "</w> " : head + " ";
                // Digits after the number show where the cut fell.
                while (text.size() < 400)
                    text += "0123456789";
                return text;
            };
            for (int i = 0; i < count; ++i)
                menu.add_entry(new MenuEntry(line_of(i, markup != 0), MEL_ITEM, 1, 'a'));

            // A multiset, so that an entry drawn on two pages is counted twice and fails the
            // check.
            std::multiset<std::string> seen;
            std::vector<std::string> last_rows;
            menu.key_filter_fn = [&](int key) {
                for (int y = 2; y < size.rows; ++y) {
                    const std::string row = screen.row(y);
                    // rfind from position 0 tests for a prefix. The prefix is 10 characters long,
                    // so the search for the next blank starts at the number and cuts off the
                    // filler digits.
                    if (row.rfind("a - entry ", 0) == 0)
                        seen.insert(row.substr(0, row.find(' ', 10)));
                }
                last_rows.push_back(screen.row(size.rows));
                return key;
            };
            const int page = size.rows - 2;
            // Rounded up: 120 entries need 6 pages of 22 or 3 pages of 48. One key is read per
            // page, a Space for each page but the last and then Escape, so the filter sees each
            // page once.
            const int pages = (count + page - 1) / page;
            screen.type(std::string(static_cast<std::size_t>(pages - 1), ' '));
            screen.escape();
            menu.show();

            ASSERT_EQ(seen.size(), static_cast<std::size_t>(count));
            for (int i = 0; i < count; ++i)
                EXPECT_EQ(seen.count("a - entry " + std::to_string(i)), 1u) << i;
            std::vector<std::string> expected_last(static_cast<std::size_t>(pages - 1), "-more-");
            // On the last page nothing follows, so the bottom row is empty.
            expected_last.push_back("");
            EXPECT_EQ(last_rows, expected_last);
            // The title and the entry rows end with the character that belongs in the last
            // column, not with a later one piled onto it.
            EXPECT_EQ(screen.row(1), std::string(static_cast<std::size_t>(size.columns), 'T'));
            // first_visible is now the start of the last page, 110 with 22 rows a page and 96 with
            // 48.
            const std::string expected = "a - " + line_of(menu.first_visible, false);
            EXPECT_EQ(screen.row(2), expected.substr(0, static_cast<std::size_t>(size.columns)));
        }
    }
}

TEST(menu_fit, a_max_page_size_keeps_the_more_line_below_the_page) {
    menu_screen screen;
    Menu menu(MENU_MULTI_SELECT);
    menu.set_title(new MenuEntry("Pick"));
    // All eight entries would fit on the screen; the limit splits them, with the title in row 1,
    // five entries in rows 2 to 6 and the more line directly below.
    menu.set_max_page_size(5);
    fill(menu, 8);
    screen.escape();
    menu.show();
    EXPECT_EQ(menu.page_size, 5);
    EXPECT_EQ(screen.row(6), "e - item 4");
    EXPECT_EQ(screen.row(7), "-more-");
    EXPECT_EQ(screen.row(8), "");
}
