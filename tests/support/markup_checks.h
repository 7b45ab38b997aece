// Checks on colour-tagged text as the screens show it: whether its tags are well formed, and
// the rows and columns it takes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/formatted_text.h"

// Every tag is ended and names a colour, and every closing tag closes one opened before it.
inline bool markup_balanced(const std::string& markup) {
    std::vector<std::string> open;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        if (markup[i] != '<')
            continue;
        if (i + 1 < markup.size() && markup[i + 1] == '<') {
            ++i;
            continue;
        }
        const std::size_t end = markup.find('>', i);
        if (end == std::string::npos || end == i + 1)
            return false;
        const bool closing = markup[i + 1] == '/';
        const std::string name = markup.substr(i + 1 + closing, end - i - 1 - closing);
        const bool grey = name == "lightgray" || name == "lightgrey";
        if (!grey && markup_tag_colour(name) == formatted_default_colour)
            return false;
        if (closing) {
            const auto at = std::find(open.rbegin(), open.rend(), name);
            if (at == open.rend())
                return false;
            open.erase(std::next(at).base());
        } else {
            open.push_back(name);
        }
        i = end;
    }
    return true;
}

// The rows the text takes and its widest row, tags not counted.
struct markup_extent {
    int rows = 0;
    int widest = 0;
};
inline markup_extent shown_extent(const std::string& markup) {
    const std::string plain = formatted_text::from_markup(markup).plain_text();
    markup_extent e;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = plain.find('\n', start);
        const std::size_t length = (end == std::string::npos ? plain.size() : end) - start;
        ++e.rows;
        e.widest = std::max(e.widest, static_cast<int>(length));
        if (end == std::string::npos)
            return e;
        start = end + 1;
    }
}
