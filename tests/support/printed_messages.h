// The messages the history kept, for tests that check what the game said.
#pragma once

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
