/*
 * Keeps stored messages in a fixed array used as a ring, where next is both the write position
 * and, after a wrap, the oldest entry.
 */
#include "ui/message_history.h"

#include <algorithm>

#include "ui/message_channel.h"

void message_history::store(int channel, int param, const std::string& text) {
    entries[next] = message_record{channel, param, text};
    if (++next == message_history_size) {
        next = 0;
        has_wrapped = true;
    }
}

std::string message_history::dump_text(int n) const {
    if (n < 1)
        return "";
    if (n > message_history_size)
        n = message_history_size;
    std::string text;
    bool listed = false;
    // The index may start below zero: with next 3 and n 5 it runs from -2 to 2, giving entries
    // 998, 999, 0, 1, 2. On an unwrapped ring the unused entries have empty texts and are skipped.
    for (int i = next - n; i < next; ++i) {
        const message_record& entry = entries[(i + message_history_size) % message_history_size];
        if (entry.text.empty() || entry.channel == MSGCH_EQUIPMENT || entry.channel == MSGCH_DIAGNOSTICS
            || entry.channel == MSGCH_TUTORIAL)
            continue;
        text += entry.text;
        text += '\n';
        listed = true;
    }
    if (listed)
        text += '\n';
    return text;
}

// Entries past the stored ones were never written since the last clear: only the stored are reset.
void message_history::clear() {
    // Must come before the two resets, since total() reads both fields.
    std::fill_n(entries.begin(), total(), message_record{});
    next = 0;
    has_wrapped = false;
}
