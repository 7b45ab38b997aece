/*
 * Lets code print messages through ordinary output streams. The buffer class sets up no put area,
 * so each character arrives in overflow, which collects a line and hands it to mpr at the line
 * feed. The channel streams live in messages, and message_stream picks one or falls back to the
 * plain stream.
 */
#include "ui/message_stream.h"

#include <memory>
#include <string>

#include "ui/message.h"
#include "ui/message_channel.h"
#include "ui/message_state.h"

namespace msg {

mpr_stream_buf::int_type mpr_stream_buf::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof()))
        return 0;
    if (c == '\n') {
        // The text is copied and the count and param are reset before mpr runs, so anything
        // written to this stream during the call starts a fresh line.
        const std::string text(buffer, static_cast<std::size_t>(internal_count));
        internal_count = 0;
        const int line_param = param;
        param = 0;
        mpr(text, channel, line_param);
        return 0;
    }
    buffer[internal_count++] = static_cast<char>(c);
    // The 498th character trips this (498 + 3 > 500), so 497 is the longest line that prints.
    // Returning end-of-file makes the stream bad, which message_stream clears.
    if (internal_count + 3 > buffer_size) {
        mpr("oops, hit overflow", MSGCH_DANGER, 0);
        internal_count = 0;
        return traits_type::eof();
    }
    return 0;
}

}  // namespace msg

void create_message_streams() {
    // Without this a second call would append another 26 streams behind the old ones.
    delete_message_streams();
    for (int channel = 0; channel < num_message_channels; ++channel) {
        messages.stream_buffers.push_back(std::make_unique<msg::mpr_stream_buf>(channel));
        auto stream = std::make_unique<std::ostream>(messages.stream_buffers.back().get());
        stream->setf(std::ios::unitbuf);
        messages.streams.push_back(std::move(stream));
    }
}

std::ostream& message_stream(int channel) {
    std::ostream& stream = channel < 0 || channel >= static_cast<int>(messages.streams.size())
                               ? messages.plain_stream
                               : *messages.streams[static_cast<std::size_t>(channel)];
    // A lost overflowing line leaves the stream bad; the next message must still print.
    stream.clear();
    return stream;
}

void delete_message_streams() {
    // The streams hold plain pointers to the buffers, so they go first.
    messages.streams.clear();
    messages.stream_buffers.clear();
}
