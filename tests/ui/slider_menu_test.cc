/*
 * Runs slider_menu on a scripted console and checks both the entry it returns and the rows it
 * draws. Keys are queued before show(), which reads them until one chooses or leaves. Where a
 * screen in mid-run matters, key_filter_fn takes a snapshot: it is called after the menu has drawn
 * and before the key acts. Rows and columns count from 1 and set_limits gives the first and last
 * row of the band, with the title on its first row. Type-ahead depends on the time between keys,
 * so those tests install a clock of their own and put the old one back before they check.
 */
#include "ui/slider_menu.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "menu_screen.h"
#include "platform/clock.h"

namespace {

// A clock that stands still until a test sets time, so a pause between keys happens just where the
// test wants one and the run takes no real time.
class fixed_clock : public clock_source {
public:
    std::time_t time = 1000;
    void sleep_ms(int) override {}
    std::time_t now() override { return time; }
};

// Reverse video of light grey: black on light grey.
constexpr int bar_attribute = 0x70;

void fill(Menu& menu, const std::vector<std::string>& names) {
    for (const std::string& name : names)
        menu.add_entry(new MenuEntry(name, MEL_ITEM, 1));
}

void fill_numbered(Menu& menu, int count) {
    for (int i = 0; i < count; ++i)
        menu.add_entry(new MenuEntry("save " + std::to_string(i), MEL_ITEM, 1));
}

// Gives the text of the first chosen entry, or "(none)" when the menu was left without a choice,
// so that both outcomes compare as plain strings.
std::string chosen(const std::vector<MenuEntry*>& result) {
    return result.empty() ? "(none)" : result.front()->text;
}

}  // namespace

TEST(slider_menu, down_at_the_end_stays_or_wraps) {
    for (const bool no_wrap : {true, false}) {
        SCOPED_TRACE(no_wrap ? "no wrap" : "wrap");
        menu_screen screen;
        slider_menu menu(MENU_SINGLE_SELECT | (no_wrap ? MENU_NO_WRAP : 0));
        menu.set_title(new MenuEntry("Saved games"));
        menu.set_limits(3, 12);
        fill_numbered(menu, 5);
        // The highlight starts on save 0, so four presses reach save 4 and the fifth is the one
        // that stays or wraps.
        for (int i = 0; i < 5; ++i)
            screen.key(vk_down);
        screen.enter();
        EXPECT_EQ(chosen(menu.show()), no_wrap ? "save 4" : "save 0");
        // The title is on row 3 and save 0 on row 4, which puts save 4 on row 8.
        const int bar_row = no_wrap ? 8 : 4;
        EXPECT_EQ(screen.row(bar_row), no_wrap ? "save 4" : "save 0");
        EXPECT_EQ(screen.attribute(1, bar_row), bar_attribute);
        EXPECT_EQ(screen.attribute(79, bar_row), bar_attribute);  // the bar runs across the line
        // The row at the other end of the list must have its normal colour back, or two bars would
        // show.
        EXPECT_EQ(screen.attribute(1, no_wrap ? 4 : 8), 7);
    }
}

