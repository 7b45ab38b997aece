// The ring of the last 1,000 stored messages, and its listing for the character dump.
#pragma once

#include <array>
#include <string>

struct message_record {
    int channel = 0;
    int param = 0;
    // The text as given to the printing function.
    std::string text;
};

constexpr int message_history_size = 1000;

class message_history {
public:
    // Writes the record at the next index, which then advances and wraps from 999 to 0.
    void store(int channel, int param, const std::string& text);

    // Once entry 999 has been written, every entry is in use and the oldest is at
    // next. Kept as a flag: an empty message stored at 999 must not hide the wrap.
    bool wrapped() const { return has_wrapped; }
    // Stored entries: next on an unwrapped ring, 1,000 once it has wrapped.
    int total() const { return wrapped() ? message_history_size : next; }
    int next_index() const { return next; }
    const message_record& at(int index) const { return entries[index]; }

    // The last n entries, oldest first, each text followed by a newline and one
    // more newline when any was listed; empty texts and channels 19, 24 and 25
    // are left out. n below 1 gives the empty text, n above 1,000 counts as 1,000.
    std::string dump_text(int n) const;

    void clear();

private:
    std::array<message_record, message_history_size> entries;
    int next = 0;
    bool has_wrapped = false;
};
