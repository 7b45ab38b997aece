/*
 * Checks that text with markup becomes the right list of operations (colour, cursor move, text)
 * and that the list draws correctly. Parsing tests copy the operations into plain op_view values
 * and compare whole lists, so an extra or missing operation fails as surely as a wrong one.
 * Display tests replay operations on a 40 by 12 headless console and read its cells after a flush.
 * The glyph test changes global display tables and has to put them back.
 */
#include "ui/formatted_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/headless_console.h"
#include "describe/formatted_glyphs.h"
#include "world/item_record.h"
#include "world/monster.h"
#include "world/monster_species.h"
#include "ui/console/console.h"
#include "names/feature_display.h"

namespace {

// An operation written as kind, x, y, relative and text, for comparing whole lists.
struct op_view {
    // The meaning of x depends on the kind: the colour number for a colour operation, a column or
    // a distance for a cursor move. Values that a kind does not use are -1, false or empty, so
    // that two views of the same operation compare equal.
    int kind;
    int x;
    int y;
    bool relative;
    std::string text;

    bool operator==(const op_view&) const = default;
};

// Lets GoogleTest print the operations in readable form when two lists differ.
std::ostream& operator<<(std::ostream& os, const op_view& op) {
    return os << "{" << op.kind << "," << op.x << "," << op.y << "," << op.relative << ",'"
              << op.text << "'}";
}

op_view colour(int c) { return {fs_op_colour, c, -1, false, ""}; }
op_view text(const std::string& t) { return {fs_op_text, -1, -1, false, t}; }
// A coordinate of -1 leaves that axis where it is, so move_to(1, -1) goes to column 1 of the
// current row.
op_view move_to(int x, int y) { return {fs_op_cursor, x, y, false, ""}; }
op_view move_by(int dx, int dy) { return {fs_op_cursor, dx, dy, true, ""}; }

std::vector<op_view> view(const formatted_text& ft) {
    std::vector<op_view> v;
    for (const auto& op : ft.ops)
        v.push_back({op.kind, op.x, op.y, op.relative, op.text});
    return v;
}

// The filter answers whether a conditional block is kept: false for "tiles" drops the text up to
// <?>, and other tags pass.
bool reject_tiles(const std::string& tag) { return tag != "tiles"; }

struct markup_case {
    const char* markup;
    // When set, light grey is appended if the text ends in another colour. "<h>x" gains a final
    // colour 7, while "<red>A</red>B" gains nothing because its closing tag already went back to
    // 7.
    bool reset;
    markup_tag_filter filter;
    std::vector<op_view> ops;
};

// Neighbouring colour tags leave one operation: "<red><blue>x" starts with colour 1 alone. The
// same merging explains why an unused colour never shows up in the expected lists.
const markup_case markup_cases[] = {
    {"a<<b", true, nullptr, {text("a<b")}},
    // Fewer than two characters after the "<", or no ">" at all: plain text.
    {"x<y", true, nullptr, {text("x<y")}},
    {"x<", true, nullptr, {text("x<")}},
    {"a<bcd", true, nullptr, {text("a<bcd")}},
    {"<>x</>", true, nullptr, {text("<>x</>")}},
    {"<red>A</red>B", true, nullptr, {colour(4), text("A"), colour(7), text("B")}},
    // Closing tags return to light grey whatever they name.
    {"<red>A</blue>B", false, nullptr, {colour(4), text("A"), colour(7), text("B")}},
    {"<h>x", true, nullptr, {colour(14), text("x"), colour(7)}},
    {"<h>x", false, nullptr, {colour(14), text("x")}},
    {"<w>x", false, nullptr, {colour(15), text("x")}},
    {"<bold>x", true, nullptr, {colour(7), text("x")}},
    {"<12>x", false, nullptr, {colour(12), text("x")}},
    {"<fire>x", false, nullptr, {colour(32), text("x")}},
    {"<red><blue>x", false, nullptr, {colour(1), text("x")}},
    {"A<?tiles>B<?>C", true, reject_tiles, {text("AC")}},
    {"A<?tiles>B<?>C", true, nullptr, {text("ABC")}},
    {"A<?console>B<?>C", true, reject_tiles, {text("ABC")}},
    // Colour tags still act inside a dropped block.
    {"A<?tiles><red>B<?>C", true, reject_tiles, {text("A"), colour(4), text("C"), colour(7)}},
    {"", true, nullptr, {}},
};

}  // namespace

