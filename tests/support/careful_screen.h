// What the careful scripted player reads off the headless console: the message window, the
// question the game waits on there, and the messages printed since it last looked (the ones
// Ctrl-P would show again).
#pragma once

#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "platform/headless_host.h"
#include "ui/message_state.h"
#include "ui/view_geometry.h"
#include "view/view_conversions.h"

namespace careful {

inline std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The rows of the message window, top first.
inline std::vector<std::string> message_rows(const headless_host& host) {
    std::vector<std::string> rows;
    const int top = view_geometry.message_origin.y - 1;
    for (int y = top; y < top + view_geometry.message_size.y && y < host.rows(); ++y)
        rows.push_back(host.row_text(y));
    return rows;
}

inline bool screen_shows(const headless_host& host, const char* text) {
    for (int y = 0; y < host.rows(); ++y)
        if (host.row_text(y).find(text) != std::string::npos)
            return true;
    return false;
}

inline bool shows_more(const headless_host& host) {
    for (const std::string& row : message_rows(host))
        if (row.find("--more--") != std::string::npos)
            return true;
    return false;
}

// The last message row that holds text: where the game puts the question it waits on.
inline std::string open_question(const headless_host& host) {
    const std::vector<std::string> rows = message_rows(host);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const std::string text = trimmed(*row);
        if (!text.empty())
            return text;
    }
    return "";
}

// The map cell under the screen cursor, as the targeting cursor shows it.
inline coord_def cursor_cell(const headless_host& host) {
    return view_to_grid(coord_def(host.cursor_x() + 1, host.cursor_y() + 1)).cell;
}

// The messages stored since the last call, oldest first.
class message_reader {
public:
    std::vector<std::string> new_messages() {
        std::vector<std::string> texts;
        const message_history& history = messages.history;
        const int now = history.next_index();
        for (int i = seen; i != now; i = (i + 1) % message_history_size)
            texts.push_back(history.at(i).text);
        seen = now;
        return texts;
    }
    // The messages so far count as read.
    void skip() { seen = messages.history.next_index(); }

private:
    int seen = 0;
};

}  // namespace careful
