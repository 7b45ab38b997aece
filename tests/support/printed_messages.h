// The messages the history kept, for tests that check what the game said.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "ui/message_state.h"

// The texts kept since the history was last cleared, oldest first.
inline std::vector<std::string> printed_messages() {
    std::vector<std::string> texts;
    for (int i = 0; i < messages.history.total(); ++i)
        texts.push_back(messages.history.at(i).text);
    return texts;
}

// The channel of the newest kept message; -1 when none.
inline int last_printed_channel() {
    const int n = messages.history.total();
    return n == 0 ? -1 : messages.history.at(n - 1).channel;
}

// The texts appear in this order among the kept messages, others between them allowed.
inline bool printed_in_order(const std::vector<std::string>& expected) {
    const std::vector<std::string> said = printed_messages();
    auto at = said.begin();
    for (const std::string& text : expected) {
        at = std::find(at, said.end(), text);
        if (at == said.end())
            return false;
        ++at;
    }
    return true;
}

// A kept message has exactly the text.
inline bool was_printed(const std::string& text) { return printed_in_order({text}); }

// The channel of the first kept message with the text; -1 when none.
inline int printed_channel(const std::string& text) {
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).text == text)
            return messages.history.at(i).channel;
    return -1;
}