TEST(slider_menu, the_band_scrolls_with_less_and_more_lines_and_stays_inside) {
    menu_screen screen;
    // These two lines lie directly above and below the band of rows 5 to 14, so drawing one row
    // too far either way would overwrite one of them.
    console_goto(1, 4);
    console_write_string("Your name: Bob");
    console_goto(1, 15);
    console_write_string("below the band");
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Or choose a saved game:"));
    menu.set_limits(5, 14);
    fill_numbered(menu, 20);
    std::vector<std::string> before_down;
    menu.key_filter_fn = [&](int key) {
        // Only the first key fills the snapshot, so it holds the menu as first drawn, before the
        // highlight has moved.
        if (before_down.empty())
            for (int y = 5; y <= 14; ++y)
                before_down.push_back(screen.row(y));
        return key;
    };
    for (int i = 0; i < 8; ++i)
        screen.key(vk_down);
    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "save 8");

    // At first: the title, eight entries and the more line.
    ASSERT_EQ(before_down.size(), 10u);
    EXPECT_EQ(before_down[0], "Or choose a saved game:");
    EXPECT_EQ(before_down[1], "save 0");
    EXPECT_EQ(before_down[8], "save 7");
    EXPECT_EQ(before_down[9], "More ---->");
    // After scrolling: the less line takes a row too.
    EXPECT_EQ(screen.row(5), "Or choose a saved game:");
    EXPECT_EQ(screen.row(6), "<---- More");
    EXPECT_EQ(screen.attribute(1, 6), 8);
    // The less line costs an entry row, so seven entries remain, in rows 7 to 13. With save 8 on
    // the last of them the first is save 2; save 1 has gone as well.
    EXPECT_EQ(screen.row(7), "save 2");
    EXPECT_EQ(screen.row(13), "save 8");
    EXPECT_EQ(screen.attribute(1, 13), bar_attribute);
    EXPECT_EQ(screen.row(14), "More ---->");
    EXPECT_EQ(screen.row(4), "Your name: Bob");
    EXPECT_EQ(screen.row(15), "below the band");
}

TEST(slider_menu, a_list_scrolled_by_one_is_shown_from_the_top) {
    menu_screen screen;
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    menu.set_limits(1, 8);
    fill_numbered(menu, 20);
    // Scrolled by one, the less line would take up a row just to stand for the single entry save
    // 0. The menu uses that row for save 0 itself and sets first_visible back to 0.
    menu.first_visible = 1;
    menu.highlighted = 1;
    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "save 1");
    EXPECT_EQ(menu.first_visible, 0);
    EXPECT_EQ(screen.row(2), "save 0");
}

TEST(slider_menu, leaving_keeps_the_highlight_for_the_next_show) {
    menu_screen screen;
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    fill_numbered(menu, 6);
    screen.key(vk_down);
    screen.key(vk_down);
    screen.escape();
    // Escape gives no choice, but the highlight stays on save 2, and the next show() starts there
    // instead of at the top.
    EXPECT_EQ(chosen(menu.show()), "(none)");
    EXPECT_EQ(menu.last_key, 27);
    EXPECT_EQ(screen.attribute(1, 4), 7);  // the bar is gone

    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "save 2");

    // Tab leaves too; Up on the first entry leaves upwards without touching last_key.
    screen.host.push_char('\t');
    EXPECT_EQ(chosen(menu.show()), "(none)");
    EXPECT_EQ(menu.last_key, '\t');
    screen.key(vk_prior);  // to the first entry
    // Up on the first entry ends the menu even with MENU_NO_WRAP, unlike Down on the last entry,
    // which stays. The owner can tell this way out by last_highlighted being 0, as last_key still
    // holds the Tab.
    screen.key(vk_up);
    EXPECT_EQ(chosen(menu.show()), "(none)");
    EXPECT_EQ(menu.last_key, '\t');
    EXPECT_EQ(menu.last_highlighted, 0);
}

TEST(slider_menu, type_ahead_jumps_to_the_entry_that_begins_with_the_letters) {
    menu_screen screen;
    fixed_clock clock;
    // The clock is a local, so the previous source has to go back before the test ends, or a dead
    // object would stay installed.
    clock_source* previous = install_clock_source(&clock);
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    fill(menu, {"Alice", "  Bob", "Bert", "Carol", "Claire"});
    // The time of each key, as the clock shows it when the key arrives.
    const std::vector<std::time_t> times = {1000, 1000, 1001, 1001, 1004, 1004, 1004};
    std::vector<std::string> highlights;
    std::size_t next = 0;
    menu.key_filter_fn = [&](int key) {
        const MenuEntry* entry = menu.highlighted_entry();
        // This notes the highlight before the key acts, so each entry of the list shows the effect
        // of the key before it, and Alice is the starting point.
        highlights.push_back(entry ? entry->text : "-");
        // The second show() sends an eighth key through this filter; the bound keeps it from
        // reading past the end of times.
        if (next < times.size())
            clock.time = times[next++];
        return key;
    };
    // "b" finds Bob (blanks before the first letter count for nothing), "be" Bert, "berz"
    // nothing; after the pause "c" starts again: Carol ('c' inside Alice does not count),
    // then "cl" Claire.
    screen.type("berzcl");
    screen.enter();
    const std::string result = chosen(menu.show());
    install_clock_source(previous);
    EXPECT_EQ(result, "Claire");
    EXPECT_EQ(highlights,
              (std::vector<std::string>{"Alice", "  Bob", "Bert", "Bert", "Bert", "Carol", "Claire"}));

    // A search text set by the owner moves the highlight when the menu is shown.
    menu.set_search("car");
    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "Carol");
}