TEST(formatted_text, markup_parses_tags_escapes_and_conditions) {
    for (const auto& c : markup_cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.markup << "' reset " << c.reset);
        EXPECT_EQ(view(formatted_text::from_markup(c.markup, c.reset, c.filter)), c.ops);
    }
}

TEST(formatted_text, long_markup_is_cut_into_pieces_of_999) {
    // The 2500 characters split into 999 + 999 + 502, and joining the pieces must give the text
    // back unchanged.
    const std::string markup(2500, 'q');
    const formatted_text ft = formatted_text::from_markup(markup, true, nullptr);
    ASSERT_EQ(ft.ops.size(), 3u);
    EXPECT_EQ(ft.ops[0].text.size(), 999u);
    EXPECT_EQ(ft.ops[1].text.size(), 999u);
    EXPECT_EQ(ft.ops[2].text.size(), 502u);
    EXPECT_EQ(ft.plain_text(), markup);
}

TEST(formatted_text, a_tag_at_the_cut_loses_nothing) {
    // The tag begins exactly where a full piece ends. It must still be read as a tag, neither
    // swallowed with the piece nor turned into text.
    std::string markup(999, 'q');
    markup += "<red>z";
    const formatted_text ft = formatted_text::from_markup(markup, false, nullptr);
    EXPECT_EQ(view(ft), (std::vector<op_view>{text(std::string(999, 'q')), colour(4), text("z")}));
}

TEST(formatted_text, lines_start_at_column_one_of_the_next_row) {
    const formatted_text ft = formatted_text::from_markup_lines("a\n\nb", true, nullptr);
    // Each line feed becomes two moves, one to column 1 and one down a row. The empty middle line
    // adds no text operation, only a second pair of moves.
    EXPECT_EQ(view(ft), (std::vector<op_view>{text("a"), move_to(1, -1), move_by(0, 1),
                                              move_to(1, -1), move_by(0, 1), text("b")}));
    // A final line feed adds no empty last line; a colour tag is reset per line.
    const formatted_text two = formatted_text::from_markup_lines("<h>a\nb\n", true, nullptr);
    EXPECT_EQ(view(two), (std::vector<op_view>{colour(14), text("a"), colour(7), move_to(1, -1),
                                               move_by(0, 1), text("b")}));
}

TEST(formatted_text, colour_changes_in_a_row_keep_the_last) {
    // The starting colour 4 is replaced by 5 before any text uses it. After the x, 6 gives way to
    // 7 in the same manner, which leaves three operations.
    formatted_text ft(4);
    ft.set_colour(5);
    ft.add_text("x");
    ft.set_colour(6);
    ft.set_colour(7);
    EXPECT_EQ(view(ft), (std::vector<op_view>{colour(5), text("x"), colour(7)}));
    // add_op and += append without merging.
    ft.add_op(formatted_text_op(9));
    formatted_text tail(10);
    ft += tail;
    // The three operations above, the added 9 and the 10 from the tail make 5, though the last
    // three are colours in a row.
    EXPECT_EQ(ft.ops.size(), 5u);
    EXPECT_EQ(ft.current_colour(), 10);
}

TEST(formatted_text, queries_over_the_operations) {
    formatted_text ft;
    EXPECT_EQ(ft.current_colour(), 7);
    EXPECT_EQ(ft.plain_text_range(0, -1), "");
    // From here six operations build up, numbered from 0: text, colour, move, text, move, text.
    // The range queries below count these operations, not characters.
    ft.add_text("ab\n");
    ft.set_colour(3);
    ft.move_cursor_to(5, -1);
    ft.add_text("c\nd\n");
    ft.move_cursor_relative(1, 1);
    ft.add_text("e");
    // Line feeds count as characters: 3 + 4 + 1 = 8. Colours and cursor moves add nothing.
    EXPECT_EQ(ft.length(), 8);
    EXPECT_EQ(ft.plain_text(), "ab\nc\nd\ne");
    EXPECT_EQ(ft.count_line_feeds(), 3);
    EXPECT_EQ(ft.current_colour(), 3);
    // Negative indices count from the end, with -1 the last operation. -2 is the cursor move
    // before "e", which has no text, so only "e" comes back; -3 takes in "c\nd\n" as well.
    EXPECT_EQ(ft.plain_text_range(-2, -1), "e");
    EXPECT_EQ(ft.plain_text_range(-3, -1), "c\nd\ne");
    // Indices past either end are pulled back to it.
    EXPECT_EQ(ft.plain_text_range(-100, 0), "ab\n");
    EXPECT_EQ(ft.plain_text_range(4, 100), "e");
    // A range whose start lies after its end is empty; the ends are not swapped.
    EXPECT_EQ(ft.plain_text_range(5, 1), "");
    ft.clear();
    EXPECT_TRUE(ft.ops.empty());
}

