/*
 * Reflows a description into indented lines, copying words and blanks while column tracks the
 * width of the current line, indent included. A word that would reach the limit starts a new line,
 * and a run of "$" makes a single break.
 */
#include <cctype>

#include "records/dump_items.h"

#include "describe/item_description_text.h"

namespace {

constexpr std::size_t line_limit = 79;
constexpr const char* indent = "   ";
constexpr std::size_t indent_width = 3;

// The cast matters because isspace is undefined for negative char values.
bool is_blank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string format_dump_description(const std::string& text) {
    std::string out = indent;
    std::size_t column = indent_width;
    auto new_line = [&] {
        out += '\n';
        out += indent;
        column = indent_width;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == '$') {
            new_line();
            while (pos < text.size() && text[pos] == '$')
                ++pos;
        } else if (is_blank(c)) {
            if (column >= line_limit) {
                new_line();
            } else {
                out += c;
                ++column;
            }
            ++pos;
        } else {
            std::size_t end = pos;
            // With column at 76, a five-letter word stops after three letters, as 76 + 3 reaches
            // 79; the line breaks, and the last two letters follow on the new one. At column 79 no
            // letter is taken: the line breaks and the word is read again.
            while (end < text.size() && (end - pos) + column < line_limit && !is_blank(text[end]) && text[end] != '$')
                ++end;
            const std::size_t length = end - pos;
            // A word cut at the limit moves to the next line and its rest follows it there, so
            // only words longer than a whole line are split.
            if (length + column >= line_limit)
                new_line();
            out.append(text, pos, length);
            column += length;
            pos = end;
        }
    }
    out += '\n';
    return out;
}

std::string dump_item_description(const item_record& item) {
    return format_dump_description(item_description_text(item, false, true));
}