TEST(slider_menu, paging_keys_clear_the_typed_letters) {
    menu_screen screen;
    // With the time standing still no pause can clear the letters, so only the Down key can be the
    // cause.
    fixed_clock clock;
    clock_source* previous = install_clock_source(&clock);
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    fill(menu, {"ab", "b", "ba"});
    screen.type("a");
    // "a" selects ab and Down moves to b. If the "a" were kept, the next letter would make "ab"
    // and take the highlight back to the first entry.
    screen.key(vk_down);
    screen.type("b");  // "b" alone now, not "ab"
    screen.enter();
    const std::string result = chosen(menu.show());
    install_clock_source(previous);
    EXPECT_EQ(result, "b");
}

TEST(slider_menu, page_down_moves_down_in_a_band_too_small_for_a_page) {
    // After the title, one row leaves no room for entries and two rows leave one. The last band
    // ends above its own start. A page size worked out from such limits could be zero or negative.
    const struct {
        const char* name;
        int top;
        int bottom;
    } bands[] = {{"one row", 5, 5}, {"two rows", 5, 6}, {"upside down", 30, 5}};
    for (const auto& band : bands) {
        SCOPED_TRACE(band.name);
        menu_screen screen;
        slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
        menu.set_title(new MenuEntry("Games"));
        menu.set_limits(band.top, band.bottom);
        fill_numbered(menu, 10);
        screen.key(vk_next);
        screen.key(vk_next);
        screen.enter();
        // Two presses that end on save 2 mean that each moved by exactly one entry.
        EXPECT_EQ(chosen(menu.show()), "save 2");
    }
}

TEST(slider_menu, easy_exit_never_applies_and_an_empty_list_ends_at_once) {
    menu_screen screen;
    current_options.easy_exit_menu = true;
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    // The constructor does not take over the easy exit option. The next check shows that has_flags
    // is content with one matching bit: MENU_NO_WRAP is set and MENU_EASY_EXIT is not.
    EXPECT_FALSE(menu.has_flags(MENU_EASY_EXIT));
    EXPECT_TRUE(menu.has_flags(MENU_EASY_EXIT | MENU_NO_WRAP));
    menu.set_title(new MenuEntry("Games"));
    fill_numbered(menu, 2);
    screen.key(vk_down);
    screen.key(vk_down);  // moves nothing, and the menu stays
    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "save 1");

    slider_menu empty(MENU_SINGLE_SELECT);
    empty.set_title(new MenuEntry("Games"));
    screen.escape();
    EXPECT_TRUE(empty.show().empty());
    // With no entries an ordinary letter ends the menu as Escape does, and last_key tells the
    // owner which key it was.
    screen.type("x");
    EXPECT_TRUE(empty.show().empty());
    EXPECT_EQ(empty.last_key, 'x');
}

TEST(slider_menu, drop_highlight_draws_the_list_without_the_bar) {
    menu_screen screen;
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    fill_numbered(menu, 3);
    menu.highlighted = 2;
    // The list is drawn at once, without show(). The index is set to -1, yet the old position is
    // remembered, so Enter in the later show() takes save 2 and not the first entry.
    menu.drop_highlight();
    EXPECT_EQ(menu.highlighted, -1);
    EXPECT_EQ(menu.highlighted_entry(), nullptr);
    EXPECT_EQ(screen.row(4), "save 2");
    EXPECT_EQ(screen.attribute(1, 4), 7);
    screen.enter();
    EXPECT_EQ(chosen(menu.show()), "save 2");
}

