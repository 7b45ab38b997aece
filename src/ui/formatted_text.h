// Colour-tagged text kept as a list of colour, cursor and text operations, parsed from markup.
#pragma once

#include <string>
#include <utility>
#include <vector>

enum formatted_op_kind : int {
    fs_op_colour = 0,
    fs_op_cursor = 1,
    fs_op_text = 2,
};

// Colours of the console; light grey is where every closing tag returns.
inline constexpr int formatted_default_colour = 7;
inline constexpr int formatted_heading_colour = 14;
inline constexpr int formatted_white_colour = 15;

// Buffer of add_printf; the parser also cuts its text operations to one less than this.
inline constexpr int formatted_printf_buffer = 1000;

struct formatted_text_op {
    int kind = fs_op_text;
    // The colour of a colour change, the column of a cursor move (-1 keeps it), -1 for text.
    int x = -1;
    // The row of a cursor move (-1 keeps it), -1 otherwise.
    int y = -1;
    // A cursor move adds x and y to the current cursor.
    bool relative = false;
    std::string text;

    explicit formatted_text_op(std::string t) : kind(fs_op_text), text(std::move(t)) {}
    explicit formatted_text_op(int colour) : kind(fs_op_colour), x(colour) {}
    formatted_text_op(int x_, int y_, bool rel) : kind(fs_op_cursor), x(x_), y(y_), relative(rel) {}

    // Renders the operation on the console at its cursor.
    void display() const;
};

// Keeps or drops a conditional block "<?name>...<?>"; false drops it.
using markup_tag_filter = bool (*)(const std::string& tag);

class formatted_text {
public:
    std::vector<formatted_text_op> ops;

    explicit formatted_text(int colour = 0);
    explicit formatted_text(const std::string& text, int colour = 0);

    static formatted_text from_markup(const std::string& markup, bool reset_colour_at_end = true,
                                      markup_tag_filter tag_filter = nullptr);
    // Line by line; every line after the first starts at column 1 of the next row.
    static formatted_text from_markup_lines(const std::string& markup, bool reset_colour_at_end = true,
                                            markup_tag_filter tag_filter = nullptr);

    void add_text(const std::string& text);
    // Output beyond 999 characters is cut.
    void add_printf(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // A colour change right after another replaces it.
    void set_colour(int colour);
    // -1 in either coordinate keeps the current one.
    void move_cursor_to(int x, int y);
    void move_cursor_relative(int dx, int dy);
    // Appended unchanged: colour changes are not merged.
    void add_op(const formatted_text_op& op);
    formatted_text& operator+=(const formatted_text& other);
    void clear();

    // A map glyph's text in its own colour, then back to the colour that was current.
    void add_glyph(const std::string& symbol, int colour);

    // The colour of the last colour change, light grey when there is none.
    int current_colour() const;
    // Printed characters: the lengths of all texts.
    int length() const;
    std::string plain_text() const;
    // Operations first to last inclusive; negative indices count from the end.
    std::string plain_text_range(int first, int last) const;
    int count_line_feeds() const;

    // Renders operations first to last inclusive; negative indices count from the end.
    void display(int first = 0, int last = -1) const;

private:
    // -1 is the last operation; out-of-range indices are pulled to the nearest end.
    int clamp_index(int i) const;
};

// "h" yellow, "w" white, else a colour word or number; a tag naming no colour gives light grey.
int markup_tag_colour(const std::string& tag);
