// The one record of the message system: history, window position, muting and the channel streams.
#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "ui/message_history.h"
#include "ui/message_stream.h"

struct message_state {
    message_history history;
    // The 0-based window line of the next message; stops at the window height - 1.
    int window_line = 0;
    // Lines written since the last "--more--" or clear.
    int lines_since_more = 0;
    // A deferred clear: the next message starts with "-".
    bool separator_pending = false;
    // Nothing is shown or stored while set.
    bool muted = false;

    // The global channel-0 stream, always there.
    msg::mpr_stream_buf plain_buffer{0};
    std::ostream plain_stream{&plain_buffer};
    // The 26 channel streams, from the start of a game until exit.
    std::vector<std::unique_ptr<msg::mpr_stream_buf>> stream_buffers;
    std::vector<std::unique_ptr<std::ostream>> streams;

    message_state() { plain_stream.setf(std::ios::unitbuf); }
    ~message_state() {
        streams.clear();
        stream_buffers.clear();
    }
    message_state(const message_state&) = delete;
    message_state& operator=(const message_state&) = delete;
};

extern message_state messages;

// Empties the history and clears the window position, the deferred separator and muting;
// the channel streams stay as they are.
void reset_message_state();
