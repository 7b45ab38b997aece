// The messages the history kept, for tests that check what the game said. A message longer
// than the window's line is kept as one entry per line it was cut into.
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

// Some kept message begins with the text.
inline bool printed_starting_with(const std::string& start) {
    for (const std::string& text : printed_messages())
        if (text.rfind(start, 0) == 0)
            return true;
    return false;
}

// The channel of the first kept message with the text; -1 when none.
inline int printed_channel(const std::string& text) {
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).text == text)
            return messages.history.at(i).channel;
    return -1;
}

// How many of the newest kept lines spell the text as the message window cuts it: the
// lines in order, with at most the one space at each cut dropped. 0 when they do not, so a
// long message (one that holds a path, say) reads as a whole however its lines fell.
inline int lines_of_newest_message(const std::string& text) {
    const std::vector<std::string> said = printed_messages();
    std::string rest = text;
    int lines = 0;
    for (auto line = said.rbegin(); line != said.rend(); ++line) {
        if (line->empty() || rest.size() < line->size()
            || rest.compare(rest.size() - line->size(), line->size(), *line) != 0)
            return 0;
        rest.resize(rest.size() - line->size());
        ++lines;
        if (rest.empty())
            return lines;
        if (rest.back() == ' ')
            rest.pop_back();
    }
    return 0;
}

// The newest kept message is exactly the text, in one line or several.
inline bool newest_message_is(const std::string& text) { return lines_of_newest_message(text) > 0; }

// Everything kept since the history was cleared is the one message.
inline bool only_message_is(const std::string& text) {
    return lines_of_newest_message(text) == messages.history.total() && messages.history.total() > 0;
}

// The kept messages of the channel, each followed by the separator.
inline std::string channel_text(int channel, const std::string& separator = "\n") {
    std::string text;
    for (int i = 0; i < messages.history.total(); ++i)
        if (messages.history.at(i).channel == channel)
            text += messages.history.at(i).text + separator;
    return text;
}