TEST(formatted_text, printf_appends_one_text_cut_at_999) {
    formatted_text ft("pre", 2);
    ft.add_printf("%d-%s", 42, "x");
    EXPECT_EQ(view(ft), (std::vector<op_view>{colour(2), text("pre"), text("42-x")}));
    ft.add_printf("%s", std::string(1500, 'w').c_str());
    // Had the 1500 characters been split as from_markup splits them, the last operation would hold
    // 501. The size of 999 shows that the rest is dropped.
    EXPECT_EQ(ft.ops.back().text.size(), 999u);
}

namespace {

// A headless console for the rendering tests.
class formatted_text_display : public testing::Test, protected headless_console {
protected:
    formatted_text_display() : headless_console(40, 12, headless_console::library) {}
    // Takes a column and row counted from 1, as console_goto does, and turns them into the host's
    // positions from 0.
    const console_cell& at(int x, int y) const { return host.cell(x - 1, y - 1); }
};

}  // namespace

TEST_F(formatted_text_display, renders_colours_cursor_moves_and_text) {
    console_goto(3, 2);
    // Drawing starts at the cursor, column 3, but the next line starts at column 1 of row 3 and
    // not under the a.
    formatted_text::from_markup_lines("<red>ab</red>\nc<<", true, nullptr).display();
    console_flush();
    EXPECT_EQ(at(3, 2), (console_cell{'a', 4}));
    EXPECT_EQ(at(4, 2), (console_cell{'b', 4}));
    EXPECT_EQ(at(1, 3), (console_cell{'c', 7}));
    EXPECT_EQ(at(2, 3), (console_cell{'<', 7}));

    formatted_text ft;
    ft.add_text("x");
    ft.move_cursor_relative(2, 1);
    ft.add_text("y");
    ft.move_cursor_to(-1, 9);
    ft.add_text("z");
    console_goto(1, 5);
    // Starts at operation 1, so the x is skipped. From (1, 5) the relative move leads to (3, 6)
    // for y, which leaves the cursor in column 4; the next move sets only the row, so z lands at
    // (4, 9).
    ft.display(1, -1);
    console_flush();
    EXPECT_EQ(at(1, 5).character, ' ');
    EXPECT_EQ(at(3, 6).character, 'y');
    EXPECT_EQ(at(4, 9).character, 'z');

    // Only the operations named are rendered; an empty text renders nothing.
    console_goto(1, 11);
    ft.display(0, 0);
    formatted_text().display(0, -1);
    console_flush();
    EXPECT_EQ(host.row_text(10).substr(0, 3), "x  ");
    EXPECT_EQ(console_cursor_x(), 2);
    EXPECT_EQ(console_cursor_y(), 11);
}

TEST(formatted_text_glyphs, glyph_in_its_colour_then_the_colour_before) {
    // The display table is global, so the entry is saved here and restored after the checks.
    // EXPECT_EQ does not leave the test on a failure, so the restore is still reached.
    const feature_display saved_weapon = feature_display_table[258];
    feature_display_table[258].symbol = ')';
    // With 0 as the table's colour, the glyph is expected in the item's own colour, 4. Afterwards
    // the text returns to 2, the colour in force before the glyph.
    feature_display_table[258].colour = 0;
    item_record sword;
    sword.item_class = ICLASS_WEAPON;
    sword.quantity = 1;
    sword.colour = 4;

    formatted_text ft("a ", 2);
    add_item_glyph(ft, sword);
    EXPECT_EQ(view(ft), (std::vector<op_view>{colour(2), text("a "), colour(4), text(")"), colour(2)}));
    feature_display_table[258] = saved_weapon;

    const monster_display saved_orc = monster_type_display[MONS_ORC];
    monster_type_display[MONS_ORC] = {MONS_ORC, 'o', 12};
    monsters orc;
    orc.type = MONS_ORC;
    formatted_text mt;
    add_monster_glyph(mt, orc);
    // The text had no colour before the glyph, so the colour it returns to is the default, 7.
    EXPECT_EQ(view(mt), (std::vector<op_view>{colour(12), text("o"), colour(7)}));
    monster_type_display[MONS_ORC] = saved_orc;
}
