/*
 * Breaks tagged text into lines by walking it one piece at a time; piece_at tells printed
 * characters from tags, so that only the former count towards a line. Both wrapping routines edit
 * the string in place, turning a blank into a line feed or inserting one, and restart the count at
 * feeds already present. mpr_tagged wraps a copy and sends it out line by line.
 */
#include "ui/tagged_wrap.h"

#include "ui/message.h"

namespace {

// What starts at text[i]: a tag of some length that takes no room, or one printed
// character of some length ("<<" is two bytes). A '<' that nothing closes is printed
// as it stands, as the markup parser does.
struct text_piece {
    std::size_t length;
    bool printed;
};

// The index must lie inside the text. For "<red>" at index 0 the closing '>' is at 4, which gives
// length 5, not printed.
text_piece piece_at(const std::string& text, std::size_t i) {
    if (text[i] != '<')
        return {1, true};
    if (i + 1 < text.size() && text[i + 1] == '<')
        return {2, true};
    const std::size_t close = text.find('>', i + 1);
    if (close == std::string::npos)
        return {1, true};
    return {close - i + 1, false};
}

}  // namespace

int wrap_tagged_text(std::string& text, int width) {
    if (width < 1)
        return 0;
    int breaks = 0;
    int on_line = 0;
    std::size_t last_blank = std::string::npos;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            on_line = 0;
            last_blank = std::string::npos;
            ++i;
            continue;
        }
        const text_piece piece = piece_at(text, i);
        if (!piece.printed) {
            i += piece.length;
            continue;
        }
        // A blank that opens a line is not remembered, because breaking there would leave an empty
        // line.
        if (on_line < width) {
            if (text[i] == ' ' && on_line > 0)
                last_blank = i;
            ++on_line;
            i += piece.length;
            continue;
        }
        if (last_blank != std::string::npos) {
            // Scanning resumes just after the new feed, so the characters moved down are counted
            // again. With width 3, "ab cd" becomes "ab\ncd" once 'c' arrives at count 3.
            text[last_blank] = '\n';
            i = last_blank + 1;
        } else {
            text.insert(i, 1, '\n');
            ++i;
        }
        on_line = 0;
        last_blank = std::string::npos;
        ++breaks;
    }
    return breaks;
}

int wrap_tagged_text_between(std::string& text, int soft, int hard) {
    if (soft < 0 || hard < 0)
        return 0;
    int breaks = 0;
    int on_line = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            on_line = 0;
            ++i;
            continue;
        }
        const text_piece piece = piece_at(text, i);
        if (!piece.printed) {
            i += piece.length;
        } else if (text[i] == ' ' && on_line > soft) {
            text[i] = '\n';
            on_line = 0;
            ++breaks;
            ++i;
        } else if (on_line > hard) {
            // With hard at 5 the seventh character gets the feed and six stay on the line; that
            // character is then read again at count 0.
            text.insert(i, 1, '\n');
            on_line = 0;
            ++breaks;
            ++i;
        } else {
            ++on_line;
            i += piece.length;
        }
    }
    return breaks;
}

std::string wrapped_tagged_text(const std::string& text, int width) {
    std::string copy = text;
    wrap_tagged_text(copy, width);
    return copy;
}

std::string escape_tags(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escaped += c;
        if (c == '<')
            escaped += '<';
    }
    return escaped;
}

void mpr_tagged(const std::string& text, int width, int channel) {
    std::string wrapped = text;
    wrap_tagged_text(wrapped, width);
    std::size_t start = 0;
    for (;;) {
        const std::size_t feed = wrapped.find('\n', start);
        if (feed == std::string::npos) {
            // The rest after the last feed goes out even when empty, so empty text still gives one
            // message.
            mpr_tagged_line(wrapped.substr(start), channel, 0);
            break;
        }
        mpr_tagged_line(wrapped.substr(start, feed - start), channel, 0);
        start = feed + 1;
    }
}
