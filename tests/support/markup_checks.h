// Checks on colour-tagged text as the screens show it: whether its tags are well formed, and
// the rows and columns it takes.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "options/colour_names.h"
#include "ui/formatted_text.h"

// Every tag opens with a colour name, "w" or "h", every closing tag closes one that is open,
// and no '<' is left unclosed.
inline bool markup_balanced(const std::string& text, std::string& why) {
    std::vector<std::string> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '<')
            continue;
        if (i + 1 < text.size() && text[i + 1] == '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        if (close == std::string::npos) {
            why = "a '<' opens no tag at " + std::to_string(i);
            return false;
        }
        std::string tag = text.substr(i + 1, close - i - 1);
        const bool closing = !tag.empty() && tag[0] == '/';
        if (closing)
            tag.erase(0, 1);
        if (tag != "w" && tag != "h" && str_to_colour(tag, -1, false) < 0) {
            why = "unknown tag <" + tag + ">";
            return false;
        }
        if (closing) {
            if (open.empty() || open.back() != tag) {
                why = "</" + tag + "> closes nothing open";
                return false;
            }
            open.pop_back();
        } else if (text.find("</" + tag + ">", close) != std::string::npos) {
            // Colour switches ("<w>x<magenta>") need no closing tag; pairs must nest.
            open.push_back(tag);
        }
        i = close;
    }
    return true;
}

inline bool markup_balanced(const std::string& text) {
    std::string why;
    return markup_balanced(text, why);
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