TEST(slider_menu, a_type_ahead_jump_off_the_page_redraws_the_band) {
    menu_screen screen;
    fixed_clock clock;
    clock_source* previous = install_clock_source(&clock);
    slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
    menu.set_title(new MenuEntry("Games"));
    menu.set_limits(1, 6);
    fill(menu, {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "zed"});
    std::vector<std::string> band;
    menu.key_filter_fn = [&](int key) {
        // Recording at Enter catches the screen right after the "z" jump, before anything else can
        // redraw it.
        if (key == '\r')
            for (int y = 1; y <= 6; ++y)
                band.push_back(screen.row(y) + (screen.attribute(1, y) == bar_attribute ? " [bar]" : ""));
        return key;
    };
    screen.type("z");
    screen.enter();
    const std::string result = chosen(menu.show());
    install_clock_source(previous);
    EXPECT_EQ(result, "zed");
    // Six rows hold the title, the less line and the last four of eight entries. No more line is
    // drawn, as zed ends the list.
    EXPECT_EQ(band, (std::vector<std::string>{"Games", "<---- More", "a4", "a5", "a6", "zed [bar]"}));
}

struct slider_screen_case {
    int columns;
    int rows;
};

const slider_screen_case slider_screens[] = {{80, 24}, {132, 50}};

TEST(slider_menu, a_long_list_of_long_lines_stays_in_its_band_and_shows_every_entry) {
    for (const slider_screen_case& size : slider_screens) {
        SCOPED_TRACE(testing::Message() << size.columns << "x" << size.rows);
        menu_screen screen(size.columns, size.rows);
        console_goto(1, 1);
        console_write_string("Your name: Bob");
        slider_menu menu(MENU_SINGLE_SELECT | MENU_NO_WRAP);
        menu.set_title(new MenuEntry(std::string(200, 'T')));
        menu.set_limits(2, size.rows);
        // Sixty entries exceed both bands, of 23 and 49 rows, so the list has to scroll on either
        // screen.
        const int count = 60;
        const auto line_of = [](int i) {
            std::string text = "game " + std::to_string(i) + " ";
            // Texts end up with 300 characters or more, wider than both consoles. A line that was
            // not cut would run on into the next row and could push the name line off row 1.
            while (text.size() < 300)
                text += "0123456789";
            return text;
        };
        for (int i = 0; i < count; ++i)
            menu.add_entry(new MenuEntry(line_of(i), MEL_ITEM, 1));

        // The line under the bar before each key.
        std::vector<std::string> under_bar;
        menu.key_filter_fn = [&](int key) {
            for (int y = 2; y <= size.rows; ++y)
                if (screen.attribute(1, y) == bar_attribute)
                    under_bar.push_back(screen.row(y));
            EXPECT_EQ(screen.row(1), "Your name: Bob");
            EXPECT_EQ(screen.row(2), std::string(static_cast<std::size_t>(size.columns), 'T'));
            return key;
        };
        // With Enter this makes 60 keys, so the filter sees the bar once on every entry; a missing
        // or second bar would change the size checked below.
        for (int i = 1; i < count; ++i)
            screen.key(vk_down);
        screen.enter();
        // Only the drawing is cut: the chosen entry still has its full text.
        EXPECT_EQ(chosen(menu.show()), line_of(count - 1));

        ASSERT_EQ(under_bar.size(), static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            EXPECT_EQ(under_bar[static_cast<std::size_t>(i)],
                      line_of(i).substr(0, static_cast<std::size_t>(size.columns)))
                << i;
        EXPECT_EQ(screen.row(3), "<---- More");
        EXPECT_EQ(screen.row(size.rows), line_of(count - 1).substr(0, static_cast<std::size_t>(size.columns)));
    }
}
